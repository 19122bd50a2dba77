#pragma once
// Projectiles and their trails: the player's specials and beams, the
// opponents' beams, the trail segments that draw a beam's body, energy
// blasts, hitboxes and walls.
#include <vector>

#include "engine/world.h"

namespace sky::core {

class Fighter;
class PlayerForm;

// A special or beam of a player form.
struct PlayerProjectileDef {
  std::vector<ObjectId> owners;   // the first of these that exists acts as owner
  ObjectId trail = kNoObject;       // kNoObject: it leaves no trail
  std::vector<ObjectId> locksWith;  // opponent beams that stop it in a clash
  std::vector<ObjectId> endsOn;     // opponents and walls that end it
  const char* clashSound = nullptr; // played while it exists, when silent
};

class PlayerProjectile : public Instance {
 public:
  explicit PlayerProjectile(const PlayerProjectileDef& def) : def_(def) {}
  void onStep() override;
  void onCollision(Instance& other) override;
  void onDraw() override { drawSelf(); }
  PlayerForm* owner() const;
  // Destroys it and every segment of its trail.
  void end();

 private:
  const PlayerProjectileDef& def_;
};

// An opponent's beam: it lives while its owner shows its fire sprite.
struct OpponentBeamDef {
  ObjectId owner = kNoObject;
  const char* fireSprite = nullptr;
  ObjectId trail = kNoObject;
  std::vector<ObjectId> locksWith;  // the player's specials and beams
  std::vector<ObjectId> endsOn;     // player forms and walls
  int clashState = 14, moveState = 2;
  double trailX = 0;  // where it lays its trail, from its own x
  bool fadeReturnsToMove = false;  // ending as its owner leaves the fire sprite puts the owner in Move
};

class OpponentBeam : public Instance {
 public:
  explicit OpponentBeam(const OpponentBeamDef& def) : def_(def) {}
  void onStep() override;
  void onCollision(Instance& other) override;
  void onDraw() override { drawSelf(); }
  Fighter* owner() const;
  void end();

 private:
  const OpponentBeamDef& def_;
};

// A segment of a beam's body, laid one per step. It goes once its
// projectile has been pushed back behind it.
struct TrailDef {
  ObjectId projectile = kNoObject;
  bool rightward = true;
};

class TrailSegment : public Instance {
 public:
  explicit TrailSegment(const TrailDef& def) : def_(def) {}
  void onStep() override;
  void onDraw() override { drawSelf(); }

 private:
  const TrailDef& def_;
};

// An energy blast: it flies on until something it touches destroys it (or
// its own list names what destroys it). Once wholly outside the room it can
// touch nothing any more and is removed.
struct EnergyBlastDef {
  std::vector<ObjectId> destroyedBy;
};

class EnergyBlast : public Instance {
 public:
  explicit EnergyBlast(const EnergyBlastDef& def) : def_(def) {}
  void onStep() override;
  void onCollision(Instance& other) override;
  void onDraw() override { drawSelf(); }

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
