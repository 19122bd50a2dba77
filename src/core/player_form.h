#pragma once
// The player form: the fighter the player steers. Every step it runs the
// state script its `state` names, roots itself while a special or beam is
// held or flies, places the fight camera, keeps itself in the arena, ends
// the fight when a health has run out, and opens the pause overlay or leaves
// the fight on their keys. A stage's form is this with its definition.
#include "damage_table.h"
#include "fighter.h"
#include "player_form_def.h"

namespace sky::core {

class PlayerForm : public Fighter, public HitVictim {
 public:
  explicit PlayerForm(const PlayerFormDef& def, const DamageTable& hits);

  // Fighter record.
  int special = 0, clash = 0, thrown = 0, charge = 0, death = 0;
  int canAttack = 0, waitAttack = 0, canShoot = 1, attack = 1;
  double shake = 0;
  int b = 1;  // id of the projectile created last

  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onKeyHeld(int code) override;
  void onKeyPress(int code) override;
  void onCollision(Instance& other) override;
  void onDrawHud() override;
  void describe(VarList& v) const override;

  const PlayerFormDef& def() const { return def_; }
  bool in(PlayerState s) const { return state == def_.states[s]; }
  void enter(PlayerState s) { state = def_.states[s]; }
  bool free() const { return !special && !thrown && !clash && !death; }
  Fighter* opponent() const;
  bool ownSpecialExists() const;
  bool ownBeamExists() const;
  // Creates the result banner unless one exists.
  void createResultBanner(double y);
  void onLethalHit(bool enterDead) override;

 protected:
  // State scripts; a stage overrides one where its form differs.
  virtual void runState();
  virtual void entranceState();
  virtual void normalState();
  virtual void chargeState();
  virtual void kiState();
  virtual void comboState(PlayerState s);
  virtual void damageState();
  virtual void damage1State();
  virtual void deadState();
  // The exit-key handler: the held key in most stages.
  virtual bool exitsOnHold() const { return true; }

 private:
  bool movement();
  bool startingPresses();
  void specialKeys();
  // The special (C) and the beam (V): one routine over what sets them apart.
  struct ChargedAttack {
    const ObjectPair& own;
    bool (PlayerForm::*blockedBy)() const;  // the other kind is flying
    const char* chargeSound;
    const char* holdPose;
    const char* firePose;
    int poseTimer;
    int poseSteps;
    double cost, level, push;
    bool flightNeedsOwn;  // a release keeps the flight only while an own projectile exists
    void (PlayerForm::*fire)();
  };
  ChargedAttack specialAttack() const;
  ChargedAttack beamAttack() const;
  void holdPressed(const ChargedAttack& a);
  void holdReleased(const ChargedAttack& a);
  void fireSpecial();
  void fireBeam();
  void fireProjectile(const ObjectPair& pair, const FirePoint& from, double cost);
  void clashPush(const ObjectPair& mine, double distance);
  void growCharge();
  void placeCamera();
  void clampToArena();
  void checkOpponentHealth();
  void leaveForMenu();
  void pushAway(double distance);

  const PlayerFormDef& def_;
  const DamageTable& hits_;
};

}  // namespace sky::core
