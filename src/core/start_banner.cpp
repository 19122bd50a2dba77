#include "start_banner.h"

#include "engine/compare.h"
#include "fighter.h"
#include "touch_controls.h"

namespace sky::core {

void StartBanner::onCreate() {
  for (ObjectId picture : kTouchPictures) world().deactivateObject(picture);
}

void StartBanner::onStep() {
  const Assets& assets = world().assets();
  const SpriteId ready = assets.sprite(def_.ready), begin = assets.sprite(def_.begin);
  if (sprite == ready) alpha -= kFadePerStep;
  if (sprite == ready && eq(alpha, 0)) {
    sprite = begin;
    alpha = 1;
  }
  if (sprite == begin) alpha -= kFadePerStep;
  if (sprite == begin && eq(alpha, 0)) startFight();
}

void StartBanner::startFight() {
  destroy();
  for (ObjectId picture : kTouchPictures) world().activateObject(picture);
  setState(def_.playerForm, def_.normalState);
  setState(def_.opponent, def_.opponentState);
  if (def_.ally != kNoObject) setState(def_.ally, def_.allyState);
}

void StartBanner::setState(ObjectId fighter, int state) {
  if (auto* f = dynamic_cast<Fighter*>(world().first(fighter))) f->state = state;
}

}  // namespace sky::core
