/*
 * Fades out Ready and then Begin with the touch pictures deactivated, then destroys itself, brings
 * the pictures back and moves the fighters into their fighting states.
 */
#include "start_banner.h"

#include "asset_names.h"
#include "engine/compare.h"
#include "fighter.h"
#include "touch_controls.h"

namespace sky::core {

void StartBanner::onCreate() {
  for (ObjectId picture : kTouchPictures) world().deactivateObject(picture);
}

void StartBanner::onStep() {
  const Assets& assets = world().assets();
  const SpriteId ready = assets.sprite(asset::sReady), begin = assets.sprite(asset::sBegin);
  if (sprite == ready) alpha -= kFadePerStep;
  if (sprite == ready && eq(alpha, 0)) {
    sprite = begin;
    // Begin needs a full alpha to fade from; the next test already takes its first fade step in
    // this same run.
    alpha = 1;
  }
  if (sprite == begin) alpha -= kFadePerStep;
  if (sprite == begin && eq(alpha, 0)) startFight();
}

void StartBanner::startFight() {
  destroy();
  for (ObjectId picture : kTouchPictures) world().activateObject(picture);
  setState(cast_.form.self, cast_.form.states[PlayerState::Normal]);
  setState(cast_.opponent.self, cast_.opponent.states.move);
  if (cast_.ally) setState(cast_.ally->self, cast_.ally->states[AllyState::Move]);
}

void StartBanner::setState(ObjectId fighter, int state) {
  if (auto* f = dynamic_cast<Fighter*>(world().first(fighter))) f->state = state;
}

}  // namespace sky::core
