#include "result_banner.h"

#include "engine/compare.h"
#include "fighter.h"

namespace sky::core {

namespace {
constexpr const char* kFightsReturnTo = "Menu3";
}  // namespace

void ResultBanner::onCreate() {
  if (healthRunOut(def_.playerForm)) sprite = world().assets().sprite(def_.lose);
  if (healthRunOut(def_.opponent)) sprite = world().assets().sprite(def_.win);
  alpha = 0;
  setTimer(kLeaveTimer, kShownSteps);
}

bool ResultBanner::healthRunOut(ObjectId fighter) const {
  auto* f = dynamic_cast<const Fighter*>(world().first(fighter));
  return f && le(f->vida, 0);
}

void ResultBanner::onStep() { alpha += kFadeInPerStep; }

void ResultBanner::onTimer(int index) {
  if (index != kLeaveTimer) return;
  world().adsShowInterstitial();
  world().gotoRoom(kFightsReturnTo);
}

}  // namespace sky::core
