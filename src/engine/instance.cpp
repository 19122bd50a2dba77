/*
 * Works out an instance's motion, animation state and collision box from its plain fields. Only
 * hspeed and vspeed are stored; speed and direction are computed from them when asked. Sprite data
 * comes from the world's assets, so world_ must be set first.
 */
#include "instance.h"

#include <cmath>

#include "compare.h"
#include "world.h"

namespace sky {

double Instance::speed() const { return std::hypot(hspeed, vspeed); }

double Instance::direction() const {
  if (hspeed == 0 && vspeed == 0) return 0;
  // y grows downwards, so vspeed is negated. Falling with hspeed 0 and vspeed 3 gives -90,
  // returned as 270.
  double d = std::atan2(-vspeed, hspeed) * 180.0 / kPi;
  return d < 0 ? d + 360 : d;
}

void Instance::setMotion(double degrees, double s) {
  Heading h = heading(degrees);
  hspeed = h.dx * s;
  vspeed = h.dy * s;
}

// A stopped instance has no direction to keep, so this uses 0; likewise setDirection() at speed 0
// leaves it stopped.
void Instance::setSpeed(double s) { setMotion(direction(), s); }
void Instance::setDirection(double degrees) { setMotion(degrees, speed()); }

int Instance::frameCount() const {
  const Assets& a = world_->assets();
  return sprite >= 0 && sprite < a.spriteCount() ? a.spriteInfo(sprite).frames : 0;
}

bool Instance::atLastFrame() const { return ge(frame, frameCount() - 1); }

bool Instance::passedFrame(double n) const {
  // The frame is not the one the runtime left (a plain identity test): code has set it since.
  if (frame != lastAdvance_.to) return eq(frame, n);
  return lastAdvance_.passes(n);
}

void Instance::destroy() {
  destroyed_ = true;
  timers_.fill(0);
}

void Instance::drawSelf() {
  world_->drawSprite(sprite, frame, x, y, xscale, yscale, angle, blend, alpha);
}

Box Instance::bbox() const { return bboxAt(x, y); }

Box Instance::bboxAt(double atX, double atY) const {
  SpriteId m = mask != kNoSprite ? mask : (type_->mask != kNoSprite ? type_->mask : sprite);
  const Assets& a = world_->assets();
  if (m < 0 || m >= a.spriteCount()) return {};
  const SpriteInfo& s = a.spriteInfo(m);
  double l = atX + (s.mask.left - s.originX) * xscale;
  double r = atX + (s.mask.right - s.originX) * xscale;
  double t = atY + (s.mask.top - s.originY) * yscale;
  double b = atY + (s.mask.bottom - s.originY) * yscale;
  // A negative scale swaps the edges: mask 2 to 10, origin 8, xscale -1 at x 100 gives l 106 and r
  // 98.
  return Box{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

}  // namespace sky
