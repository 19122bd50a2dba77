#pragma once
// The computer opponent: a state machine that walks up to its target (the
// player form) and attacks in combos, fires volleys of energy blasts from
// middle distance, charges, charges and fires a beam, teleports next to a
// far-away target, reels from hits and falls when defeated. A stage's
// opponent is this with its cast and hit rows; a stage whose opponent
// differs overrides a state script or a building block in its own file.
#include <vector>

#include "cast.h"
#include "damage_table.h"
#include "fighter.h"

namespace sky::core {

class Opponent : public Fighter {
 public:
  Opponent(const Cast& cast, const DamageTable& hits);

  int b = 1;    // id of the projectile created last
  int dir = 0;  // sign of the target's x minus its own

  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onCollision(Instance& other) override;
  void describe(VarList& v) const override;
  std::vector<ObjectId> collisionPartners() const override { return hits_.touched(); }

  const OpponentDef& def() const { return def_; }
  const Cast& cast() const { return cast_; }

  // The fighters of its cast (nullptr for one that is not in the room).
  Fighter* player() const;
  Fighter* ally() const;
  // The fighter its state scripts chase, strike, face, shoot at and teleport
  // beside: the cast's player form, unless a stage chooses otherwise here.
  virtual Fighter* target() const { return player(); }
  // Gap between the bounding boxes, and the side (1 right, -1 left, 0 the same x).
  double gapTo(const Fighter& f) const;
  int directionTo(const Fighter& f) const;

  bool stunned() const override { return state == def_.states.damage1; }
  bool showsLastBlow() const override { return shows(def_.sprites.combo[3]); }
  // The blow table, by what the striker shows.
  void takeBlow(Fighter* striker) override;

 protected:
  virtual void runState();
  // State scripts; a stage overrides one where its opponent differs.
  virtual void entranceState();
  virtual void moveState();
  virtual void comboState(int blow);
  virtual void damageState();
  virtual void damage1State();
  virtual void kiState();
  virtual void chargeState();
  virtual void weekState();
  virtual void specialState();
  virtual void special1State();
  virtual void clashState();
  virtual void teleportState();

  // Building blocks of the scripts.
  double gapToTarget() const;
  // Toward `f`: along the row when on its y, straight at it otherwise.
  virtual void chase(const Fighter& f);
  virtual void fireBlast(bool right);
  virtual void clampToArena();
  // The thrown-back step away from `from`, unless a wall stands at the probe point.
  virtual void knockBack(const Fighter& from);
  // Where that probe is measured from: its own x.
  virtual double knockbackProbeOrigin(const Fighter& /*from*/) const { return x; }
  // What the volley stops while it fires: all its motion.
  virtual void stopForVolley() { hspeed = vspeed = 0; }

 private:
  // The end of a hurt state: Week once its health has run out, by `rule`
  // (arming the advert timer of the fighter `t` it faces where the rule says so).
  void fallIfDefeated(LethalStun rule, Fighter* t);

  const Cast& cast_;
  const OpponentDef& def_;
  const DamageTable& hits_;
  std::vector<BlowRow> blows_;
};

}  // namespace sky::core
