/*
 * Runs the projectiles of both sides, whose lives are tied to their owners. On each step a beam
 * lays a trail segment and looks its owner up afresh: a player's projectile ends when `special` is
 * cleared, an opponent's when the fire sprite is no longer shown. On contact, the lock list stops
 * the beam and puts the owner in a clash, while the end list destroys beam and trail and releases
 * the owner. Energy blasts have no trail and can carry their shooter's cool-down.
 */
#include "projectiles.h"

#include <algorithm>

#include "fight_rules.h"
#include "fighter.h"
#include "opponent.h"
#include "player_form.h"

namespace sky::core {

namespace {
bool listed(const std::vector<ObjectId>& list, ObjectId o) {
  return std::find(list.begin(), list.end(), o) != list.end();
}

std::vector<ObjectId> joined(const std::vector<ObjectId>& a, const std::vector<ObjectId>& b) {
  std::vector<ObjectId> out = a;
  out.insert(out.end(), b.begin(), b.end());
  return out;
}
}  // namespace

// --- player specials and beams ------------------------------------------------------

PlayerForm* PlayerProjectile::owner() const {
  for (ObjectId o : def_.owners)
    if (Instance* i = world().first(o)) return static_cast<PlayerForm*>(i);
  return nullptr;
}

ObjectId PlayerProjectile::trail() const {
  return side_ == Side::Right ? def_.rightTrail.index : def_.leftTrail.index;
}

const std::vector<ObjectId>& PlayerProjectile::locks() const {
  return side_ == Side::Right ? def_.rightLocks : def_.leftLocks;
}

std::vector<ObjectId> PlayerProjectile::collisionPartners() const { return joined(locks(), def_.endsOn); }

void PlayerProjectile::end() {
  // Clears by object, not by instance, so every segment of this trail object in the room goes.
  world().destroyAll(trail());
  destroy();
}

void PlayerProjectile::onStep() {
  World& w = world();
  // Laid before the owner is checked, so that end() below also removes this step's segment.
  if (trail() != kNoObject) w.create(trail(), x, y + def_.trailY);
  PlayerForm* p = owner();
  // It never outlives `special`, and takes its clash with it: a form whose
  // hold a release or a blow has ended while it lay locked is not left
  // locked once it is gone.
  if (p && !p->special) {
    end();
    p->clash = 0;
  }
  if (def_.clashSound) playIfSilent(w, w.assets().sound(def_.clashSound));
}

void PlayerProjectile::onCollision(Instance& other) {
  PlayerForm* p = owner();
  // Locks are tested first: an object in both lists would clash and not end the projectile.
  if (listed(locks(), other.object())) {
    hspeed = 0;
    if (p && p->special) p->clash = 1;  // never undoes a hit that cleared both this step
  } else if (listed(def_.endsOn, other.object())) {
    end();
    if (p) {
      p->special = 0;
      p->specialPower = 0;
      p->clash = 0;
    }
  }
}

// --- opponent beams ---------------------------------------------------------------------

std::pair<Fighter*, const OpponentDef*> BeamOwner::find(const World& w) const {
  if (def_) {
    Instance* i = w.first(def_->self);
    return {static_cast<Fighter*>(i), i ? def_ : nullptr};
  }
  // Named by object alone, the owner must be an Opponent in the room to supply its definition;
  // anything else counts as absent.
  auto* o = dynamic_cast<Opponent*>(w.first(self_));
  if (!o) return {nullptr, nullptr};
  return {o, &o->def()};
}

OpponentBeam::Owner OpponentBeam::owner() const {
  for (const BeamOwner& b : def_.owners) {
    auto [fighter, def] = b.find(world());
    if (fighter) return {fighter, def};
  }
  return {};
}

ObjectId OpponentBeam::trail() const {
  return side_ == Side::Right ? def_.rightTrail.index : def_.leftTrail.index;
}

const std::vector<ObjectId>& OpponentBeam::locks() const {
  return side_ == Side::Right ? def_.rightLocks : def_.leftLocks;
}

std::vector<ObjectId> OpponentBeam::collisionPartners() const { return joined(locks(), def_.endsOn); }

void OpponentBeam::end() {
  world().destroyAll(trail());
  destroy();
}

void OpponentBeam::onStep() {
  double trailX = side_ == Side::Left ? def_.leftTrailX : 0;
  if (trail() != kNoObject) world().create(trail(), x + trailX, y);
  Owner o = owner();
  // With no owner in the room the beam simply flies on.
  if (!o.fighter || o.fighter->shows(o.def->sprites.fire)) return;
  end();
  if (def_.fade == BeamFade::OwnerToMove) o.fighter->state = o.def->states.move;
}

void OpponentBeam::onCollision(Instance& other) {
  Owner o = owner();
  if (listed(locks(), other.object())) {
    hspeed = 0;
    // onStep keeps testing the fire sprite during a clash, so the clash state has to go on showing
    // it for the beam to last.
    if (o.fighter) o.fighter->state = o.def->states.clash;
  } else if (listed(def_.endsOn, other.object())) {
    end();
    if (o.fighter) o.fighter->state = o.def->states.move;
  }
}

// --- trails, blasts --------------------------------------------------------------------

void TrailSegment::onStep() {
  Instance* p = world().first(def_.projectile);
  // A segment does not go merely because its projectile is missing; end() clears the trail.
  if (!p) return;
  // A rightward segment at x 300 stays while its projectile is at 300 or beyond and goes when that
  // is pushed back to 290.
  if (def_.rightward ? lt(p->x, x) : gt(p->x, x)) destroy();
}

namespace {
constexpr int kCooldownTimer = 0;
}  // namespace

void EnergyBlast::onCreate() {
  if (def_.endsCooldown) setTimer(kCooldownTimer, def_.endsCooldown->steps);
}

void EnergyBlast::onStep() {
  Box b = bbox();
  World& w = world();
  bool outside = b.right < 0 || b.left > w.roomWidth() || b.bottom < 0 || b.top > w.roomHeight();
  // While the cool-down timer runs, the blast is kept even outside the room, since its onTimer is
  // what sets `canShoot` again.
  if (outside && timer(kCooldownTimer) < 0) destroy();
}

void EnergyBlast::onTimer(int index) {
  if (index != kCooldownTimer || !def_.endsCooldown) return;
  for (ObjectId o : def_.endsCooldown->owners)
    if (Instance* shooter = world().first(o)) {
      static_cast<PlayerForm*>(shooter)->canShoot = 1;
      return;
    }
}

void EnergyBlast::onCollision(Instance& other) {
  if (listed(def_.destroyedBy, other.object())) destroy();
}

}  // namespace sky::core
