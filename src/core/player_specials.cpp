// The player form's special (C) and beam (V): holds, firing, cancelling and
// the push-back presses of a beam clash.
#include "fight_rules.h"
#include "player_form.h"

namespace sky::core {

using namespace player_timer;

namespace {
// Where the beams start (and the specials, unless the form names their own point).
FirePoint beamPoint(const PlayerFormDef& d) { return {d.projectileRightX, d.projectileLeftX, d.projectileY}; }
}  // namespace

void PlayerForm::specialKeys() {
  const Input& in = world().input();
  const ChargedAttack special = specialAttack(), beam = beamAttack();
  if (in.pressed(key::C)) holdPressed(special);
  if (in.released(key::C)) holdReleased(special);
  if (in.pressed(key::V)) holdPressed(beam);
  if (in.released(key::V)) holdReleased(beam);
}

PlayerForm::ChargedAttack PlayerForm::specialAttack() const {
  return {def_.specials, &PlayerForm::ownBeamExists, def_.sounds.specialCharge,
          def_.sprites.specialHold1, def_.sprites.specialFire, kSpecialPose, def_.specialPoseSteps,
          def_.specialCost, def_.specialLevel, def_.specialPush,
          def_.specialFlight == SpecialFlight::WhileFirePoseAndFlies, &PlayerForm::fireSpecial};
}

PlayerForm::ChargedAttack PlayerForm::beamAttack() const {
  return {def_.beams, &PlayerForm::ownSpecialExists, def_.sounds.beamCharge,
          def_.sprites.beamHold1, def_.sprites.beamFire, kBeamPose, def_.beamPoseSteps,
          def_.beamCost, def_.beamLevel, def_.beamPush, false, &PlayerForm::fireBeam};
}

// A press starts a hold (or pushes back in a clash), unless the other kind flies.
void PlayerForm::holdPressed(const ChargedAttack& a) {
  if (thrown || death || (this->*a.blockedBy)()) return;
  if (!clash) playOnce(world(), snd(a.chargeSound));
  if (!special) {
    special = 1;
    hspeed = vspeed = 0;
    show(a.holdPose);
    setTimer(a.poseTimer, a.poseSteps);
  }
  if (clash) clashPush(a.own, a.push);
}

// A release fires with enough energy and charge, and otherwise cancels the
// hold; a flying projectile keeps the form rooted while it shows the fire pose.
void PlayerForm::holdReleased(const ChargedAttack& a) {
  if (!(this->*a.blockedBy)()) {
    if (ge(maxPower, a.cost) && ge(specialPower, a.level) && special) (this->*a.fire)();
    bool flies = shows(a.firePose) &&
                 (!a.flightNeedsOwn || world().exists(a.own.right) || world().exists(a.own.left));
    if (!flies) special = 0;
    specialPower = 0;
  }
  world().audio().stop(snd(a.chargeSound));
}

void PlayerForm::fireSpecial() {
  World& w = world();
  show(def_.sprites.specialFire);
  w.audio().stop(snd(def_.sounds.specialCharge));
  playOnce(w, snd(def_.sounds.specialFire));
  fireProjectile(def_.specials, def_.specialFrom.value_or(beamPoint(def_)), def_.specialCost);
  playOnce(w, snd(def_.sounds.specialFire));
  specialPower = 0;
}

void PlayerForm::fireBeam() {
  World& w = world();
  show(def_.sprites.beamFire);
  w.audio().stop(snd(def_.sounds.beamCharge));
  playOnce(w, snd(def_.sounds.beam));
  fireProjectile(def_.beams, beamPoint(def_), def_.beamCost);
  playOnce(w, snd(def_.sounds.ki));
  specialPower = 0;
}

// Creates the right- or left-hand projectile toward the opponent at its fire
// point, pays its cost and sets its speed (the left one mirrored).
void PlayerForm::fireProjectile(const ObjectPair& pair, const FirePoint& from, double cost) {
  World& w = world();
  Fighter* o = opponent();
  bool right = o && toRight(*this, *o);
  xscale = right ? 1 : -1;
  Ref<> p = right ? w.create(pair.right, x + from.rightX, y + from.y)
                  : w.create(pair.left, x + from.leftX, y + from.y);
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
  const ObjectPair& theirs = cast_.opponent.beam;
  if (gt(o->x, x)) {
    nudgeAll(w, theirs.left, distance);
    nudgeAll(w, mine.right, distance);
  } else {
    nudgeAll(w, theirs.right, -distance);
    nudgeAll(w, mine.left, -distance);
  }
}

}  // namespace sky::core
