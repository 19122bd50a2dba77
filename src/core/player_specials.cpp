// The player form's special (C) and beam (V): holds, firing, cancelling and
// the push-back presses of a beam clash.
#include "fight_rules.h"
#include "player_form.h"

namespace sky::core {

using namespace player_timer;

void PlayerForm::specialKeys() {
  const Input& in = world().input();
  if (in.pressed(key::C)) specialPressed();
  if (in.released(key::C)) specialReleased();
  if (in.pressed(key::V)) beamPressed();
  if (in.released(key::V)) beamReleased();
}

void PlayerForm::specialPressed() {
  if (thrown || death || ownBeamExists()) return;
  if (!clash) playOnce(world(), snd(def_.sounds.specialCharge));
  if (!special) {
    special = 1;
    hspeed = vspeed = 0;
    show(def_.sprites.specialHold1);
    setTimer(kSpecialPose, def_.specialPoseSteps);
  }
  if (clash) clashPush(def_.specials, def_.specialPush);
}

void PlayerForm::beamPressed() {
  if (thrown || death || ownSpecialExists()) return;
  if (!clash) playOnce(world(), snd(def_.sounds.beamCharge));
  if (!special) {
    special = 1;
    hspeed = vspeed = 0;
    show(def_.sprites.beamHold1);
    setTimer(kBeamPose, def_.beamPoseSteps);
  }
  if (clash) clashPush(def_.beams, def_.beamPush);
}

void PlayerForm::specialReleased() {
  if (!ownBeamExists()) {
    if (ge(maxPower, def_.specialCost) && ge(specialPower, def_.specialLevel) && special)
      fireSpecial();
    bool flies = shows(def_.sprites.specialFire) && (!def_.specialFlightNeedsSpecial || ownSpecialExists());
    if (!flies) special = 0;
    specialPower = 0;
  }
  world().audio().stop(snd(def_.sounds.specialCharge));
}

void PlayerForm::beamReleased() {
  if (!ownSpecialExists()) {
    if (ge(maxPower, def_.beamCost) && ge(specialPower, def_.beamLevel) && special) fireBeam();
    if (!shows(def_.sprites.beamFire)) special = 0;
    specialPower = 0;
  }
  world().audio().stop(snd(def_.sounds.beamCharge));
}

void PlayerForm::fireSpecial() {
  World& w = world();
  show(def_.sprites.specialFire);
  w.audio().stop(snd(def_.sounds.specialCharge));
  playOnce(w, snd(def_.sounds.specialFire));
  fireProjectile(def_.specials, def_.specialCost);
  playOnce(w, snd(def_.sounds.specialFire));
  specialPower = 0;
}

void PlayerForm::fireBeam() {
  World& w = world();
  show(def_.sprites.beamFire);
  w.audio().stop(snd(def_.sounds.beamCharge));
  playOnce(w, snd(def_.sounds.beam));
  fireProjectile(def_.beams, def_.beamCost);
  playOnce(w, snd(def_.sounds.ki));
  specialPower = 0;
}

// Creates the right- or left-hand projectile toward the opponent, pays its
// cost and sets its speed (the left one mirrored).
void PlayerForm::fireProjectile(const ObjectPair& pair, double cost) {
  World& w = world();
  Fighter* o = opponent();
  bool right = o && toRight(*this, *o);
  xscale = right ? 1 : -1;
  Ref<> p = right ? w.create(pair.right, x + def_.projectileRightX, y)
                  : w.create(pair.left, x + def_.projectileLeftX, y);
  b = p.id();
  if (!right) p.with([](Instance& i) { i.xscale = -1; });
  maxPower -= cost;
  p.with([&](Instance& i) { i.hspeed = right ? def_.projectileSpeed : -def_.projectileSpeed; });
}

// A press during a clash pushes the locked pair toward the opponent.
void PlayerForm::clashPush(const ObjectPair& mine, double distance) {
  Fighter* o = opponent();
  if (!o || eq(o->x, x)) return;
  World& w = world();
  if (gt(o->x, x)) {
    nudgeAll(w, def_.opponent.beam.left, distance);
    nudgeAll(w, mine.right, distance);
  } else {
    nudgeAll(w, def_.opponent.beam.right, -distance);
    nudgeAll(w, mine.left, -distance);
  }
}

}  // namespace sky::core
