/*
 * Chooses its picture once, from the healths at creation, then fades in while a timer counts down
 * to the advert and the room change.
 */
#include "result_banner.h"

#include "asset_names.h"
#include "engine/compare.h"
#include "fighter.h"

namespace sky::core {

namespace {
constexpr const char* kFightsReturnTo = "Menu3";
}  // namespace

void ResultBanner::onCreate() {
  if (healthRunOut(cast_.form.self)) sprite = world().assets().sprite(asset::sLose);
  if (healthRunOut(cast_.opponent.self)) sprite = world().assets().sprite(asset::sWin);
  alpha = 0;
  setTimer(kLeaveTimer, kShownSteps);
}

bool ResultBanner::healthRunOut(ObjectId fighter) const {
  auto* f = dynamic_cast<const Fighter*>(world().first(fighter));
  // A fighter that is not in the room does not count as beaten.
  return f && le(f->vida, 0);
}

void ResultBanner::onStep() { alpha += kFadeInPerStep; }

void ResultBanner::onTimer(int index) {
  if (index != kLeaveTimer) return;
  world().adsShowInterstitial();
  world().gotoRoom(kFightsReturnTo);
}

}  // namespace sky::core
