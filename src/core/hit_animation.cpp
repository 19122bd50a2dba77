#include "hit_animation.h"

#include "engine/compare.h"

namespace sky::core {

void HitAnimation::onStep() {
  frameSpeed = def_.frameSpeed;
  if (ge(frame, frameCount() - 1)) destroy();
}

}  // namespace sky::core
