/*
 * Reapplies its frame speed each step and destroys itself at the last frame.
 */
#include "hit_animation.h"

namespace sky::core {

void HitAnimation::onStep() {
  frameSpeed = def_.frameSpeed;
  if (atLastFrame()) destroy();
}

}  // namespace sky::core
