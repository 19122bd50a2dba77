#pragma once
// The computer opponent: a state machine that walks up to the player form
// and attacks in combos, fires volleys of energy blasts from middle
// distance, charges, charges and fires a beam, teleports next to a far-away
// player form, reels from hits and falls when defeated.
#include "damage_table.h"
#include "fighter.h"
#include "opponent_def.h"

namespace sky::core {

class Opponent : public Fighter, public HitVictim {
 public:
  Opponent(const OpponentDef& def, const DamageTable& hits);

  int b = 1;    // id of the projectile created last
  int dir = 0;  // sign of the player form's x minus its own

  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onCollision(Instance& other) override;
  void onDrawHud() override;
  void describe(VarList& v) const override;
  void onLethalHit(bool) override {}

  const OpponentDef& def() const { return def_; }
  Fighter* player() const;
  // The blow a player hitbox lands, by what the player form shows.
  void takeBlow();

 protected:
  virtual void runState();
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
  double gapToPlayer() const;

 private:
  void fireBlast(bool right);
  void clampToArena();
  void knockBack(Fighter& p);

  const OpponentDef& def_;
  const DamageTable& hits_;
};

}  // namespace sky::core
