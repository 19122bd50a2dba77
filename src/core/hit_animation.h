#pragma once
// A hit animation: a picture shown where a blow strikes, played once at its
// own frame speed and then removed.
#include "engine/world.h"

namespace sky::core {

struct HitAnimationDef {
  double frameSpeed = 1.0 / 6;
};

class HitAnimation : public Instance {
 public:
  explicit HitAnimation(const HitAnimationDef& def) : def_(def) {}
  void onStep() override;
  void onDraw() override { drawSelf(); }

 private:
  const HitAnimationDef& def_;
};

}  // namespace sky::core
