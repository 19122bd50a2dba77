/*
 * Draws sprites, shapes, text and off-screen surfaces through an SDL_Renderer into a frame
 * texture, then fits that texture into the window. beginFrame only notes the backdrop colour;
 * drawing methods put it down through settleClear before they touch any pixels. Coordinates pass
 * through toTarget, which applies the transform on the screen but not on a surface. applyTarget
 * brings the renderer back in line with target_ and clip_ after a method has aimed it elsewhere.
 * Sprites are cut to the part in sight and, on the software renderer, may be scaled by the canvas
 * instead of SDL.
 */
#include "sdl_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "letterbox.h"
#include "texture_format.h"
#include "visible_part.h"

namespace sky::sdl {

namespace {

constexpr int kOpaque = 255;
constexpr double kFullTurn = 360;
// Magnified translucent pictures at least this large (target pixels) are
// scaled by the canvas on the software renderer.
constexpr double kLeastMagnifiedArea = 64 * 64;

// Clamped before the cast, so an alpha outside 0 to 1 cannot wrap round the byte. Halves round up:
// 0.5 gives 127.5 and so 128.
Uint8 alphaByte(double alpha) {
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * kOpaque));
}

Uint8 channel(int v) { return static_cast<Uint8>(v); }

// The remainder of a negative number is negative in C++, hence the correction: with 4 frames, 5
// gives 1 and -1 gives 3. No frames at all gives 0, which also avoids dividing by zero.
int wrapFrame(int frame, int frames) {
  if (frames < 1) return 0;
  int f = frame % frames;
  return f < 0 ? f + frames : f;
}

// Takes the corners in any order, since a negative scale can swap them: x from 50 to 20 gives x 20
// and width 30.
SDL_FRect spanRect(double x1, double y1, double x2, double y2) {
  return SDL_FRect{static_cast<float>(std::min(x1, x2)), static_cast<float>(std::min(y1, y2)),
                   static_cast<float>(std::abs(x2 - x1)), static_cast<float>(std::abs(y2 - y1))};
}

// The four one-pixel sides of a rectangle, without overlapping corners.
std::vector<SDL_FRect> outlineRects(const SDL_FRect& r) {
  constexpr float kLine = 1;
  // A rectangle this thin has no inside, so it is its own outline. A 10 by 6 one gives two 10 by 1
  // rows and two 1 by 4 columns between them; shared corners would be blended twice and show
  // darker or lighter when translucent.
  if (r.w <= 2 * kLine || r.h <= 2 * kLine) return {r};
  float innerH = r.h - 2 * kLine;
  return {SDL_FRect{r.x, r.y, r.w, kLine}, SDL_FRect{r.x, r.y + r.h - kLine, r.w, kLine},
          SDL_FRect{r.x, r.y + kLine, kLine, innerH},
          SDL_FRect{r.x + r.w - kLine, r.y + kLine, kLine, innerH}};
}

// One rectangle per pixel row covered by an ellipse: no pixel is drawn twice.
std::vector<SDL_FRect> discRows(double cx, double cy, double rx, double ry) {
  std::vector<SDL_FRect> rows;
  // Each row is judged at its middle, y + 0.5. With cy 10 and ry 2 the rows are 8 to 11, and row 8
  // has t = -0.75, so it reaches about 0.66 of rx to either side. ry must be above zero; disc sees
  // to that.
  int first = static_cast<int>(std::floor(cy - ry));
  int last = static_cast<int>(std::ceil(cy + ry));
  for (int y = first; y < last; ++y) {
    double t = (y + 0.5 - cy) / ry;
    // The rounded-out first or last row can have its middle outside the ellipse: cy 10 and ry 1.2
    // start at row 8 with t = -1.25. Skipping it also keeps the square root off negative numbers.
    if (std::abs(t) >= 1) continue;
    double half = rx * std::sqrt(1 - t * t);
    rows.push_back(SDL_FRect{static_cast<float>(cx - half), static_cast<float>(y),
                             static_cast<float>(2 * half), 1.0f});
  }
  return rows;
}

// The result is subtracted from the given point, so Right puts the end of the line there and Left
// its start.
double alignOffset(double width, sky::HAlign h) {
  if (h == sky::HAlign::Center) return width / 2;
  if (h == sky::HAlign::Right) return width;
  return 0;
}

double alignOffset(double height, sky::VAlign v) {
  if (v == sky::VAlign::Middle) return height / 2;
  if (v == sky::VAlign::Bottom) return height;
  return 0;
}

}  // namespace

// surfaces_ and scaled_ are built from format_, so format_ must stay declared before them in the
// class: members are initialised in declaration order, whatever the order written here.
SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const sky::Assets& assets,
                     const std::string& assetDir)
    : renderer_(renderer),
      assets_(assets),
      format_(preferredTextureFormat(renderer)),
      software_(isSoftwareRenderer(renderer)),
      sprites_(renderer, assets, assetDir),
      texts_(renderer, assets, assetDir),
      surfaces_(renderer, format_),
      scaled_(renderer, format_) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// --- frame -------------------------------------------------------------------

void SdlCanvas::beginFrame(int hudWidth, int hudHeight, sky::Color backdrop) {
  // SDL refuses a texture without width or height, so each side is at least 1.
  ensureFrameTexture(std::max(1, hudWidth), std::max(1, hudHeight));
  target_ = -1;
  clip_.reset();
  // Has to follow ensureFrameTexture, which may have replaced the very texture the renderer was
  // aimed at.
  applyTarget();
  // Put down when something is drawn that leaves part of the frame as it was.
  pendingClear_ = backdrop;
}

// Fills the frame even while a surface is the target, then goes back to that target. It changes
// the renderer's draw colour and blend mode, so callers settle first and choose their own colour
// afterwards. The colour is copied out before the reset empties the optional.
void SdlCanvas::settleClear() {
  if (!pendingClear_) return;
  const sky::Color backdrop = *pendingClear_;
  pendingClear_.reset();
  if (!frame_) return;
  SDL_SetRenderTarget(renderer_, frame_.get());
  SDL_RenderSetClipRect(renderer_, nullptr);
  setDrawColor(backdrop, 1);
  SDL_RenderClear(renderer_);
  applyTarget();
}

// On the software renderer an opaque copy replaces exactly the whole pixels
// of its truncated placement: one over the whole unclipped frame (the
// backdrop, mostly) leaves nothing of the clear to see.
void SdlCanvas::settleClearUnder(const PicturePart& part, SDL_BlendMode blend) {
  // On a 320 by 240 frame, a placement from -10,-10 sized 400 by 300 covers everything and the
  // clear is dropped; one that is 319 wide leaves a column uncovered, so the clear is carried out.
  // Blending, a clip, a surface target or a hardware renderer also lead to the clear.
  if (!pendingClear_) return;
  const SDL_Rect drawn = truncatedRect(part.placement), frame{0, 0, frameW_, frameH_};
  SDL_Rect both;
  const bool covers = software_ && blend == SDL_BLENDMODE_NONE && drawingToScreen() && !clip_ &&
                      SDL_IntersectRect(&drawn, &frame, &both) && SDL_RectEquals(&both, &frame);
  if (covers)
    pendingClear_.reset();
  else
    settleClear();
}

// Keeps the texture while the size stays the same. When creation fails both sizes become 0, so the
// screen counts as empty and the next beginFrame tries again.
void SdlCanvas::ensureFrameTexture(int w, int h) {
  if (frame_ && frameW_ == w && frameH_ == h) return;
  frame_.reset(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, w, h));
  SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
  frameW_ = frame_ ? w : 0;
  frameH_ = frame_ ? h : 0;
}

void SdlCanvas::endFrame() {
  // A frame in which nothing was drawn still has to show its backdrop.
  settleClear();
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  Letterbox box;
  SDL_GetRendererOutputSize(renderer_, &box.windowWidth, &box.windowHeight);
  box.hudWidth = frameW_;
  box.hudHeight = frameH_;
  SDL_Rect dst = box.destination();
  // The bars are black; without bars the frame covers everything.
  if (dst.x > 0 || dst.y > 0 || dst.w < box.windowWidth || dst.h < box.windowHeight) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, kOpaque);
    SDL_RenderClear(renderer_);
  }
  if (frame_) SDL_RenderCopy(renderer_, frame_.get(), nullptr, &dst);
  SDL_RenderPresent(renderer_);
  // Presenting left the renderer aimed at the window; later drawing must go to the canvas's own
  // target again.
  applyTarget();
  sprites_.endFrame();
}

void SdlCanvas::beginRoom(const std::vector<sky::SpriteId>& shown) { sprites_.beginRoom(shown); }

void SdlCanvas::setTransform(const sky::Transform& t) { transform_ = t; }

// The clip is in target pixels and does not pass through the transform. While a surface is the
// target it is only remembered, and applyTarget sets it on the return to the screen.
void SdlCanvas::setClip(int x, int y, int w, int h) {
  clip_ = SDL_Rect{x, y, std::max(0, w), std::max(0, h)};
  if (drawingToScreen()) SDL_RenderSetClipRect(renderer_, &*clip_);
}

void SdlCanvas::clearClip() {
  clip_.reset();
  if (drawingToScreen()) SDL_RenderSetClipRect(renderer_, nullptr);
}

// The target is set before the clip, because SDL applies a clip to the target that is current at
// the time. Surfaces are drawn without a clip.
void SdlCanvas::applyTarget() {
  if (!drawingToScreen()) {
    SDL_SetRenderTarget(renderer_, surfaces_.get(target_));
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_SetRenderTarget(renderer_, frame_.get());
  SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
}

// With origin 100, scale 2 and offset 10, x = 130 lands on (130 - 100) * 2 + 10 = 70. Surface
// coordinates are already pixels and pass unchanged.
SdlCanvas::Point SdlCanvas::toTarget(double x, double y) const {
  if (!drawingToScreen()) return Point{x, y};
  const sky::Transform& t = transform_;
  return Point{(x - t.originX) * t.scaleX + t.offsetX, (y - t.originY) * t.scaleY + t.offsetY};
}

// --- shapes and pictures -----------------------------------------------------

void SdlCanvas::setDrawColor(sky::Color c, double alpha) {
  // Opacity is decided on the byte and not on the double: 0.999 rounds to 255 and is written
  // without blending, 0.998 rounds to 254 and blends.
  const Uint8 a = alphaByte(alpha);
  // An opaque colour covers what is under it: no blending needed.
  SDL_SetRenderDrawBlendMode(renderer_, a == kOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, channel(sky::colorRed(c)), channel(sky::colorGreen(c)),
                         channel(sky::colorBlue(c)), a);
}

void SdlCanvas::copyTexture(SDL_Texture* t, const SDL_FRect& dst, sky::Color c, double alpha) {
  settleClear();
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  // Nothing in sight gives no part, and the texture is left alone. The backdrop has been settled
  // by then either way.
  std::optional<PicturePart> part = visiblePart(w, h, dst, Mirror{}, visibleRect());
  if (!part) return;
  SDL_SetTextureColorMod(t, channel(sky::colorRed(c)), channel(sky::colorGreen(c)),
                         channel(sky::colorBlue(c)));
  SDL_SetTextureAlphaMod(t, alphaByte(alpha));
  SDL_RenderCopyF(renderer_, t, &part->source, &part->placement);
}

// A 320 by 240 frame with a clip at 300,0 sized 50 by 50 gives 300,0 sized 20 by 50. A clip wholly
// outside the frame gives an empty rectangle, so nothing is drawn.
SDL_Rect SdlCanvas::visibleRect() const {
  const SDL_Rect all = targetRect();
  SDL_Rect both{0, 0, 0, 0};
  if (!drawingToScreen() || !clip_) return all;
  return SDL_IntersectRect(&all, &*clip_, &both) ? both : SDL_Rect{0, 0, 0, 0};
}

// Runs the cheap tests first (sprite number, zero scale, visibility) and only then asks sprites_
// for the picture. A turned picture goes to SDL tile by tile and uncut; the tiles of an unturned
// one are cut to the visible part, then drawn by the canvas or, failing that, by SDL.
void SdlCanvas::sprite(const sky::SpriteDraw& d) {
  if (d.sprite < 0 || d.sprite >= assets_.spriteCount()) return;
  const sky::SpriteInfo& info = assets_.spriteInfo(d.sprite);
  const Placed placing = placed(info, d);
  const double sx = placing.sx, sy = placing.sy, ox = placing.ox, oy = placing.oy;
  if (sx == 0 || sy == 0) return;
  const Point p = placing.at;
  const SDL_FRect whole = placing.whole;
  // Whole turns such as 360 or -720 count as unturned and so take the path that cuts the picture.
  const bool turned = std::fmod(d.angle, kFullTurn) != 0;
  const SDL_Rect visible = visibleRect();
  // A picture out of sight is neither drawn nor loaded.
  if (!overlaps(turned ? turnedBounds(whole, ox, oy) : whole, visible)) return;
  const FramePicture* picture = sprites_.frame(d.sprite, wrapFrame(d.frame, info.frames));
  if (!picture) return;
  // The signs come from the draw's scale times the transform's, so two mirrorings cancel out.
  const Mirror mirror{sx < 0, sy < 0};
  const auto flip = static_cast<SDL_RendererFlip>((mirror.x ? SDL_FLIP_HORIZONTAL : 0) |
                                                  (mirror.y ? SDL_FLIP_VERTICAL : 0));
  const Uint8 alpha = alphaByte(d.alpha);
  // An opaque picture drawn opaque replaces what is under it: no blending.
  const SDL_BlendMode blend = picture->opaque && alpha == kOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  for (const FrameTile& tile : picture->tiles) {
    SDL_FRect place = placementOfArea(tile.area, info.width, info.height, whole, mirror);
    if (turned) {
      settleClear();
      SDL_Texture* tex = tile.texture.get();
      setModulation(tex, d.color, alpha, blend);
      // SDL measures the centre from the corner of the tile, so each tile gets its own offset to
      // the one shared origin. With the origin at x 100, a tile at 60 gets 40 and one at 160 gets
      // -60; otherwise the tiles would turn apart.
      SDL_FPoint center{static_cast<float>(p.x - place.x), static_cast<float>(p.y - place.y)};
      // SDL turns clockwise for positive angles; the minus sign makes d.angle run
      // counter-clockwise.
      SDL_RenderCopyExF(renderer_, tex, nullptr, &place, -d.angle, &center, flip);
      continue;
    }
    // The software renderer draws a mirrored copy instead of mirroring.
    const Mirror left = software_ ? Mirror{} : mirror;
    // Both the cut and the copy count as unmirrored on the software renderer, because the mirrored
    // texture already holds its pixels in that order and flipping again would undo it.
    // part->source therefore refers to the mirrored picture, and drawScaledByCanvas needs the
    // mirror as well.
    const SDL_RendererFlip still = software_ ? SDL_FLIP_NONE : flip;
    std::optional<PicturePart> part = visiblePart(tile.area.w, tile.area.h, place, left, visible);
    if (!part) continue;
    // Comes after the cut, since a tile out of sight needs no backdrop, and before either way of
    // drawing, which would otherwise be wiped by a later clear.
    settleClearUnder(*part, blend);
    if (software_ && drawScaledByCanvas(tile, mirror, *part, visible, d.color, alpha, blend)) continue;
    SDL_Texture* tex = software_ ? sprites_.mirrored(tile, flip) : tile.texture.get();
    if (!tex) continue;
    setModulation(tex, d.color, alpha, blend);
    SDL_RenderCopyExF(renderer_, tex, &part->source, &part->placement, 0, nullptr, still);
  }
}

// For a picture 32 wide with originX 8, scale 2 gives ox 16 and scale -2 gives (32 - 8) * 2 = 48.
// Drawn at x 100 the first spans 84 to 148 and the second 52 to 116. The sizes in whole are
// positive; only sx and sy keep the mirroring.
SdlCanvas::Placed SdlCanvas::placed(const sky::SpriteInfo& info, const sky::SpriteDraw& d) const {
  Placed p;
  p.sx = d.xscale * scaleX();
  p.sy = d.yscale * scaleY();
  // A mirrored picture keeps its origin where the unmirrored one has it.
  p.ox = (p.sx < 0 ? info.width - info.originX : info.originX) * std::abs(p.sx);
  p.oy = (p.sy < 0 ? info.height - info.originY : info.originY) * std::abs(p.sy);
  p.at = toTarget(d.x, d.y);
  p.whole = SDL_FRect{static_cast<float>(p.at.x - p.ox), static_cast<float>(p.at.y - p.oy),
                      static_cast<float>(info.width * std::abs(p.sx)), static_cast<float>(info.height * std::abs(p.sy))};
  return p;
}

// An unturned picture is drawn from its whole rectangle alone (in floats):
// draws that round to the same one, mirrored alike, draw the same pixels.
bool SdlCanvas::drawsAlike(const sky::SpriteDraw& a, const sky::SpriteDraw& b) const {
  // Equal draws match even when turned; different draws with a turned picture among them are
  // reported as not alike without comparing further. The answer holds for the current transform
  // and target, which placed reads.
  if (a == b) return true;
  // Alpha is compared as the byte that reaches SDL: 0.5 and 0.501 both become 128.
  if (a.sprite != b.sprite || a.color != b.color || alphaByte(a.alpha) != alphaByte(b.alpha)) return false;
  if (a.sprite < 0 || a.sprite >= assets_.spriteCount()) return false;
  if (std::fmod(a.angle, kFullTurn) != 0 || std::fmod(b.angle, kFullTurn) != 0) return false;
  const sky::SpriteInfo& info = assets_.spriteInfo(a.sprite);
  if (wrapFrame(a.frame, info.frames) != wrapFrame(b.frame, info.frames)) return false;
  const Placed pa = placed(info, a), pb = placed(info, b);
  // whole holds absolute sizes, so the signs of the scales are compared on their own.
  return (pa.sx < 0) == (pb.sx < 0) && (pa.sy < 0) == (pb.sy < 0) && pa.whole.x == pb.whole.x &&
         pa.whole.y == pb.whole.y && pa.whole.w == pb.whole.w && pa.whole.h == pb.whole.h;
}

// SDL keeps these three settings with the texture, which later draws use again, so all of them are
// set for each draw instead of trusting the last one's values.
void SdlCanvas::setModulation(SDL_Texture* t, sky::Color c, Uint8 alpha, SDL_BlendMode blend) {
  SDL_SetTextureColorMod(t, channel(sky::colorRed(c)), channel(sky::colorGreen(c)), channel(sky::colorBlue(c)));
  SDL_SetTextureAlphaMod(t, alpha);
  SDL_SetTextureBlendMode(t, blend);
}

// Both axes must grow and the result must cover at least 4096 target pixels: 128 by 32 is just
// enough, 200 by 16 is not.
bool SdlCanvas::magnifies(const PicturePart& part) const {
  return part.placement.w > part.source.w && part.placement.h > part.source.h &&
         part.placement.w * part.placement.h >= kLeastMagnifiedArea;
}

// An opaque picture, scaled any way, where SDL would scale the whole
// placement into a temporary surface first (one that stays on the target SDL
// scales in place). A magnified translucent one with the pixels it shows when
// scaled into a clear picture the size of the part of the target it covers
// and blended from there.
bool SdlCanvas::drawScaledByCanvas(const FrameTile& tile, Mirror mirror, const PicturePart& part,
                                   const SDL_Rect& visible, sky::Color c, Uint8 alpha, SDL_BlendMode blend) {
  if (blend == SDL_BLENDMODE_NONE) {
    const SDL_Rect dest = truncatedRect(part.placement), target = targetRect();
    if (dest.w == part.source.w && dest.h == part.source.h) return false;  // not scaled
    SDL_Rect inside;
    if (SDL_IntersectRect(&dest, &target, &inside) && SDL_RectEquals(&inside, &dest)) return false;
    return scaled_.draw(tile, mirror, part.source, dest, visible, c, alpha, blend);
  }
  if (!magnifies(part)) return blendsInSight(tile, mirror, part, visible, c, alpha);
  SDL_Rect covered{static_cast<int>(std::floor(part.placement.x)), static_cast<int>(std::floor(part.placement.y)),
                   0, 0};
  // The right edge is rounded up, not the width: x 10.6 and width 20.5 end at 31.1, so pixels 10
  // to 31 are touched and the width is 22, where rounding 20.5 up would give 21.
  covered.w = static_cast<int>(std::ceil(part.placement.x + part.placement.w)) - covered.x;
  covered.h = static_cast<int>(std::ceil(part.placement.y + part.placement.h)) - covered.y;
  SDL_Rect region;
  // True tells sprite that the tile is dealt with: there is nothing to show, so SDL need not be
  // asked.
  if (!SDL_IntersectRect(&covered, &visible, &region)) return true;
  // The placement as it was cut to whole pixels inside the scratch picture.
  const SDL_FRect inRegion{part.placement.x - region.x, part.placement.y - region.y, part.placement.w,
                           part.placement.h};
  // Truncating relative to the region can differ from truncating on the target. With x 10.75 and a
  // region starting at 20, -9.25 becomes -9 and so 11 on the target, while 10.75 itself becomes
  // 10.
  SDL_Rect dest = truncatedRect(inRegion);
  dest.x += region.x;
  dest.y += region.y;
  return scaled_.draw(tile, mirror, part.source, dest, region, c, alpha, blend);
}

// A translucent picture magnified too little for the copy-then-blend above
// (small, on one axis only, or shrunk on the other) that SDL blends scaled in
// place: one that lies inside the part of the target in sight and is not
// drawn at its own size. The canvas blends it with SDL's own arithmetic.
bool SdlCanvas::blendsInSight(const FrameTile& tile, Mirror mirror, const PicturePart& part, const SDL_Rect& visible,
                              sky::Color c, Uint8 alpha) {
  const SDL_Rect dest = truncatedRect(part.placement);
  // A 16 by 16 source placed at 24 by 24 covers 576 pixels, too few for magnifies, and is blended
  // here; at 16 by 16 it is left to SDL.
  if (dest.w == part.source.w && dest.h == part.source.h) return false;
  SDL_Rect inside;
  if (!SDL_IntersectRect(&dest, &visible, &inside) || !SDL_RectEquals(&inside, &dest)) return false;
  return scaled_.blend(tile, mirror, part.source, dest, c, alpha);
}

// A surface is measured by asking SDL; if that query fails the rectangle stays empty and counts as
// nothing to draw on.
SDL_Rect SdlCanvas::targetRect() const {
  if (drawingToScreen()) return SDL_Rect{0, 0, frameW_, frameH_};
  SDL_Rect all{0, 0, 0, 0};
  SDL_QueryTexture(surfaces_.get(target_), nullptr, nullptr, &all.w, &all.h);
  return all;
}

void SdlCanvas::rect(double x1, double y1, double x2, double y2, sky::Color c, double alpha,
                     bool outline) {
  Point a = toTarget(x1, y1), b = toTarget(x2, y2);
  SDL_FRect r = spanRect(a.x, a.y, b.x, b.y);
  settleClear();
  setDrawColor(c, alpha);
  if (!outline) {
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  // Worked out after the transform, so the outline stays one target pixel thick at any scale.
  std::vector<SDL_FRect> sides = outlineRects(r);
  SDL_RenderFillRectsF(renderer_, sides.data(), static_cast<int>(sides.size()));
}

// The square is at least one pixel wide, so a point never vanishes when scaled down. At x 10 a
// side of 3 runs from 9 to 12, centred on pixel 10, and a side of 1 starts at 10 itself. The
// horizontal scale serves for both sides.
void SdlCanvas::point(double x, double y, double size, sky::Color c, double alpha) {
  Point p = toTarget(x, y);
  double side = std::max(1.0, size * std::abs(scaleX()));
  double left = p.x - (side - 1) / 2, top = p.y - (side - 1) / 2;
  SDL_FRect r = spanRect(left, top, left + side, top + side);
  settleClear();
  setDrawColor(c, alpha);
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlCanvas::disc(double x, double y, double radius, sky::Color c, double alpha) {
  double rx = radius * std::abs(scaleX()), ry = radius * std::abs(scaleY());
  // Written as a negated test so that NaN is turned away along with zero and negative radii;
  // discRows divides by ry.
  if (!(rx > 0 && ry > 0)) return;
  Point p = toTarget(x, y);
  std::vector<SDL_FRect> rows = discRows(p.x, p.y, rx, ry);
  settleClear();
  setDrawColor(c, alpha);
  SDL_RenderFillRectsF(renderer_, rows.data(), static_cast<int>(rows.size()));
}

void SdlCanvas::text(double x, double y, const std::string& text, sky::FontId font,
                     sky::Color c, double alpha, sky::HAlign h, sky::VAlign v) {
  if (!texts_.hasFont(font)) return;
  std::vector<std::string> lines = splitLines(text);
  double lineH = texts_.lineHeight(font) * std::abs(scaleY());
  Point p = toTarget(x, y);
  // Three lines of 20 pixels make a block of 60: with Middle at y 100 the top is 70 and the lines
  // start at 70, 90 and 110.
  double top = p.y - alignOffset(lineH * lines.size(), v);
  for (std::size_t i = 0; i < lines.size(); ++i)
    drawLine(texts_.line(font, lines[i], c), p.x, top + lineH * i, h, alpha);
}

void SdlCanvas::drawLine(const LineTexture& line, double x, double y, sky::HAlign h,
                         double alpha) {
  // A line without a texture draws nothing but keeps its place, as text steps by line number.
  if (!line.texture) return;
  double w = line.width * std::abs(scaleX()), ht = line.height * std::abs(scaleY());
  // Whole pixels keep the glyphs sharp.
  SDL_FRect dst{static_cast<float>(std::round(x - alignOffset(w, h))),
                static_cast<float>(std::round(y)), static_cast<float>(w), static_cast<float>(ht)};
  // White modulation leaves the pixels as they are: the text colour was already given to
  // texts_.line.
  copyTexture(line.texture, dst, sky::kWhite, alpha);
}

// --- surfaces ----------------------------------------------------------------

int SdlCanvas::createSurface(int w, int h) {
  int id = surfaces_.create(w, h);
  // A new render target has undefined contents, so it starts out fully transparent. A negative id
  // means creation failed and is passed on.
  if (id >= 0) clearSurface(id, sky::kBlack, 0);
  return id;
}

bool SdlCanvas::surfaceExists(int id) const { return surfaces_.exists(id); }

// An unknown surface id is ignored and the target stays as it was; any negative id selects the
// screen and is stored as -1.
void SdlCanvas::setTarget(int id) {
  if (id >= 0 && !surfaces_.exists(id)) return;
  target_ = id < 0 ? -1 : id;
  applyTarget();
}

void SdlCanvas::clearSurface(int id, sky::Color c, double alpha) {
  SDL_Texture* t = surfaces_.get(id);
  if (!t) return;
  // A clear writes colour and alpha as given, without blending, so alpha 0 really empties the
  // surface. Afterwards applyTarget returns to the target that was current before.
  SDL_SetRenderTarget(renderer_, t);
  SDL_SetRenderDrawColor(renderer_, channel(sky::colorRed(c)), channel(sky::colorGreen(c)),
                         channel(sky::colorBlue(c)), alphaByte(alpha));
  SDL_RenderClear(renderer_);
  applyTarget();
}

void SdlCanvas::drawSurface(int id, double x, double y, double alpha) {
  SDL_Texture* t = surfaces_.get(id);
  // A texture cannot be read while it is being drawn into, so a surface is not drawn onto itself.
  if (!t || id == target_) return;
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  Point a = toTarget(x, y);
  // A negative scale moves the surface to the other side of its point but does not mirror it: x
  // 100, width 50 and scale -1 cover 50 to 100.
  SDL_FRect dst = spanRect(a.x, a.y, a.x + w * scaleX(), a.y + h * scaleY());
  copyTexture(t, dst, sky::kWhite, alpha);
}

void SdlCanvas::freeSurface(int id) {
  // When the freed surface was the target, drawing goes back to the screen, so neither target_ nor
  // the renderer is left on a destroyed texture.
  bool wasTarget = id == target_;
  surfaces_.free(id);
  if (wasTarget) setTarget(-1);
}

// A targets reset loses what was drawn into target textures, while a device reset loses the
// textures themselves. With frame_ gone, the next beginFrame makes a new one even if the size is
// unchanged.
void SdlCanvas::handleRenderEvent(const SDL_Event& e) {
  if (e.type != SDL_RENDER_TARGETS_RESET && e.type != SDL_RENDER_DEVICE_RESET) return;
  surfaces_.dropAll();
  target_ = -1;
  if (e.type == SDL_RENDER_DEVICE_RESET) {
    sprites_.reload();
    texts_.clear();
    frame_.reset();
    scaled_.reset();
  }
  applyTarget();
}

// --- reading the picture back ------------------------------------------------

std::vector<std::uint32_t> SdlCanvas::readPixels() {
  // The backdrop may still be pending, and the pixels read must include it.
  settleClear();
  if (!frame_) return {};
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(frameW_) * frameH_);
  SDL_SetRenderTarget(renderer_, frame_.get());
  int pitch = frameW_ * static_cast<int>(sizeof(std::uint32_t));
  int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch);
  applyTarget();
  if (rc != 0) return {};
  return pixels;
}

// True with an empty out means that drawing cannot reach the wanted area. Otherwise out holds only
// the part in sight, which can be smaller than r: on an unclipped frame 320 wide, 20 by 10 pixels
// asked for at x 310 come back as 10 by 10.
bool SdlCanvas::readTargetPixels(const sky::PixelRect& r, std::vector<std::uint32_t>& out) {
  if (!software_) return false;
  const SDL_Rect visible = visibleRect(), wanted{r.x, r.y, r.w, r.h};
  SDL_Rect cut{0, 0, 0, 0};
  out.clear();
  if (!SDL_IntersectRect(&visible, &wanted, &cut)) return true;  // nothing there can change
  out.resize(static_cast<std::size_t>(cut.w) * cut.h);
  const int pitch = cut.w * static_cast<int>(sizeof(std::uint32_t));
  return SDL_RenderReadPixels(renderer_, &cut, SDL_PIXELFORMAT_ARGB8888, out.data(), pitch) == 0;
}

bool SdlCanvas::savePng(const std::string& path) {
  std::vector<std::uint32_t> pixels = readPixels();
  if (pixels.empty()) return false;
  int pitch = frameW_ * static_cast<int>(sizeof(std::uint32_t));
  // The surface borrows the pixel memory instead of copying it, so pixels must outlive it; being
  // declared first, it is destroyed last.
  SurfaceHandle s(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), frameW_, frameH_, 32, pitch,
                                                     SDL_PIXELFORMAT_ARGB8888));
  return s && IMG_SavePNG(s.get(), path.c_str()) == 0;
}

}  // namespace sky::sdl
