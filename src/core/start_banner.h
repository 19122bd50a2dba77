#pragma once
// The start banner: placed in the arena room showing its Ready picture at
// full opacity, it hides the touch-button pictures, fades the Ready picture
// out and then the Begin picture, and then lets the fight start: the
// pictures come back and the fighters leave their entrance states. A stage's
// start banner is this with its definition.
#include "gui.h"

namespace sky::core {

struct StartBannerDef {
  ObjectId playerForm = kNoObject;
  int normalState = 0;  // the player form's Normal index
  ObjectId opponent = kNoObject;
  int opponentState = 2;  // the opponent's Move state
  ObjectId ally = kNoObject;  // stages with an ally only
  int allyState = 0;
  const char* ready = nullptr;  // the first picture
  const char* begin = nullptr;  // the second
};

class StartBanner : public HudPicture {
 public:
  explicit StartBanner(const StartBannerDef& def) : def_(def) {}
  void onCreate() override;
  void onStep() override;
  const StartBannerDef& def() const { return def_; }

  static constexpr double kFadePerStep = 0.02;

 private:
  void startFight();
  void setState(ObjectId fighter, int state);

  const StartBannerDef& def_;
};

}  // namespace sky::core
