// objValdricSpecial1 and objValdricSpecial2, and stage 2's projectiles as
// they act in stage 8: for objImrel2 and against objValdric.
#include "stage08_fight.h"

namespace sky::stage08_test {
namespace {

using Stage08Projectiles = Stage08;

// Pairs a beam with the side Valdric fires it from: at gap -600 it stands left of the form and
// uses objValdricSpecial1, at 600 it stands right and uses objValdricSpecial2.
struct SpriteCase {
  const char* beam;
  double gap;
};

TEST_F(Stage08Projectiles, ABeamEndsWhenValdricShowsAnotherSpriteLeavingItsState) {
  const SpriteCase cases[] = {{"objValdricSpecial1", -600}, {"objValdricSpecial2", 600}};
  for (const SpriteCase& c : cases) {
    Calvex t(c.gap);
    t.valdric().show("sCalvexSpecial3");
    // Spawned 400 px off the row both fighters share, so the beam touches neither of them and only
    // the sprite change can end it.
    t.spawn(c.beam, t.valdric().x, t.valdric().y - 400);
    t.h.step();
    EXPECT_EQ(t.h.count(c.beam), 1) << c.beam;
    t.valdric().show("sCalvexCharge");
    t.h.step();
    EXPECT_EQ(t.h.count(c.beam), 0) << c.beam;
    // The state was kIdle throughout, which shows that the beam goes by Valdric's sprite and not
    // by its state number.
    EXPECT_EQ(t.valdric().state, op::kIdle) << c.beam;
  }
}

TEST_F(Stage08Projectiles, ABeamLeavesNoTrail) {
  Calvex t(600);
  t.valdric().show("sCalvexSpecial3");
  t.spawn("objValdricSpecial2", t.valdric().x, t.valdric().y - 400, -35);
  t.h.step(3);
  // Checked before the auras, because a beam that had already ended would leave no trail either.
  EXPECT_EQ(t.h.count("objValdricSpecial2"), 1);
  EXPECT_EQ(t.h.count("objImrelAura1") + t.h.count("objImrelAura2"), 0);
  EXPECT_EQ(t.h.count("objVeskRhenAura1") + t.h.count("objVeskRhenAura2"), 0);
}

// One beam and projectile pairing. Which way each flies is told by its object, not its speed: the
// test gives both 35, yet objValdricSpecial2 still locks with objImrelGun1 and not with
// objImrelGun2.
struct LockCase {
  const char* beam;
  const char* projectile;
  bool locks;
};

TEST_F(Stage08Projectiles, ABeamLocksOnlyWithThePlayerProjectileFlyingTowardIt) {
  const LockCase cases[] = {
      {"objValdricSpecial2", "objImrelGun1", true},  {"objValdricSpecial2", "objBang", true},
      {"objValdricSpecial2", "objImrelGun2", false}, {"objValdricSpecial2", "objBang2", false},
      {"objValdricSpecial1", "objImrelGun2", true},  {"objValdricSpecial1", "objBang2", true},
      {"objValdricSpecial1", "objImrelGun1", false}, {"objValdricSpecial1", "objBang", false},
  };
  for (const LockCase& c : cases) {
    Calvex t(600);
    t.valdric().show("sCalvexSpecial3");
    t.valdric().state = op::kSpecial1;
    // Zero is what firing leaves behind, so the state starts as if its beam were already out.
    t.valdric().specialPower = 0;
    // The form's projectiles end once special is 0, so it must be held for the pair to meet at
    // all.
    t.form().special = 1;
    // Halfway between fighters 600 px apart and 400 px off their row, so the two projectiles
    // overlap each other but neither fighter.
    double x = t.form().x + 300, y = t.form().y - 400;
    Instance& beam = t.spawn(c.beam, x, y, 35);
    t.spawn(c.projectile, x, y, 35);
    t.h.step();
    std::string label = std::string(c.beam) + " / " + c.projectile;
    EXPECT_EQ(t.valdric().state, c.locks ? op::kClash : op::kSpecial1) << label;
    // A lock stops the beam dead. The starting speed of 35 makes that stop visible, since a beam
    // spawned at rest would read 0 either way.
    EXPECT_DOUBLE_EQ(beam.hspeed, c.locks ? 0 : 35) << label;
    if (c.locks) {
      EXPECT_EQ(t.form().clash, 1) << label;
    }
  }
}

TEST_F(Stage08Projectiles, ABeamThatReachesTheFormOrAWallEndsAndPutsValdricIntoMove) {
  for (bool wall : {false, true}) {
    Calvex t(600);
    t.valdric().show("sCalvexSpecial3");
    t.valdric().state = op::kSpecial1;
    t.valdric().specialPower = 0;
    if (wall) {
      t.spawn("objValdricSpecial1", 3960, 1000);
    } else {
      t.spawnOn("objValdricSpecial2", t.form());
    }
    t.h.step();
    // The sum covers both beam objects, so one check serves both runs and also shows that
    // kSpecial1 put out no new beam in this step.
    EXPECT_EQ(t.h.count("objValdricSpecial1") + t.h.count("objValdricSpecial2"), 0) << wall;
    EXPECT_EQ(t.valdric().state, op::kMove) << wall;
  }
}

TEST_F(Stage08Projectiles, ASpecialOrBeamThatReachesValdricEndsAndFreesTheForm) {
  for (const char* name : {"objBang", "objBang2", "objImrelGun1", "objImrelGun2"}) {
    Calvex t(600);
    // Held so that the projectile is still alive when it touches Valdric. The three fields start
    // nonzero so that each reset below can be seen.
    t.form().special = 1;
    t.form().clash = 1;
    t.form().specialPower = 40;
    t.spawnOn(name, t.valdric());
    t.h.step();
    EXPECT_EQ(t.h.count(name), 0) << name;
    EXPECT_EQ(t.form().special, 0) << name;
    EXPECT_EQ(t.form().clash, 0) << name;
    EXPECT_DOUBLE_EQ(t.form().specialPower, 0) << name;
  }
}

TEST_F(Stage08Projectiles, ASpecialOrBeamLivesWhileObjImrel2HoldsItsSpecial) {
  Calvex t(1500);
  t.form().special = 1;
  t.spawn("objImrelGun1", t.form().x + 200, t.form().y - 400);
  t.h.step(2);
  EXPECT_EQ(t.h.count("objImrelGun1"), 1);
  EXPECT_GE(t.h.count("objImrelAura1"), 1);
  t.form().special = 0;
  // One step without the held special is enough to remove both the projectile and the aura it
  // trailed.
  t.h.step();
  EXPECT_EQ(t.h.count("objImrelGun1"), 0);
  EXPECT_EQ(t.h.count("objImrelAura1"), 0);
}

// Says whether a blast ends on a beam. The pairing follows direction as the lock does:
// objImrelBullet1 ends on objValdricSpecial2, and objImrelBullet2 on objValdricSpecial1.
struct BlastCase {
  const char* blast;
  const char* beam;
  bool ends;
};

TEST_F(Stage08Projectiles, APlayerBlastEndsOnlyOnValdricsBeamFlyingTowardIt) {
  const BlastCase cases[] = {{"objImrelBullet1", "objValdricSpecial2", true},
                             {"objImrelBullet1", "objValdricSpecial1", false},
                             {"objImrelBullet2", "objValdricSpecial1", true},
                             {"objImrelBullet2", "objValdricSpecial2", false}};
  for (const BlastCase& c : cases) {
    Calvex t(1500);
    // Keeps the beam alive while Valdric stays in kIdle, since a beam ends when another sprite
    // shows.
    t.valdric().show("sCalvexSpecial3");
    double x = t.form().x + 500, y = t.form().y - 400;
    t.spawn(c.beam, x, y);
    t.spawn(c.blast, x, y);
    t.h.step();
    EXPECT_EQ(t.h.count(c.blast), c.ends ? 0 : 1) << c.blast << " / " << c.beam;
    // The beam outlives the blast in all four cases, so the meeting costs only the player's side.
    EXPECT_EQ(t.h.count(c.beam), 1) << c.blast << " / " << c.beam;
  }
}

TEST_F(Stage08Projectiles, VeskBulletEndsOnAnySpecialOrBeamOfTheForm) {
  for (const char* name : {"objBang", "objBang2", "objImrelGun1", "objImrelGun2"}) {
    Calvex t(1500);
    t.form().special = 1;
    double x = t.form().x + 500, y = t.form().y - 400;
    t.spawn(name, x, y);
    t.spawn("objVeskBullet", x, y);
    t.h.step();
    EXPECT_EQ(t.h.count("objVeskBullet"), 0) << name;
  }
}

}  // namespace
}  // namespace sky::stage08_test
