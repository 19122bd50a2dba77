#include "repeated_draws.h"

#include <algorithm>
#include <cmath>

namespace sky {

namespace {
constexpr double kFullTurn = 360;
constexpr double kReachMargin = 2;        // target pixels beyond the rounded picture
constexpr double kFarthestPixel = 1 << 24;  // keeps a reach within int

int pixelFloor(double v) { return static_cast<int>(std::floor(std::clamp(v, -kFarthestPixel, kFarthestPixel))); }
int pixelCeil(double v) { return static_cast<int>(std::ceil(std::clamp(v, -kFarthestPixel, kFarthestPixel))); }

// The farther of a picture's two edges from its origin, along one side.
double farEdge(double origin, double size) { return std::max(std::abs(origin), std::abs(size - origin)); }

PixelRect spanning(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
  return PixelRect{left, top, right - left, bottom - top};
}
}  // namespace

PixelRect RepeatedDraws::reach(const SpriteInfo& sprite, const SpriteDraw& d, const Transform& t) {
  const double px = (d.x - t.originX) * t.scaleX + t.offsetX, py = (d.y - t.originY) * t.scaleY + t.offsetY;
  // Mirrored, the picture lies on the other side of its origin: the farther edge covers both.
  double rx = farEdge(sprite.originX, sprite.width) * std::abs(d.xscale * t.scaleX);
  double ry = farEdge(sprite.originY, sprite.height) * std::abs(d.yscale * t.scaleY);
  if (std::fmod(d.angle, kFullTurn) != 0) rx = ry = std::hypot(rx, ry);  // turned about the origin
  const int left = pixelFloor(px - rx - kReachMargin), top = pixelFloor(py - ry - kReachMargin);
  return PixelRect{left, top, pixelCeil(px + rx + kReachMargin) - left, pixelCeil(py + ry + kReachMargin) - top};
}

void RepeatedDraws::setInner(Canvas& inner) {
  flush();
  inner_ = &inner;
}

void RepeatedDraws::setActive(bool on) {
  flush();
  active_ = on;
}

// --- sprites ---------------------------------------------------------------------

void RepeatedDraws::sprite(const SpriteDraw& d) {
  if (!watching() || d.sprite < 0 || d.sprite >= assets_.spriteCount()) {
    flush();
    inner_->sprite(d);
    return;
  }
  if (run_) {
    Run& r = *run_;
    if (inner_->drawsAlike(d, r.period[r.next])) {
      if (r.settled)
        held_.push_back(d);
      else
        inner_->sprite(d);
      if (++r.next == r.period.size()) repetitionDone();
      return;
    }
    flush();
  }
  inner_->sprite(d);
  remember(d);
}

void RepeatedDraws::remember(const SpriteDraw& d) {
  recent_.push_back(d);
  if (recent_.size() > 2 * kLongestPeriod) recent_.erase(recent_.begin());
  for (std::size_t p = 1; p <= kLongestPeriod && 2 * p <= recent_.size(); ++p)
    if (std::equal(recent_.end() - p, recent_.end(), recent_.end() - 2 * p,
                   [this](const SpriteDraw& a, const SpriteDraw& b) { return inner_->drawsAlike(a, b); })) {
      startRun(p);
      return;
    }
}

// The last `period` draws repeat the ones before them: two repetitions are drawn.
void RepeatedDraws::startRun(std::size_t period) {
  Run r;
  r.period.assign(recent_.end() - static_cast<long>(period), recent_.end());
  r.reach = reach(assets_.spriteInfo(r.period.front().sprite), r.period.front(), transform_);
  for (const SpriteDraw& d : r.period) r.reach = spanning(r.reach, reach(assets_.spriteInfo(d.sprite), d, transform_));
  recent_.clear();
  if (inner_->readTargetPixels(r.reach, r.pixels)) run_ = std::move(r);
}

void RepeatedDraws::repetitionDone() {
  Run& r = *run_;
  r.next = 0;
  if (r.settled) {
    dropped_ += static_cast<long>(held_.size());
    held_.clear();
    return;
  }
  if (!inner_->readTargetPixels(r.reach, readBack_)) {
    run_.reset();
    return;
  }
  // Unchanged by a whole repetition: the pixels are where every later one leaves them.
  r.settled = readBack_ == r.pixels;
  std::swap(r.pixels, readBack_);
}

void RepeatedDraws::drawHeld() {
  for (const SpriteDraw& d : held_) inner_->sprite(d);
  held_.clear();
}

void RepeatedDraws::flush() {
  drawHeld();
  run_.reset();
  recent_.clear();
}

// --- everything else passes on, after what is held back -------------------------

void RepeatedDraws::beginFrame(int hudWidth, int hudHeight, Color backdrop) {
  flush();
  inner_->beginFrame(hudWidth, hudHeight, backdrop);
  inFrame_ = true;
  target_ = -1;
}

void RepeatedDraws::endFrame() {
  flush();
  inFrame_ = false;
  inner_->endFrame();
}

void RepeatedDraws::setTransform(const Transform& t) {
  flush();
  transform_ = t;
  inner_->setTransform(t);
}

void RepeatedDraws::setClip(int x, int y, int w, int h) {
  flush();
  inner_->setClip(x, y, w, h);
}

void RepeatedDraws::clearClip() {
  flush();
  inner_->clearClip();
}

void RepeatedDraws::beginRoom(const std::vector<SpriteId>& shown) {
  flush();
  inner_->beginRoom(shown);
}

void RepeatedDraws::rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) {
  flush();
  inner_->rect(x1, y1, x2, y2, c, alpha, outline);
}

void RepeatedDraws::text(double x, double y, const std::string& text, FontId font, Color c, double alpha,
                         HAlign h, VAlign v) {
  flush();
  inner_->text(x, y, text, font, c, alpha, h, v);
}

void RepeatedDraws::point(double x, double y, double size, Color c, double alpha) {
  flush();
  inner_->point(x, y, size, c, alpha);
}

void RepeatedDraws::disc(double x, double y, double radius, Color c, double alpha) {
  flush();
  inner_->disc(x, y, radius, c, alpha);
}

int RepeatedDraws::createSurface(int w, int h) {
  flush();
  return inner_->createSurface(w, h);
}

void RepeatedDraws::setTarget(int id) {
  flush();
  if (id < 0 || inner_->surfaceExists(id)) target_ = id < 0 ? -1 : id;  // no such surface: nothing changes
  inner_->setTarget(id);
}

void RepeatedDraws::clearSurface(int id, Color c, double alpha) {
  flush();
  inner_->clearSurface(id, c, alpha);
}

void RepeatedDraws::drawSurface(int id, double x, double y, double alpha) {
  flush();
  inner_->drawSurface(id, x, y, alpha);
}

void RepeatedDraws::freeSurface(int id) {
  flush();
  if (id == target_) target_ = -1;  // freeing the surface drawn into puts drawing back on the screen
  inner_->freeSurface(id);
}

bool RepeatedDraws::readTargetPixels(const PixelRect& r, std::vector<std::uint32_t>& out) {
  flush();
  return inner_->readTargetPixels(r, out);
}

}  // namespace sky
