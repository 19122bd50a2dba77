// Banners, touch-button pictures, menu buttons, signs, the stage card's call
// band, arrows, link icons, labels.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art.h"
#include "draw.h"
#include "glyphs.h"

namespace assetgen {

namespace {

constexpr float kTau = 6.2831853f;
const Color kInk{0.07f, 0.06f, 0.09f, 1};
const Color kWhite{1, 1, 1, 1};

// The largest glyph scale at which `text` fits in w x h.
float fitScale(const std::string& text, float w, float h) {
  // The length is counted in bytes, one glyph advance for each. The result is rounded down to a
  // whole number, so a box too small for scale 1 gives 0.
  float byWidth = w / (text.size() * kGlyphAdvance), byHeight = h / kGlyphRows;
  return std::floor(std::min(byWidth, byHeight));
}

// Corners lie evenly round the circle, the first at angle `turn`. A positive `inner` makes a star:
// 5 corners become 10 points 36 degrees apart, with the odd ones pulled in to `inner`. With
// `inner` 0 it is a plain polygon.
std::vector<Point> regular(float cx, float cy, float r, int corners, float inner, float turn) {
  std::vector<Point> pts;
  int n = inner > 0 ? corners * 2 : corners;
  for (int i = 0; i < n; ++i) {
    float a = turn + i * kTau / n, rr = inner > 0 && i % 2 ? inner : r;
    pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
  }
  return pts;
}

// The triangle's first corner is its tip, so `angle` is the way it points: 0 is right and, as y
// grows downwards, a quarter turn is down. Sizes are image px, already scaled by the caller.
void arrowHead(Image& img, float cx, float cy, float r, float angle, Color c) {
  fillPolygon(img, regular(cx, cy, r, 3, 0, angle), c);
}

// Symbols for the touch controls, drawn in a box of side `d` at (x, y).
void drawSymbol(Image& img, const std::string& symbol, float x, float y, float d, Color c) {
  // One unit is a tenth of the box, so a shape stays inside it while its offsets from the centre
  // are within 5 units.
  const float cx = x + d / 2, cy = y + d / 2, u = d / 10;
  if (symbol == "fist") {
    fillRoundRect(img, cx - 3 * u, cy - 2.2f * u, cx + 3 * u, cy + 2.8f * u, u * 1.2f, c);
    // The knuckles sit 1.47 units apart, from -2.2 to about +2.2, which spreads them evenly across
    // the top edge of the hand.
    for (int i = 0; i < 4; ++i) fillCircle(img, cx - 2.2f * u + i * 1.47f * u, cy - 2.2f * u, u * 0.9f, c);
    fillRoundRect(img, cx - 4 * u, cy - 0.8f * u, cx - 2.2f * u, cy + 1.8f * u, u * 0.6f, c);
    fillRect(img, cx - 2 * u, cy + 2.8f * u, cx + 2 * u, cy + 4 * u, darker(c, 0.3f));
  } else if (symbol == "boot") {
    fillPolygon(img, {{cx - 2.5f * u, cy - 4 * u}, {cx + 0.5f * u, cy - 4 * u}, {cx + 0.5f * u, cy + 0.5f * u},
                      {cx + 4 * u, cy + 1.2f * u}, {cx + 4 * u, cy + 3.5f * u}, {cx - 2.5f * u, cy + 3.5f * u}}, c);
    fillRect(img, cx - 2.5f * u, cy + 2.6f * u, cx + 4 * u, cy + 3.5f * u, darker(c, 0.35f));
  } else if (symbol == "flame") {
    fillPolygon(img, {{cx, cy - 4.5f * u}, {cx + 2.8f * u, cy}, {cx + 2.4f * u, cy + 2.8f * u}, {cx, cy + 4 * u},
                      {cx - 2.4f * u, cy + 2.8f * u}, {cx - 2.8f * u, cy}, {cx - 1 * u, cy - 1.5f * u}}, c);
    fillPolygon(img, {{cx, cy - 1.5f * u}, {cx + 1.3f * u, cy + 1.5f * u}, {cx, cy + 3.2f * u}, {cx - 1.3f * u, cy + 1.5f * u}},
                lighter(c, 0.7f));
  } else if (symbol == "shield") {
    fillPolygon(img, {{cx - 3.5f * u, cy - 3.5f * u}, {cx + 3.5f * u, cy - 3.5f * u}, {cx + 3.2f * u, cy + 0.5f * u},
                      {cx, cy + 4.3f * u}, {cx - 3.2f * u, cy + 0.5f * u}}, c);
    // The right half again in a darker shade, using the outline's own points so that the edges
    // coincide.
    fillPolygon(img, {{cx, cy - 3.5f * u}, {cx + 3.5f * u, cy - 3.5f * u}, {cx + 3.2f * u, cy + 0.5f * u}, {cx, cy + 4.3f * u}},
                darker(c, 0.25f));
  } else if (symbol == "orb") {
    glow(img, cx, cy, 4.5f * u, c, 1.3f);
    fillCircle(img, cx, cy, 2.2f * u, lighter(c, 0.5f));
    fillCircle(img, cx, cy, 1.2f * u, kWhite);
  } else if (symbol == "star") {
    // Minus a quarter turn puts the first point of the star at the top.
    fillPolygon(img, regular(cx, cy, 4.3f * u, 5, 1.8f * u, -kTau / 4), c);
    fillCircle(img, cx, cy, 1.1f * u, kWhite);
  } else if (symbol == "beam") {
    fillRoundRect(img, cx - 4.5f * u, cy - 1.2f * u, cx + 2 * u, cy + 1.2f * u, 1.2f * u, c);
    // Centred on the end of the shaft and drawn after it, so the join is covered.
    fillCircle(img, cx + 2 * u, cy, 2.4f * u, lighter(c, 0.4f));
    fillCircle(img, cx + 2 * u, cy, 1.2f * u, kWhite);
  } else if (symbol == "pause") {
    fillRoundRect(img, cx - 3 * u, cy - 3.5f * u, cx - 0.8f * u, cy + 3.5f * u, 0.5f * u, c);
    fillRoundRect(img, cx + 0.8f * u, cy - 3.5f * u, cx + 3 * u, cy + 3.5f * u, 0.5f * u, c);
  } else if (symbol == "cross") {
    fillCapsule(img, {cx - 3 * u, cy - 3 * u}, {cx + 3 * u, cy + 3 * u}, 1.1f * u, c);
    fillCapsule(img, {cx + 3 * u, cy - 3 * u}, {cx - 3 * u, cy + 3 * u}, 1.1f * u, c);
  } else {
    // "pad" is not known here either: drawTouch handles it before calling this. A new symbol needs
    // its own branch above.
    throw std::runtime_error("unknown symbol '" + symbol + "'");
  }
}

void touchPanel(Image& img, float x0, float y0, float x1, float y1, float radius, Color c) {
  fillRoundRect(img, x0, y0, x1, y1, radius, {0.05f, 0.05f, 0.1f, 0.45f});
  // The rim is a thirtieth of the width but at least 2 image px: a panel 240 wide gets 8, and one
  // under 60 gets 2. The inner radius shrinks by the same amount, which keeps the rim even round
  // the corners.
  float b = std::max(2.0f, (x1 - x0) / 30);
  fillRoundRect(img, x0 + b, y0 + b, x1 - b, y1 - b, radius - b, withAlpha(darker(c, 0.6f), 0.45f));
}

// The four direction keys of the pad, at their rectangles (80 px keys on a
// 240 px pad) with an empty centre.
void drawPad(FrameCanvas& f, Color c) {
  // Both tables run in the same order, up, left, right, down, and are read with one index. The
  // places are fixed numbers rather than shares of the frame, so the sprite has to be 240 px
  // square.
  const float k = 80, spots[4][2] = {{76, 0}, {0, 76}, {160, 76}, {76, 160}};
  const float angles[4] = {-kTau / 4, kTau / 2, 0, kTau / 4};
  fillCircle(f.img, f.s(120), f.s(120), f.s(118), {0.05f, 0.05f, 0.1f, 0.25f});
  for (int i = 0; i < 4; ++i) {
    float x = f.s(spots[i][0]), y = f.s(spots[i][1]);
    touchPanel(f.img, x, y, x + f.s(k), y + f.s(k), f.s(14), c);
    arrowHead(f.img, x + f.s(k / 2), y + f.s(k / 2), f.s(24), angles[i], withAlpha(lighter(c, 0.4f), 0.95f));
  }
}

}  // namespace

void drawBanner(FrameCanvas& f) {
  const std::string text = f.text();
  const Color c = f.color();
  // The text is fitted 20 px clear of each edge, with no upper limit on its scale.
  const float w = f.w(), h = f.h(), scale = fitScale(text, w - 40, h - 40);
  fillRoundRect(f.img, f.s(8), f.s(h * 0.2f), f.s(w - 8), f.s(h * 0.8f), f.s(h * 0.3f), {0, 0, 0, 0.35f});
  TextStyle style{f.s(scale), lighter(c, 0.55f), darker(c, 0.25f), kInk, f.s(scale * 0.22f)};
  // The shadow goes down first so the lettering covers it. Its offset follows the glyph scale: at
  // scale 10 it lies 3 px right and 4 px down.
  drawText(f.img, text, f.s(w / 2 + scale * 0.3f), f.s(h / 2 + scale * 0.4f), {f.s(scale), kInk, kInk, kInk, 0});
  drawText(f.img, text, f.s(w / 2), f.s(h / 2), style);
}

void drawTouch(FrameCanvas& f) {
  const std::string symbol = f.text("symbol");
  const Color c = f.color();
  if (symbol == "pad") return drawPad(f, c);
  // Only the width is read, so these pictures need a square frame. A corner radius of half the
  // side turns the panel into a disc.
  const float d = f.s(f.w());
  touchPanel(f.img, 0, 0, d, d, d / 2, c);
  drawSymbol(f.img, symbol, 0, 0, d, withAlpha(lighter(c, 0.25f), 0.95f));
}

void drawButton(FrameCanvas& f) {
  const bool hover = f.look.at("hover").get<bool>();
  const float w = f.w(), h = f.h();
  Color top = hover ? Color{1, 0.78f, 0.3f, 1} : Color{0.25f, 0.45f, 0.9f, 1};
  Color bottom = hover ? Color{0.9f, 0.4f, 0.1f, 1} : Color{0.1f, 0.18f, 0.5f, 1};
  // This full-size shape shows as a 4 px rim once the inset face is laid over it.
  fillRoundRect(f.img, 0, 0, f.s(w), f.s(h), f.s(h * 0.3f), hover ? Color{1, 1, 0.85f, 1} : kInk);
  // The gradient fills a plain rectangle, so it is drawn on a scratch image and blended through
  // the alpha of a second one holding the rounded shape. Both must be the size of the target,
  // since all three are read at the same x and y.
  Image face(f.img.width(), f.img.height());
  verticalGradient(face, 0, 0, f.s(w), f.s(h), top, bottom);
  Image shaped(f.img.width(), f.img.height());
  fillRoundRect(shaped, f.s(4), f.s(4), f.s(w - 4), f.s(h - 4), f.s(h * 0.27f), kWhite);
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x) f.img.blend(x, y, face.at(x, y), shaped.at(x, y).a);
  fillRoundRect(f.img, f.s(12), f.s(8), f.s(w - 12), f.s(h * 0.42f), f.s(h * 0.2f), {1, 1, 1, 0.18f});
  const std::string text = f.text();
  // The cap of 5 stops short words from growing to fill a large button.
  float scale = std::min(5.0f, fitScale(text, w - 40, h - 30));
  drawText(f.img, text, f.s(w / 2), f.s(h / 2), {f.s(scale), kWhite, hover ? Color{1, 1, 0.8f, 1} : Color{0.8f, 0.9f, 1, 1}, kInk, f.s(1.5f)});
}

// A title ribbon: a flat band with folded tails behind it and no bevel, so it
// reads as a sign over the menu, not as a button. Under the pointer it lights up.
void drawSign(FrameCanvas& f) {
  const bool hover = f.look.at("hover").get<bool>();
  const float w = f.w(), h = f.h();
  const Color band = hover ? lighter(f.color(), 0.3f) : f.color();
  const Color tail = darker(band, 0.3f), fold = darker(band, 0.65f);
  const Color stitch = hover ? Color{1, 0.97f, 0.75f, 0.95f} : Color{1, 0.85f, 0.45f, 0.8f};
  // On a 300 x 100 sign the band covers x 24 to 276 and y 3 to 78, while the left tail covers x 0
  // to 60 and y 26 to 97. The tail therefore runs 36 px behind the band and shows 19 px below it.
  const float inset = w * 0.08f, tailW = w * 0.12f;
  const float bandTop = h * 0.03f, bandBottom = h * 0.78f, tailTop = h * 0.26f, tailBottom = h * 0.97f;
  const float notch = tailW * 0.5f, tailMid = (tailTop + tailBottom) / 2;
  for (int side = 0; side < 2; ++side) {
    // x mirrored for the right-hand side.
    auto X = [&](float x) { return f.s(side ? w - x : x); };
    // The fifth point cuts the notch into the outer end. Tails and folds have to be drawn before
    // the band, which hides their inner upper part.
    fillPolygon(f.img, {{X(0), f.s(tailTop)}, {X(inset + tailW), f.s(tailTop)}, {X(inset + tailW), f.s(tailBottom)},
                        {X(0), f.s(tailBottom)}, {X(notch), f.s(tailMid)}},
                tail);
    // The dark triangle hangs from the band's lower edge over the tail, so the ribbon seems to
    // turn back behind itself.
    fillPolygon(f.img, {{X(inset), f.s(bandBottom)}, {X(inset + tailW), f.s(bandBottom)},
                        {X(inset + tailW), f.s(tailBottom)}},
                fold);
  }
  verticalGradient(f.img, f.s(inset), f.s(bandTop), f.s(w - inset), f.s(bandBottom), lighter(band, 0.12f),
                   darker(band, 0.18f));
  const float dash = 10, gap = 6, margin = 10;
  // Only whole dashes are drawn. On a 300 px sign they start at x 34, 50 and so on up to 242; one
  // at 258 would end past the limit of 266, so the row can stop short of the right margin.
  for (float y : {bandTop + 3, bandBottom - 5})
    for (float x = inset + margin; x + dash <= w - inset - margin; x += dash + gap)
      fillRect(f.img, f.s(x), f.s(y), f.s(x + dash), f.s(y + 2), stitch);
  const std::vector<std::string> lines = f.look.at("lines").get<std::vector<std::string>>();
  const float bandH = bandBottom - bandTop - 10, lineRoom = bandH / lines.size();
  float scale = 5;
  // All lines share the smallest scale that fits any of them, at most 5. Using 0.9 of each line's
  // room keeps neighbouring lines apart.
  for (const auto& line : lines) scale = std::min(scale, fitScale(line, w - 2 * inset - 28, lineRoom * 0.9f));
  // Centres the block of lines on the band. With two lines on a sign 100 px high, each has 32.5 px
  // and the centres fall at 24.25 and 56.75, either side of 40.5; a single line sits at 40.5
  // itself.
  const float step = lineRoom, first = (bandTop + bandBottom) / 2 - step * (lines.size() - 1) / 2;
  const Color ink = hover ? Color{1, 1, 0.9f, 1} : Color{1, 0.93f, 0.7f, 1};
  for (std::size_t i = 0; i < lines.size(); ++i)
    drawText(f.img, lines[i], f.s(w / 2), f.s(first + i * step),
             {f.s(scale), ink, hover ? Color{1, 0.85f, 0.45f, 1} : Color{0.95f, 0.72f, 0.35f, 1}, kInk, f.s(1.2f)});
}

// The call to act on a stage card: a bright strip with its words between two
// arrowheads that point in at them.
void drawCallBand(FrameCanvas& f) {
  const float w = f.w(), h = f.h();
  const Color c = f.color();
  fillRoundRect(f.img, 0, 0, f.s(w), f.s(h), f.s(h * 0.3f), kInk);
  verticalGradient(f.img, f.s(3), f.s(3), f.s(w - 3), f.s(h - 3), lighter(c, 0.35f), darker(c, 0.2f));
  const std::string text = f.text();
  // Ten arrow radii are held back from the width, five on each side, so that the arrowheads have
  // room beside the words.
  const float arrow = h * 0.32f, scale = std::min(5.0f, fitScale(text, w - 10 * arrow, h - 14));
  // A quarter of the spare width is the middle of each side margin: with words 140 px wide on a
  // 300 px strip, the margins are 80 px and the arrowheads sit 40 px in.
  const float side = (w - textWidth(text, scale)) / 4;
  arrowHead(f.img, f.s(side), f.s(h / 2), f.s(arrow), 0, kInk);
  arrowHead(f.img, f.s(w - side), f.s(h / 2), f.s(arrow), kTau / 2, kInk);
  drawText(f.img, text, f.s(w / 2), f.s(h / 2), {f.s(scale), kInk, kInk, withAlpha(kWhite, 0.5f), f.s(1)});
}

void drawArrow(FrameCanvas& f) {
  const bool hover = f.look.at("hover").get<bool>();
  const float d = f.s(f.w());
  Color c = hover ? Color{1, 0.75f, 0.25f, 1} : Color{0.3f, 0.5f, 0.95f, 1};
  fillCircle(f.img, d / 2, d / 2, d / 2, hover ? Color{1, 1, 0.85f, 1} : kInk);
  fillCircle(f.img, d / 2, d / 2, d / 2 - f.s(4), c);
  // Any direction other than "left" is drawn pointing right. The test for the shift below has to
  // agree with this one, as the head is moved slightly towards its tip.
  float angle = f.text("direction") == "left" ? kTau / 2 : 0;
  float shift = f.text("direction") == "left" ? -d * 0.04f : d * 0.04f;
  arrowHead(f.img, d / 2 + shift, d / 2, d * 0.3f, angle, kWhite);
}

void drawIcon(FrameCanvas& f) {
  const float d = f.s(f.w());
  const Color c = f.color();
  fillCircle(f.img, d / 2, d / 2, d / 2, kInk);
  fillCircle(f.img, d / 2, d / 2, d / 2 - f.s(3), c);
  const std::string text = f.text();
  // The text box is narrower than the frame because the backing is a disc, whose width shrinks
  // away from its middle.
  float scale = std::min(8.0f, fitScale(text, f.w() * 0.7f, f.h() * 0.6f));
  drawText(f.img, text, d / 2, d / 2, {f.s(scale), kWhite, lighter(c, 0.7f), kInk, f.s(1.5f)});
}

void drawLabel(FrameCanvas& f) {
  const std::string text = f.text();
  const Color c = f.color();
  // A label has no backing and no cap on its scale: the words grow until they meet the 8 px
  // margin, so the frame's size decides how large they look.
  float scale = fitScale(text, f.w() - 16, f.h() - 16);
  drawText(f.img, text, f.s(f.w() / 2), f.s(f.h() / 2), {f.s(scale), c, darker(c, 0.3f), kInk, f.s(1.5f)});
}

}  // namespace assetgen
