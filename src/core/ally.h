#pragma once
// The ally: the computer fighter beside the player form. Every step it runs
// the state script its `state` names, and nothing else: it is not clamped to
// the arena, has no health test and no HUD bar. A stage's ally is this with
// its cast (which names its definition) and its hit rows; a stage whose ally
// differs overrides a state script or a building block in its own file:
//
//   using Dakro2 = Defined<Ally, kCast, kDakro2Hits>;
#include <vector>

#include "cast.h"
#include "damage_table.h"
#include "fighter.h"

namespace sky::core {

class PlayerForm;

class Ally : public Fighter {
 public:
  Ally(const Cast& cast, const DamageTable& hits);

  int dir = 0;  // the opponent's side, set by the chase

  void onCreate() override;
  void onStep() override { runState(); }
  void onTimer(int index) override;
  void onCollision(Instance& other) override;
  void describe(VarList& v) const override;
  std::vector<ObjectId> collisionPartners() const override { return hits_.touched(); }

  const AllyDef& def() const { return def_; }
  bool in(AllyState s) const { return state == def_.states[s]; }
  void enter(AllyState s) { state = def_.states[s]; }
  // The fighters of its cast (nullptr for one that is not in the room).
  PlayerForm* player() const;
  Fighter* opponent() const;

 protected:
  virtual void runState();
  // State scripts; a stage overrides one where its ally differs.
  virtual void entranceState();
  virtual void moveState();
  virtual void attackState();
  virtual void defendState();
  virtual void damageState();
  virtual void damage1State();

  // Building blocks of the scripts.
  // Move while the player form's special is 1: it stands behind the form.
  virtual void escort(const PlayerForm& form);
  // Move otherwise: at the opponent, and into Attack once in reach.
  virtual void chase(const Fighter& opponent);
  // A punch lands in each step in which its combo passes one of the hit
  // frames: once a pass for each, from whatever fraction the frame carries.
  void punchOnHitFrames();
  // The drift of the damage states away from the opponent, unless a wall is behind.
  virtual void pushAway(double distance);

 private:
  const Cast& cast_;
  const AllyDef& def_;
  const DamageTable& hits_;
};

}  // namespace sky::core
