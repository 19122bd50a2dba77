/*
 * Looks for a repeating run in the sprite draws and drops whole repetitions that no longer change
 * the target. sprite passes draws on while remember searches for a period; startRun then takes a
 * snapshot of the pixels, and repetitionDone compares it with a new one after each repetition.
 * Once they match, draws that fit the run are held, then dropped when the repetition is complete.
 * A draw that does not fit goes through flush, which makes the held ones first and so keeps their
 * order.
 */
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
  // At any turn the picture stays within the distance of its farthest corner, so reaches of 30 and
  // 40 both become 50.
  if (std::fmod(d.angle, kFullTurn) != 0) rx = ry = std::hypot(rx, ry);  // turned about the origin
  const int left = pixelFloor(px - rx - kReachMargin), top = pixelFloor(py - ry - kReachMargin);
  return PixelRect{left, top, pixelCeil(px + rx + kReachMargin) - left, pixelCeil(py + ry + kReachMargin) - top};
}

void RepeatedDraws::setInner(Canvas& inner) {
  // Held draws belong to the old canvas, so they are made before it is replaced.
  flush();
  CanvasFilter::setInner(inner);
}

void RepeatedDraws::setActive(bool on) {
  flush();
  active_ = on;
}

// --- sprites ---------------------------------------------------------------------

void RepeatedDraws::sprite(const SpriteDraw& d) {
  // A sprite number outside the table has no size to work out a reach from, so its draw ends the
  // run and is passed on unwatched.
  if (!watching() || d.sprite < 0 || d.sprite >= assets_.spriteCount()) {
    flush();
    inner().sprite(d);
    return;
  }
  if (run_) {
    Run& r = *run_;
    if (inner().drawsAlike(d, r.period[r.next])) {
      if (r.settled)
        held_.push_back(d);
      else
        inner().sprite(d);
      if (++r.next == r.period.size()) repetitionDone();
      return;
    }
    flush();
  }
  // Drawn before it is remembered, because startRun may read the pixels back at once and they must
  // include this draw.
  inner().sprite(d);
  remember(d);
}

void RepeatedDraws::remember(const SpriteDraw& d) {
  recent_.push_back(d);
  if (recent_.size() > 2 * kLongestPeriod) recent_.erase(recent_.begin());
  // The shortest period wins. For A B A B, period 1 compares B with A and fails, then period 2
  // matches.
  for (std::size_t p = 1; p <= kLongestPeriod && 2 * p <= recent_.size(); ++p)
    if (std::equal(recent_.end() - p, recent_.end(), recent_.end() - 2 * p,
                   [this](const SpriteDraw& a, const SpriteDraw& b) { return inner().drawsAlike(a, b); })) {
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
  // The history restarts here even if the pixels cannot be read; draws are then passed on as
  // before.
  recent_.clear();
  if (inner().readTargetPixels(r.reach, r.pixels)) run_ = std::move(r);
}

void RepeatedDraws::repetitionDone() {
  Run& r = *run_;
  r.next = 0;
  if (r.settled) {
    // The full repetition would have left the pixels as they are, so its draws are counted and
    // forgotten.
    dropped_ += static_cast<long>(held_.size());
    held_.clear();
    return;
  }
  if (!inner().readTargetPixels(r.reach, readBack_)) {
    // Nothing is held at this point, since draws are held only in a settled run.
    run_.reset();
    return;
  }
  // Unchanged by a whole repetition: the pixels are where every later one leaves them.
  r.settled = readBack_ == r.pixels;
  std::swap(r.pixels, readBack_);
}

void RepeatedDraws::drawHeld() {
  for (const SpriteDraw& d : held_) inner().sprite(d);
  held_.clear();
}

void RepeatedDraws::flush() {
  drawHeld();
  run_.reset();
  recent_.clear();
}

// --- the frame ----------------------------------------------------------------------

void RepeatedDraws::beginFrame(int hudWidth, int hudHeight, Color backdrop) {
  CanvasFilter::beginFrame(hudWidth, hudHeight, backdrop);
  inFrame_ = true;
  targetScreen();
}

void RepeatedDraws::endFrame() {
  CanvasFilter::endFrame();
  inFrame_ = false;
}

void RepeatedDraws::setTransform(const Transform& t) {
  CanvasFilter::setTransform(t);
  // Kept for startRun, which needs the transform in force to work out the reach.
  transform_ = t;
}

}  // namespace sky
