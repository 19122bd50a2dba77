#pragma once
// The result banner: created by the player form once a health has run out.
// It shows the lose picture when the player form's health is at or below 0
// and then the win picture when the opponent's is (so a double knock-out
// shows the win), fades in, and five seconds later requests an interstitial
// advert and returns to Menu3. A stage's result banner is this with its
// definition.
#include "gui.h"

namespace sky::core {

struct ResultBannerDef {
  ObjectId playerForm = kNoObject;
  ObjectId opponent = kNoObject;
  const char* win = nullptr;
  const char* lose = nullptr;
};

class ResultBanner : public HudPicture {
 public:
  explicit ResultBanner(const ResultBannerDef& def) : def_(def) {}
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  const ResultBannerDef& def() const { return def_; }

  static constexpr double kFadeInPerStep = 0.2;
  static constexpr int kShownSteps = 5 * kRoomSpeed;
  static constexpr int kLeaveTimer = 0;

 private:
  bool healthRunOut(ObjectId fighter) const;

  const ResultBannerDef& def_;
};

}  // namespace sky::core
