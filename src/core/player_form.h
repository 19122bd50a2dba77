#pragma once
// The player form: the fighter the player steers. Every step it runs the
// state script its `state` names, roots itself while a special or beam is
// held or flies, places the fight camera, keeps itself in the arena, ends
// the fight when a health has run out, and opens the pause overlay or leaves
// the fight on their keys. A stage's form is this with its cast and hit
// rows; a stage whose form differs overrides a state script or a building
// block in its own file.
#include <vector>

#include "cast.h"
#include "damage_table.h"
#include "fighter.h"

namespace sky::core {

class PlayerForm : public Fighter {
 public:
  PlayerForm(const Cast& cast, const DamageTable& hits);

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
  std::vector<ObjectId> collisionPartners() const override { return hits_.touched(); }

  const PlayerFormDef& def() const { return def_; }
  const Cast& cast() const { return cast_; }
  bool in(PlayerState s) const { return state == def_.states[s]; }
  void enter(PlayerState s) { state = def_.states[s]; }
  bool free() const { return !special && !thrown && !clash && !death; }
  // The fighter it faces, aims at and pushes a clash toward: the cast's opponent.
  virtual Fighter* opponent() const;
  bool ownSpecialExists() const;
  bool ownBeamExists() const;
  // Creates the result banner unless one exists.
  void createResultBanner(double y);

  bool guarding() const override { return shows(def_.sprites.guard); }
  bool charging() const override { return charge != 0; }
  void onLethalHit(bool enterDead) override;
  void thrownBack() override;
  void struckByBeam() override;
  void knockedAside(double dx) override;
  void fallDefeated() override { enter(PlayerState::Dead); }
  void armDefeatAdvert() override;
  void keepCreated(int id) override { b = id; }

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
  // The Dodge state, for the forms that have one: their own file writes it.
  virtual void dodgeState() {}

  // Building blocks of the scripts.
  virtual void standIdle();         // Normal with no flag set: still, in the idle pose
  virtual void movement();          // the held A, D, W and S of Normal
  virtual void guardKey();          // the held J of Normal
  virtual bool startingPresses();   // H, F, G and X from Normal; true once one has changed the state
  virtual void specialKeys();       // the C and V keys
  virtual void fireBlast(bool right);
  virtual void pushAway(double distance);  // the drift of the damage states, unless a wall is behind
  virtual void clampToArena();
  // Whether the Charge state's cloud is already there, by the definition's test.
  bool chargeCloudRunning() const;
  // The opponent's two bars beside its own on the HUD layer.
  virtual void drawOpponentBars();
  // The exit key acts while held (most stages) or on its press, by the definition.
  bool exitsOnHold() const { return def_.exitKey == ExitKey::Held; }

 private:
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
  void faceOpponent();
  void fireSpecial();
  void fireBeam();
  void fireProjectile(const ObjectPair& pair, const FirePoint& from, double cost);
  int advanceAttackCycle();
  void clashPush(const ObjectPair& mine, double distance);
  void growCharge();
  void placeCamera();
  void checkOpponentHealth();
  void leaveForMenu();

  const Cast& cast_;
  const PlayerFormDef& def_;
  const DamageTable& hits_;
};

}  // namespace sky::core
