// Walls, menu decorations, clouds, the menu backdrop and the arena backdrop.
#include <cmath>
#include <vector>

#include "art.h"
#include "draw.h"
#include "glyphs.h"

namespace assetgen {

namespace {

constexpr float kTau = 6.2831853f;
const Color kInk{0.07f, 0.06f, 0.09f, 1};
const Color kWhite{1, 1, 1, 1};

// Builds one cloud from six overlapping ellipses spread across its width, on a flat base ellipse.
// u is the blob's place from centre, running from -5/6 to 5/6, and 1 - u * u lifts the middle
// blobs higher than the outer ones, which gives the domed top. Each blob takes two values from
// rnd, so changing the blob count shifts whatever the caller draws next from the same Scatter.
void puff(Image& img, Scatter& rnd, float cx, float cy, float size, Color c) {
  const int blobs = 6;
  for (int i = 0; i < blobs; ++i) {
    float u = (i + 0.5f) / blobs * 2 - 1;
    float rx = size * rnd.uniform(0.28f, 0.42f), ry = rx * rnd.uniform(0.7f, 0.9f);
    fillEllipse(img, cx + u * size * 0.7f, cy - (1 - u * u) * size * 0.18f, rx, ry, 0, c);
  }
  fillEllipse(img, cx, cy + size * 0.08f, size * 0.95f, size * 0.2f, 0, c);
}

// Fills a jagged ridge standing on the horizon line. Peaks come 140 to 320 px apart and rise
// between 35% and 100% of peak. The outline starts and ends at horizon height, so the polygon
// closes along a flat base, and points beyond the right edge are cut off by fillPolygon.
void mountains(Image& img, Scatter& rnd, float horizon, float peak, Color c) {
  std::vector<Point> ridge{{0, horizon}};
  for (float x = 0; x <= img.width() + 200; x += rnd.uniform(140, 320))
    ridge.push_back({x, horizon - rnd.uniform(peak * 0.35f, peak)});
  ridge.push_back({float(img.width()), horizon});
  fillPolygon(img, ridge, c);
}

}  // namespace

void drawWall(FrameCanvas& f) {
  const Color c = f.color();
  const float w = f.s(f.w()), h = f.s(f.h()), brick = f.s(40);
  // The dark fill is the mortar: bricks are inset by 2 on each side, so it shows through between
  // them.
  fillRect(f.img, 0, 0, w, h, darker(c, 0.2f));
  for (int row = 0; row * brick < h; ++row) {
    // Odd rows start half a brick to the side. With x running from -w + shift, an odd row gets
    // bricks at -w / 2 and w / 2, which appear as two halves, while an even row shows one whole
    // brick at 0.
    float y = row * brick, shift = row % 2 ? w / 2 : 0;
    for (float x = -w + shift; x < w; x += w) {
      // Rows 0, 3, 6 and so on take the lighter tone, which breaks up the even colour.
      fillRect(f.img, x + f.s(2), y + f.s(2), x + w - f.s(2), y + brick - f.s(2), row % 3 ? c : lighter(c, 0.12f));
      fillRect(f.img, x + f.s(2), y + f.s(2), x + w - f.s(2), y + f.s(6), lighter(c, 0.3f));
    }
  }
  // A glowing seam down both edges marks the arena's end.
  for (float x : {f.s(3), w - f.s(3)}) fillRect(f.img, x - f.s(2), 0, x + f.s(2), h, {0.6f, 0.9f, 1, 0.8f});
}

void drawComet(FrameCanvas& f) {
  Palette p = f.palette();
  // Frames before loopFrom are a one-time growth from the left, and the rest repeat. With loopFrom
  // 4, frame 2 has u = 0.5 and a radius of 7 before scaling. As u nears 1 the values approach the
  // centre and radius 10, which is where the loop begins because sin(0) is 0. A loopFrom of 0
  // skips this branch, so it never divides by zero.
  const int loopFrom = f.look.at("loopFrom").get<int>();
  const float w = f.w(), cy = f.s(f.h() / 2);
  float x, r, phase;
  if (f.index < loopFrom) {
    float u = float(f.index) / loopFrom;
    x = f.s(8 + (w / 2 - 8) * u), r = f.s(4 + 6 * u), phase = u;
  } else {
    // Dividing by the number of looping frames leaves the last one a step short of 1, so the jump
    // back to loopFrom is as even as the other steps.
    phase = float(f.index - loopFrom) / float(f.count - loopFrom);
    x = f.s(w / 2), r = f.s(10 + std::sin(phase * kTau));
  }
  // The tail is painted from its far end inwards, so nearer and larger glows lie on top. Radii go
  // from 0.5 r at i = 6 to 1.25 r at i = 1. The wobble completes one full sine per phase, so it
  // joins up at the loop.
  for (int i = 6; i >= 1; --i) {
    float tx = x - i * r * 0.75f, wob = std::sin((phase + i * 0.15f) * kTau) * r * 0.25f;
    glow(f.img, tx, cy + wob, r * (1.4f - i * 0.15f), withAlpha(p.aura, 0.55f), 1.5f);
  }
  glow(f.img, x, cy, r * 2, withAlpha(p.aura, 0.8f), 1.5f);
  fillCircle(f.img, x, cy, r * 0.8f, lighter(p.aura, 0.5f));
  fillCircle(f.img, x, cy, r * 0.45f, kWhite);
}

void drawSparkle(FrameCanvas& f) {
  Palette p = f.palette();
  const float cycle = float(f.index) / f.count, cx = f.s(f.w() / 2), cy = f.s(f.h() / 2);
  // The squared sine swells the star twice per loop, between 60% and 100% of its full radius, and
  // never goes below the 60%.
  const float r = f.s(f.w() * 0.45f) * (0.6f + 0.4f * std::sin(cycle * kTau) * std::sin(cycle * kTau));
  std::vector<Point> star;
  for (int i = 0; i < 8; ++i) {
    // Eight corners alternating between r and 0.22 r make a star of four points. It turns a
    // quarter circle per loop, and since a four-pointed star looks the same after a quarter turn,
    // the last frame runs on into the first.
    float a = cycle * kTau / 4 + i * kTau / 8, rr = i % 2 ? r * 0.22f : r;
    star.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
  }
  glow(f.img, cx, cy, r, withAlpha(p.aura, 0.6f), 2);
  fillPolygon(f.img, star, lighter(p.aura, 0.6f));
  fillCircle(f.img, cx, cy, r * 0.15f, kWhite);
}

void drawCloud(FrameCanvas& f) {
  Scatter rnd(f.seed);
  const Color c = f.color();
  // A darker, wider puff goes down first and sits lower, so its rim remains visible as shade
  // beneath the main one. Both draw from the same Scatter and so differ in shape.
  puff(f.img, rnd, f.s(f.w() / 2), f.s(f.h() * 0.6f), f.s(f.w() * 0.45f), withAlpha(darker(c, 0.12f), 0.9f));
  puff(f.img, rnd, f.s(f.w() / 2 - 6), f.s(f.h() * 0.55f), f.s(f.w() * 0.4f), c);
}

void drawMenuBackdrop(FrameCanvas& f) {
  Scatter rnd(f.seed);
  Image& img = f.img;
  const float w = img.width(), h = img.height();
  verticalGradient(img, 0, 0, w, h, {0.05f, 0.06f, 0.2f, 1}, {0.75f, 0.35f, 0.45f, 1});
  for (int i = 0; i < 160; ++i)
    fillCircle(img, rnd.uniform(0, w), rnd.uniform(0, h * 0.6f), rnd.uniform(0.6f, 1.8f), {1, 1, 1, rnd.uniform(0.3f, 0.9f)});
  // The horizon is the bottom edge of the image here, so the hills stand on it and reach at most a
  // quarter of the height.
  mountains(img, rnd, h, h * 0.25f, {0.18f, 0.12f, 0.25f, 1});
  for (int i = 0; i < 5; ++i)
    puff(img, rnd, rnd.uniform(0, w), rnd.uniform(h * 0.55f, h * 0.85f), rnd.uniform(80, 160), {1, 0.85f, 0.9f, 0.5f});
  // A darker column, where one is asked for, behind text that rolls over the sky.
  if (const float column = f.look.value("column", 0.0f); column > 0) {
    // Two nested rectangles stand in for a soft edge: the outer one reaches 24 px further on each
    // side at half the opacity of the inner.
    const float soft = 24;
    fillRect(img, w / 2 - column / 2 - soft, 0, w / 2 + column / 2 + soft, h, {0.03f, 0.03f, 0.1f, 0.15f});
    fillRect(img, w / 2 - column / 2, 0, w / 2 + column / 2, h, {0.03f, 0.03f, 0.1f, 0.3f});
  }
  // The title: large across the top, or at a size and place of its own.
  const std::string title = f.text("title");
  const float size = f.look.value("titleSize", 16.0f);
  // titleAt needs two numbers, since at() throws on a shorter list.
  const std::vector<float> at = f.look.value("titleAt", std::vector<float>{w / 2, 150});
  // The drop shadow is drawn first so that the title covers it. Its offset follows the size: at 16
  // it is 6 right and 8 down.
  drawText(img, title, at.at(0) + size * 0.375f, at.at(1) + size * 0.5f, {size, kInk, kInk, kInk, 0});
  drawText(img, title, at.at(0), at.at(1), {size, {1, 0.95f, 0.55f, 1}, {1, 0.45f, 0.15f, 1}, kInk, size * 0.3125f});
}

// The arena: sky, sun, clouds and far hills above the horizon, ground below
// it with evenly spaced numbered posts, so that motion and zoom show.
void drawBackdrop(FrameCanvas& f) {
  Scatter rnd(f.seed);
  Image& img = f.img;
  const float w = img.width(), h = img.height();
  // Unlike the optional menu settings, horizon has no default, and at() throws when it is absent.
  const float horizon = f.look.at("horizon").get<float>();
  const Color ground = f.color("ground"), skyBottom = f.color("skyBottom");
  verticalGradient(img, 0, 0, w, horizon, f.color("skyTop"), skyBottom);
  glow(img, w * 0.75f, h * 0.25f, 420, {1, 0.95f, 0.7f, 0.6f}, 1.5f);
  fillCircle(img, w * 0.75f, h * 0.25f, 110, {1, 0.97f, 0.85f, 1});
  // The far range is taller and tinted with the sky; the lower one, tinted with the ground, is
  // painted over it and so reads as nearer.
  mountains(img, rnd, horizon, 420, mix(skyBottom, {0.35f, 0.3f, 0.5f, 1}, 0.6f));
  mountains(img, rnd, horizon, 220, mix(ground, {0.2f, 0.3f, 0.35f, 1}, 0.5f));
  // The height range runs forwards only for a horizon above 470, because it goes from 120 to
  // horizon - 350.
  for (int i = 0; i < 18; ++i)
    puff(img, rnd, rnd.uniform(0, w), rnd.uniform(120, horizon - 350), rnd.uniform(90, 220), {1, 1, 1, 0.85f});
  // Starts where the sky gradient stops. verticalGradient includes its top bound and excludes its
  // bottom one, so no row is painted by both.
  verticalGradient(img, 0, horizon, w, h, ground, darker(ground, 0.55f));
  // Furrows that converge on the horizon.
  for (float x = -4000; x <= 8000; x += 250)
    fillPolygon(img, {{w / 2 + (x - w / 2) * 0.05f - 2, horizon}, {w / 2 + (x - w / 2) * 0.05f + 2, horizon},
                      {x + 12, h}, {x - 12, h}},
                withAlpha(darker(ground, 0.35f), 0.5f));
  for (int i = 0; i < 260; ++i) {
    // Patches grow with nearness: size is close to 4 at the horizon, 13 halfway down and 22 at the
    // bottom edge.
    float x = rnd.uniform(0, w), y = rnd.uniform(horizon + 10, h), size = 4 + 18 * (y - horizon) / (h - horizon);
    fillEllipse(img, x, y, size, size * 0.45f, 0, withAlpha(lighter(ground, 0.25f), 0.7f));
  }
  // Posts stand 500 px apart and are labelled in units of 100 px, so the one at x = 1000 reads 10.
  // They come last to stand in front of the ground.
  for (int post = 0; post * 500 <= w; ++post) {
    float x = post * 500.0f;
    fillRect(img, x - 10, horizon - 160, x + 10, horizon + 40, {0.35f, 0.25f, 0.2f, 1});
    // The board overlaps the top 10 px of the pole, and the number is placed at the board's middle
    // height, 195 above the horizon.
    fillRoundRect(img, x - 60, horizon - 240, x + 60, horizon - 150, 14, {0.95f, 0.92f, 0.8f, 1});
    drawText(img, std::to_string(post * 5), x, horizon - 195, {8, kInk, kInk, kInk, 0});
  }
}

}  // namespace assetgen
