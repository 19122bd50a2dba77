#pragma once
// The result banner: created by the player form once a health has run out.
// It shows the lose picture when the player form's health is at or below 0
// and then the win picture when the opponent's is (so a double knock-out
// shows the win), fades in, and five seconds later requests an interstitial
// advert and returns to Menu3.
#include "cast.h"
#include "gui.h"

namespace sky::core {

class ResultBanner : public HudPicture {
 public:
  explicit ResultBanner(const Cast& cast) : cast_(cast) {}
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;

  static constexpr double kFadeInPerStep = 0.2;
  static constexpr int kShownSteps = 5 * kRoomSpeed;
  static constexpr int kLeaveTimer = 0;

 private:
  bool healthRunOut(ObjectId fighter) const;

  const Cast& cast_;
};

}  // namespace sky::core
