#pragma once
// The start banner: placed in the arena room showing its Ready picture at
// full opacity, it hides the touch-button pictures, fades the Ready picture
// out and then the Begin picture, and then lets the fight start: the
// pictures come back and the fighters of its cast leave their entrance
// states (the player form for Normal, the opponent and the ally for Move).
#include "cast.h"
#include "gui.h"

namespace sky::core {

class StartBanner : public HudPicture {
 public:
  explicit StartBanner(const Cast& cast) : cast_(cast) {}
  void onCreate() override;
  void onStep() override;

  static constexpr double kFadePerStep = 0.02;

 private:
  void startFight();
  void setState(ObjectId fighter, int state);

  const Cast& cast_;
};

}  // namespace sky::core
