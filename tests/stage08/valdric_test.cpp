// objValdric: where it differs from stage 1's opponent, and its hit handlers
// for stage 2's projectiles fired by objImrel2.
#include <cmath>

#include "engine/color.h"
#include "stage08_fight.h"

namespace sky::stage08_test {
namespace {

using Valdric = Stage08;

// Reads the opponent before the test takes a step, so these are the values it starts with, not
// ones the entrance has changed.
TEST_F(Valdric, IsCreatedWithTheStageOneValuesInItsEntrance) {
  core::Opponent& o = valdric();
  EXPECT_EQ(o.state, op::kEntrance);
  EXPECT_DOUBLE_EQ(o.vida, 100);
  EXPECT_DOUBLE_EQ(o.maxPower, 300);
  EXPECT_DOUBLE_EQ(o.specialPower, 0);
  EXPECT_EQ(o.b, 1);
  EXPECT_EQ(sprite(o), "sValdricEntrance");
  // The entrance jumps back to frame 12, so its sprite needs more frames than that for the loop to
  // have anywhere to run.
  EXPECT_GT(o.frameCount(), 12);
}

TEST_F(Valdric, TheEntranceJumpsBackToFrame12FromItsLastFrameFacingTheForm) {
  core::Opponent& o = valdric();
  bool jumped = false;
  // Stops at 98 steps, one short of the 99 the banner takes, so that every step checked belongs to
  // the entrance.
  for (int i = 0; i < kBannerSteps - 1; ++i) {
    double before = o.frame;
    h.step();
    // The frame otherwise only grows, by 0.4 a step, so a drop marks the jump back.
    if (o.frame < before) {
      jumped = true;
      EXPECT_GE(o.frame, 12) << "step " << i + 1;
      // A range rather than exactly 12, because a fraction of a frame may be left over or added in
      // the same step.
      EXPECT_LT(o.frame, 13) << "step " << i + 1;
    }
    EXPECT_DOUBLE_EQ(o.frameSpeed, 0.4);
    // The form stands to the left, so facing it means a scale of -1.
    EXPECT_DOUBLE_EQ(o.xscale, -1);
  }
  EXPECT_TRUE(jumped);
}

TEST_F(Valdric, OnTheFormsRowItClosesIn15PxPerStepShowingSCalvexMove) {
  for (double gap : {300.0, -300.0}) {
    Calvex t(gap);
    t.valdric().state = op::kMove;
    double x = t.valdric().x;
    t.h.step();
    // Speed points at the form: with Valdric 300 px to its right it is -15, with Valdric 300 px to
    // its left it is 15.
    EXPECT_DOUBLE_EQ(t.valdric().hspeed, gap > 0 ? -15 : 15) << gap;
    EXPECT_DOUBLE_EQ(t.valdric().x, x + (gap > 0 ? -15 : 15)) << gap;
    EXPECT_EQ(t.sprite(t.valdric()), "sCalvexMove") << gap;
  }
}

TEST_F(Valdric, OffTheRowItHomesIn15PxPerStep) {
  for (double dy : {-1.0, 1.0, 200.0}) {
    Calvex t(300);
    t.valdric().y = t.form().y + dy;
    t.valdric().state = op::kMove;
    t.h.step();
    // Off the row the speed is shared between both axes, so its length is checked: parts of 9 and
    // 12, for instance, make 15. The tolerance absorbs rounding in the square root.
    EXPECT_NEAR(std::hypot(t.valdric().hspeed, t.valdric().vspeed), 15, 1e-9) << dy;
  }
}

// Places both fighters by absolute x. dx is the shift expected after one step, 0 when the wall
// stops the throw.
struct ThrowCase {
  double playerX, valdricX;
  double dx;
  const char* label;
};

// The wall is probed 15 px from its own x, on the side away from the form.
TEST_F(Valdric, TheThrowBackIsSkippedWhenAWallCoversThePoint15PxFromItsOwnX) {
  const ThrowCase cases[] = {
      {1000, 70, 0, "form right, wall at its x - 15"},
      {1000, 85, -20, "form right, no wall 15 px behind it"},
      {3000, 3930, 0, "form left, wall at its x + 15"},
      {3000, 3900, 20, "form left, no wall 15 px behind it"},
      {3970, 3000, -20, "the form by a wall does not count"},
  };
  for (const ThrowCase& c : cases) {
    Calvex t;
    t.form().x = c.playerX;
    t.valdric().x = c.valdricX;
    t.valdric().state = op::kDamage;
    t.h.step();
    // The throw is 20 px but the probe only 15. From 85 the probed point is 70, which is clear, so
    // it lands on 65; from 70 the point is 55, which is wall, so it stays.
    EXPECT_DOUBLE_EQ(t.valdric().x - c.valdricX, c.dx) << c.label;
    // The damage sprite and the turn toward the form happen even when the wall cancels the shift.
    EXPECT_EQ(t.sprite(t.valdric()), "sCalvexDamage3") << c.label;
    EXPECT_DOUBLE_EQ(t.valdric().xscale, c.playerX > c.valdricX ? 1 : -1) << c.label;
  }
}

TEST_F(Valdric, AStunnedValdricAtZeroHealthEntersWeekAndArmsNoTimerOfTheForm) {
  Calvex t;
  t.valdric().state = op::kDamage1;
  // Health runs out while it is already stunned, so it is the stun state itself that has to notice
  // and lead to kWeek.
  t.valdric().vida = 0;
  t.h.step();
  EXPECT_EQ(t.valdric().state, op::kWeek);
  // The win must not touch the form: its timer 0 stays unarmed at -1 and its death stays 0.
  EXPECT_EQ(t.form().timer(0), -1);
  EXPECT_EQ(t.form().death, 0);
  Instance* end = t.h.first("objEnd8");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(t.sprite(*end), "sWin");
  t.h.step(5 * kRoomSpeed);
  EXPECT_TRUE(t.asked("Menu3"));
}

TEST_F(Valdric, TheVolleyKeepsTheHorizontalSpeedItEnteredWith) {
  Calvex t(1000);
  t.valdric().hspeed = -15;
  // A vertical speed is set as well, to show that entering the volley clears this one and leaves
  // the horizontal one alone.
  t.valdric().vspeed = 7;
  t.valdric().state = op::kKi;
  double x = t.valdric().x;
  t.h.step();
  EXPECT_DOUBLE_EQ(t.valdric().hspeed, -15);
  EXPECT_DOUBLE_EQ(t.valdric().vspeed, 0);
  EXPECT_DOUBLE_EQ(t.valdric().x, x - 15);
  EXPECT_EQ(t.sprite(t.valdric()), "sCalvexKi1");
  t.h.step(3);
  // Four steps in all since x was read, one above and three here, at 15 px each: 60 px.
  EXPECT_DOUBLE_EQ(t.valdric().x, x - 60);
}

TEST_F(Valdric, TheVolleyFiresVeskBulletsFor30EnergyEach) {
  Calvex t(1000);
  t.valdric().state = op::kKi;
  t.h.step(3);
  ASSERT_GE(t.h.count("objVeskBullet"), 1);
  Instance* blast = t.h.first("objVeskBullet");
  EXPECT_DOUBLE_EQ(blast->hspeed, -45);
  EXPECT_DOUBLE_EQ(blast->xscale, -1);
  // The number of shots in three steps is left open, so the cost is worked out from the bullets
  // present: one leaves 270, two leave 240. It also shows that no energy comes back meanwhile.
  EXPECT_DOUBLE_EQ(t.valdric().maxPower, 300 - 30 * t.h.count("objVeskBullet"));
}

TEST_F(Valdric, ClampsToTheArenaAtTheStartOfItsNextStep) {
  Calvex t;
  t.form().x = 3980;
  t.valdric().state = op::kTeleport;  // 50 px beside the form, past the arena's edge
  t.h.step();
  // 3980 + 50 = 4030, beyond the limit of 4000. The position stands for the rest of this step
  // because the clamp runs at the start of the next one.
  EXPECT_DOUBLE_EQ(t.valdric().x, 4030);
  EXPECT_EQ(t.valdric().state, op::kMove);
  // kMove would travel 15 px toward the form and blur the result; kIdle leaves the clamp as the
  // only thing that moves it.
  t.valdric().state = op::kIdle;
  t.h.step();
  EXPECT_DOUBLE_EQ(t.valdric().x, 4000);
}

TEST_F(Valdric, TheTeleportKeepsItsSprite) {
  Calvex t(2000);
  // A sprite from another action, so that any sprite the teleport set for itself would show up as
  // a change.
  t.valdric().show("sCalvexDamage2");
  t.valdric().state = op::kTeleport;
  // Drops earlier events, so the sound found below must come from the teleport step.
  t.h.clearEvents();
  t.h.step();
  EXPECT_EQ(t.sprite(t.valdric()), "sCalvexDamage2");
  EXPECT_DOUBLE_EQ(t.valdric().frameSpeed, 4.0 / 15);
  EXPECT_DOUBLE_EQ(t.valdric().y, t.form().y);
  EXPECT_TRUE(t.h.sawEvent("play soundTeleport2"));
}

TEST_F(Valdric, TheBeamChargeShowsSpecial1ThenSpecial2) {
  Calvex t(600);
  core::Opponent& o = t.valdric();
  o.state = op::kSpecial;
  t.h.step();
  EXPECT_EQ(t.sprite(o), "sCalvexSpecial1");
  // Power is set by hand to skip the steps of charging. 30 is enough for the second sprite, and 98
  // ends the charge and hands over to kSpecial1.
  o.specialPower = 30;
  t.h.step();
  EXPECT_EQ(t.sprite(o), "sCalvexSpecial2");
  o.specialPower = 98;
  t.h.step();
  EXPECT_EQ(o.state, op::kSpecial1);
}

// Expected beam for each side. With the form to the left, the beam starts 10 px to the right of
// Valdric's x and flies 35 px left within the same step, so dx is 10 - 35 = -25; the other side
// mirrors it.
struct FireCase {
  double gap;
  const char* beam;
  const char* other;
  double dx;  // from its x, after one step of flight
  double speed, xscale;
};

TEST_F(Valdric, TheBeamFireSendsItsBeamTowardTheForm) {
  const FireCase cases[] = {{600, "objValdricSpecial2", "objValdricSpecial1", 10 - 35, -35, -1},
                            {-600, "objValdricSpecial1", "objValdricSpecial2", -10 + 35, 35, 1}};
  for (const FireCase& c : cases) {
    Calvex t(c.gap);
    core::Opponent& o = t.valdric();
    o.state = op::kSpecial1;
    o.specialPower = 80;
    double x = o.x;
    t.h.step();
    Instance* beam = t.h.first(c.beam);
    ASSERT_NE(beam, nullptr) << c.beam;
    // Only the object for the form's side is made; the opposite beam must not appear with it.
    EXPECT_EQ(t.h.count(c.other), 0) << c.beam;
    EXPECT_DOUBLE_EQ(beam->hspeed, c.speed) << c.beam;
    EXPECT_DOUBLE_EQ(beam->xscale, c.xscale) << c.beam;
    EXPECT_DOUBLE_EQ(beam->x, x + c.dx) << c.beam;
    EXPECT_DOUBLE_EQ(beam->y, o.y) << c.beam;
    EXPECT_EQ(t.sprite(o), "sCalvexSpecial3") << c.beam;
    // Firing uses up all the power, here 80, and so leaves the state with nothing for a second
    // beam.
    EXPECT_DOUBLE_EQ(o.specialPower, 0) << c.beam;
  }
}

struct ClashCase {
  double gap;
  const char* special;  // nullptr: none
  const char* beam;
  const char* moved;
  double dx;
};

TEST_F(Valdric, InItsClashItCreepsItsBeamAndTheFormsOncomingProjectile1Px) {
  const ClashCase cases[] = {{600, nullptr, "objValdricSpecial2", "objImrelGun1", -1},
                             {600, "objBang", "objValdricSpecial2", "objBang", -1},
                             {-600, nullptr, "objValdricSpecial1", "objImrelGun2", 1},
                             {-600, "objBang2", "objValdricSpecial1", "objBang2", 1}};
  for (const ClashCase& c : cases) {
    Calvex t(c.gap);
    t.valdric().show("sCalvexSpecial3");
    t.valdric().state = op::kClash;
    // Holds the form's special so that its projectile survives the step and can be moved.
    t.form().special = 1;
    t.form().specialPower = 40;
    // Mirrors the layout for both gaps: the projectile lies 100 px and the beam 400 px from the
    // form, on Valdric's side, too far apart to touch.
    double side = c.gap > 0 ? 1 : -1;
    Instance& beam = t.spawn(c.beam, t.form().x + side * 400, t.form().y - 300);
    Instance& moved = t.spawn(c.moved, t.form().x + side * 100, t.form().y - 300);
    double bx = beam.x, mx = moved.x;
    t.h.step();
    // Beam and projectile creep the same way, toward the form: -1 px when Valdric is on the right,
    // 1 px when it is on the left.
    EXPECT_DOUBLE_EQ(beam.x - bx, c.dx) << c.moved;
    EXPECT_DOUBLE_EQ(moved.x - mx, c.dx) << c.moved;
    // The 40 set above is gone after one step, so the clash empties the form's power as well.
    EXPECT_DOUBLE_EQ(t.form().specialPower, 0) << c.moved;
  }
}

// --- hit handlers -------------------------------------------------------------------------

struct ProjectileHit {
  const char* touching;
  // Health left from 100: a beam costs 25 and leaves 75, a special costs 18 and leaves 82.
  double health;
  const char* gone;   // its own beam flying toward the projectile
  // Its beam that flies the same way as the projectile, which the hit must leave alone.
  const char* stays;
};

TEST_F(Valdric, ASpecialOrBeamThrowsItBackAndTakesItsOncomingBeam) {
  const ProjectileHit cases[] = {
      {"objImrelGun1", 75, "objValdricSpecial2", "objValdricSpecial1"},
      {"objImrelGun2", 75, "objValdricSpecial1", "objValdricSpecial2"},
      {"objBang", 82, "objValdricSpecial2", "objValdricSpecial1"},
      {"objBang2", 82, "objValdricSpecial1", "objValdricSpecial2"},
  };
  for (const ProjectileHit& c : cases) {
    Calvex t(600);
    core::Opponent& o = t.valdric();
    o.show("sCalvexSpecial3");
    t.form().special = 1;  // the form's projectile lives while its special is held
    // Both beams wait 500 px off, out of reach of the projectile, so the one that goes is removed
    // by the hit on Valdric and not by a collision of its own.
    t.spawn("objValdricSpecial1", o.x, o.y - 500);
    t.spawn("objValdricSpecial2", o.x, o.y - 500);
    t.spawnOn(c.touching, o);
    t.h.clearEvents();
    t.h.step();
    EXPECT_DOUBLE_EQ(o.vida, c.health) << c.touching;
    EXPECT_EQ(o.state, op::kDamage) << c.touching;
    // Timer 2 counts the stun, and a throw by one of these projectiles sets it to 30 steps.
    EXPECT_EQ(o.timer(2), 30) << c.touching;
    EXPECT_EQ(t.h.count(c.gone), 0) << c.touching;
    EXPECT_EQ(t.h.count(c.stays), 1) << c.touching;
    EXPECT_TRUE(t.h.sawEvent("play soundQoruExplotion")) << c.touching;
    const auto& bursts = t.h.world().particles().explosions();
    ASSERT_FALSE(bursts.empty()) << c.touching;
    EXPECT_DOUBLE_EQ(bursts.back().radius, 10 + 6 * 15) << c.touching;  // size 15
    EXPECT_EQ(bursts.back().color, kCyan) << c.touching;
  }
}

struct BlastHit {
  const char* blast;
  double dx;
};

TEST_F(Valdric, APlayerBlastCosts1HealthAndStunsItFor5Steps) {
  const BlastHit cases[] = {{"objImrelBullet1", 1.5}, {"objImrelBullet2", -1.5}};
  for (const BlastHit& c : cases) {
    Calvex t(600);
    core::Opponent& o = t.valdric();
    double x = o.x;
    t.spawnOn(c.blast, o);
    t.h.clearEvents();
    t.h.step();
    EXPECT_DOUBLE_EQ(o.vida, 99) << c.blast;  // stage 1's opponent loses 1.3
    EXPECT_EQ(o.state, op::kDamage1) << c.blast;
    EXPECT_EQ(t.sprite(o), "sCalvexDamage3") << c.blast;
    EXPECT_NEAR(o.x - x, c.dx, 1e-9) << c.blast;
    EXPECT_EQ(t.h.count(c.blast), 0) << c.blast;
    EXPECT_TRUE(t.h.sawEvent("play soundKiExplotion")) << c.blast;
    // Much shorter than the 30 steps after a special or beam, so a blast only interrupts Valdric
    // briefly.
    EXPECT_EQ(o.timer(2), 5) << c.blast;
  }
}

// The same blast would otherwise put it into kDamage1. During kSpecial1 the health is still lost
// but the state is kept, so blasts cannot break off the beam.
TEST_F(Valdric, APlayerBlastDuringTheBeamFireLeavesItFiring) {
  Calvex t(600);
  t.valdric().state = op::kSpecial1;
  t.spawnOn("objImrelBullet1", t.valdric());
  t.h.step();
  EXPECT_DOUBLE_EQ(t.valdric().vida, 99);
  EXPECT_EQ(t.valdric().state, op::kSpecial1);
}

TEST_F(Valdric, TouchingAWallPutsItIntoMove) {
  Calvex t(600);
  t.valdric().state = op::kCharge;
  // Close enough to the right wall to touch it, which overrides the kCharge state set above within
  // one step.
  t.valdric().x = 3950;
  t.h.step();
  EXPECT_EQ(t.valdric().state, op::kMove);
}

// What one blow should do for a given form sprite: the sprite Valdric takes, the state it enters
// and the stun left in timer 2.
struct BlowCase {
  const char* formShows;
  const char* valdricShows;  // nullptr: unchanged
  int state;
  int stun;
};

// The sprite alone decides the outcome. Of the sprites listed, only imrelLyrCombo2Ataque3 throws
// Valdric back, with kDamage and 15 steps; the others, even the idle one, stun it for 32.
TEST_F(Valdric, APlayerBlowActsByTheSpriteTheFormShows) {
  const BlowCase cases[] = {
      {"imrelLyrCombo1Ataque1", "sCalvexDamage1", op::kDamage1, 32},
      {"imrelLyrCombo2Ataque1", "sCalvexDamage1", op::kDamage1, 32},
      {"imrelLyrCombo1Ataque2", "sCalvexDamage2", op::kDamage1, 32},
      {"imrelLyrCombo2Ataque2", "sCalvexDamage2", op::kDamage1, 32},
      {"imrelLyrCombo1Ataque3", "sCalvexDamage3", op::kDamage1, 32},
      {"imrelLyrCombo1Ataque4", nullptr, op::kDamage1, 32},
      {"imrelLyrCombo2Ataque3", nullptr, op::kDamage, 15},
      {"imrelLyrIDLE", nullptr, op::kDamage1, 32},
  };
  for (const BlowCase& c : cases) {
    Calvex t(600);
    t.form().state = 0;  // no script of this form: its sprite stays as set
    t.form().show(c.formShows);
    core::Opponent& o = t.valdric();
    o.show("sCalvexMove");
    double energy = o.maxPower;
    // The hitbox is put straight onto Valdric, so the blow lands although the form stands 600 px
    // away.
    t.spawnOn("objHitbox", o);
    t.h.clearEvents();
    t.h.step();
    EXPECT_EQ(t.sprite(o), c.valdricShows ? c.valdricShows : "sCalvexMove") << c.formShows;
    EXPECT_EQ(o.state, c.state) << c.formShows;
    EXPECT_EQ(o.timer(2), c.stun) << c.formShows;
    // Damage does not depend on the sprite: each blow takes 0.2 health, and gives Valdric 0.1
    // energy in return.
    EXPECT_NEAR(o.vida, 99.8, 1e-9) << c.formShows;
    EXPECT_NEAR(o.maxPower, energy + 0.1, 1e-9) << c.formShows;
    EXPECT_EQ(t.h.count("objHitbox"), 0) << c.formShows;
    EXPECT_TRUE(t.h.sawEvent("play sPunch")) << c.formShows;
  }
}

TEST_F(Valdric, EachAttackDropsObjHitbox2OnceBesideIt) {
  Calvex t(600);
  core::Opponent& o = t.valdric();
  o.state = op::kAttack;
  o.xscale = -1;
  t.h.step();
  EXPECT_EQ(t.sprite(o), "sValdricCombo1");
  Instance* box = t.h.first("objHitbox2");
  ASSERT_NE(box, nullptr);
  // Measured from Valdric's x after the step, so the 3 px offset holds whether or not the attack
  // moved it.
  EXPECT_DOUBLE_EQ(box->x, o.x + 3);
}

}  // namespace
}  // namespace sky::stage08_test
