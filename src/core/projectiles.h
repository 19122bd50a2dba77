#pragma once
// Projectiles and their trails: the player's specials and beams, the
// opponents' beams, the trail segments that draw a beam's body, energy
// blasts and hitboxes. Each comes as one object of a pair (the first flies
// right, the second left); a stage declares its pairs in its projectile
// table (projectile_table.h), and each object's collision list follows from
// what its definition names.
#include <optional>
#include <utility>
#include <vector>

#include "asset_names.h"
#include "engine/world.h"
#include "opponent_def.h"

namespace sky::core {

class Fighter;
class PlayerForm;

enum class Side { Right, Left };  // the way a projectile of a pair flies

// An object of a stage's projectile table: its name, index and sprite.
struct ProjectileObject {
  const char* name = nullptr;  // nullptr: there is none
  ObjectId index = kNoObject;
  const char* sprite = nullptr;
};

// A special or beam pair of a player form, with the trail segments each one
// lays (a pair without trail objects leaves no trail).
struct PlayerPairDef {
  ProjectileObject right, left, rightTrail, leftTrail;
  std::vector<ObjectId> owners;                // the first of these that exists acts as owner
  std::vector<ObjectId> rightLocks, leftLocks;  // opponent beams that stop each one in a clash
  std::vector<ObjectId> endsOn;                 // opponents and walls that end them
  const char* clashSound = asset::soundClash;   // played while one exists, when silent
  double trailY = 0;                            // where each lays its trail, from its own y
};

class PlayerProjectile : public Instance {
 public:
  PlayerProjectile(const PlayerPairDef& def, Side side) : def_(def), side_(side) {}
  void onStep() override;
  void onCollision(Instance& other) override;
  void onDraw() override { drawSelf(); }
  std::vector<ObjectId> collisionPartners() const override;
  PlayerForm* owner() const;
  // Destroys it and every segment of its trail.
  void end();

 private:
  ObjectId trail() const;
  const std::vector<ObjectId>& locks() const;

  const PlayerPairDef& def_;
  Side side_;
};

// What an opponent beam that ends because its owner left the fire sprite
// does to the owner.
enum class BeamFade { KeepsOwnerState, OwnerToMove };

// An owner of an opponent's beam pair, read through its definition: object,
// fire sprite, clash and move states. An earlier stage's beam that a later
// stage's opponent fires again names that opponent by its object alone; its
// definition is then the one the opponent in the room carries.
class BeamOwner {
 public:
  BeamOwner(const OpponentDef* def) : def_(def) {}  // NOLINT: a definition is an owner
  BeamOwner(ObjectId self) : self_(self) {}          // NOLINT: so is a later stage's object
  // The owner in the room and its definition ({nullptr, nullptr} when it is not there).
  std::pair<Fighter*, const OpponentDef*> find(const World& w) const;

 private:
  const OpponentDef* def_ = nullptr;
  ObjectId self_ = kNoObject;
};

// An opponent's beam pair: each lives while its owner shows its fire sprite.
// Its owners come in order (the first that exists acts).
struct OpponentBeamsDef {
  ProjectileObject right, left, rightTrail, leftTrail;
  std::vector<BeamOwner> owners;
  std::vector<ObjectId> rightLocks, leftLocks;  // the player's specials and beams that lock with each
  std::vector<ObjectId> endsOn;                 // player forms and walls
  double leftTrailX = 0;  // where the left one lays its trail, from its own x
  BeamFade fade = BeamFade::KeepsOwnerState;
};

class OpponentBeam : public Instance {
 public:
  OpponentBeam(const OpponentBeamsDef& def, Side side) : def_(def), side_(side) {}
  void onStep() override;
  void onCollision(Instance& other) override;
  void onDraw() override { drawSelf(); }
  std::vector<ObjectId> collisionPartners() const override;
  // The acting owner and its definition ({nullptr, nullptr} for none).
  struct Owner {
    Fighter* fighter = nullptr;
    const OpponentDef* def = nullptr;
  };
  Owner owner() const;
  void end();

 private:
  ObjectId trail() const;
  const std::vector<ObjectId>& locks() const;

  const OpponentBeamsDef& def_;
  Side side_;
};

// A segment of a beam's body, laid one per step. It goes once its
// projectile has been pushed back behind it.
struct TrailDef {
  ObjectId projectile = kNoObject;
  bool rightward = true;
};

class TrailSegment : public Instance {
 public:
  explicit TrailSegment(TrailDef def) : def_(def) {}
  void onStep() override;
  void onDraw() override { drawSelf(); }

 private:
  TrailDef def_;
};

// A blast that ends its shooter's energy-blast cool-down itself: `steps`
// steps after it is made, if it still exists then, the first of `owners`
// that exists (a player form) may shoot again.
struct ShotCooldown {
  std::vector<ObjectId> owners;
  int steps = 0;
};

// An energy blast: it flies on until something it touches destroys it (or
// its own list names what destroys it). Once wholly outside the room it can
// touch nothing any more and is removed, but not before it has ended its
// shooter's cool-down.
struct EnergyBlastDef {
  ProjectileObject object;
  std::vector<ObjectId> destroyedBy;
  std::optional<ShotCooldown> endsCooldown;  // none: the shooter's own timer ends it
};

class EnergyBlast : public Instance {
 public:
  explicit EnergyBlast(const EnergyBlastDef& def) : def_(def) {}
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onCollision(Instance& other) override;
  void onDraw() override { drawSelf(); }
  std::vector<ObjectId> collisionPartners() const override { return def_.destroyedBy; }

 private:
  const EnergyBlastDef& def_;
};

// A hitbox that destroys itself a number of steps after creation.
class TimedHitbox : public Instance {
 public:
  explicit TimedHitbox(int steps) : steps_(steps) {}
  void onCreate() override { setTimer(0, steps_); }
  void onTimer(int) override { destroy(); }

 private:
  int steps_;
};

}  // namespace sky::core
