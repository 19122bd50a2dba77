#include "projectiles.h"

#include <algorithm>

#include "fight_rules.h"
#include "fighter.h"
#include "player_form.h"

namespace sky::core {

namespace {
bool listed(const std::vector<ObjectId>& list, ObjectId o) {
  return std::find(list.begin(), list.end(), o) != list.end();
}
}  // namespace

// --- player specials and beams ------------------------------------------------------

PlayerForm* PlayerProjectile::owner() const {
  for (ObjectId o : def_.owners)
    if (Instance* i = world().first(o)) return static_cast<PlayerForm*>(i);
  return nullptr;
}

void PlayerProjectile::end() {
  world().destroyAll(def_.trail);
  destroy();
}

void PlayerProjectile::onStep() {
  World& w = world();
  if (def_.trail != kNoObject) w.create(def_.trail, x, y);
  PlayerForm* p = owner();
  if (p && !p->special) end();
  if (def_.clashSound) playIfSilent(w, w.assets().sound(def_.clashSound));
}

void PlayerProjectile::onCollision(Instance& other) {
  PlayerForm* p = owner();
  if (listed(def_.locksWith, other.object())) {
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

Fighter* OpponentBeam::owner() const { return static_cast<Fighter*>(world().first(def_.owner)); }

void OpponentBeam::end() {
  world().destroyAll(def_.trail);
  destroy();
}

void OpponentBeam::onStep() {
  if (def_.trail != kNoObject) world().create(def_.trail, x + def_.trailX, y);
  Fighter* o = owner();
  if (!o || o->shows(def_.fireSprite)) return;
  end();
  if (def_.fadeReturnsToMove) o->state = def_.moveState;
}

void OpponentBeam::onCollision(Instance& other) {
  Fighter* o = owner();
  if (listed(def_.locksWith, other.object())) {
    hspeed = 0;
    if (o) o->state = def_.clashState;
  } else if (listed(def_.endsOn, other.object())) {
    end();
    if (o) o->state = def_.moveState;
  }
}

// --- trails, blasts --------------------------------------------------------------------

void TrailSegment::onStep() {
  Instance* p = world().first(def_.projectile);
  if (!p) return;
  if (def_.rightward ? lt(p->x, x) : gt(p->x, x)) destroy();
}

void EnergyBlast::onStep() {
  Box b = bbox();
  World& w = world();
  if (b.right < 0 || b.left > w.roomWidth() || b.bottom < 0 || b.top > w.roomHeight()) destroy();
}

void EnergyBlast::onCollision(Instance& other) {
  if (listed(def_.destroyedBy, other.object())) destroy();
}

}  // namespace sky::core
