// Stage 7's opponent objDakro: its states, the numbers that differ from the
// first opponent, its hit handlers and its stun, which arms no advert.
#include <cmath>

#include "engine/color.h"
#include "stage07_fight.h"

namespace sky::stage07_test {
namespace {

using Dakro = Stage07;

TEST_F(Dakro, IsCreatedInItsEntrance0With300Energy) {
  EXPECT_EQ(dakro().state, 0);
  EXPECT_DOUBLE_EQ(dakro().vida, 100);
  // These are the starting values that later rows restore by hand after a hit: 100 health and 300
  // energy.
  EXPECT_DOUBLE_EQ(dakro().maxPower, 300);
  EXPECT_DOUBLE_EQ(dakro().specialPower, 0);
  EXPECT_TRUE(shows(dakro(), "sDakroEntrance"));
}

TEST_F(Dakro, TheEntranceRunsAt0Point4AndJumpsBackToFrame12) {
  h.step();
  EXPECT_DOUBLE_EQ(dakro().frameSpeed, 0.4);
  EXPECT_DOUBLE_EQ(dakro().xscale, -1);  // the form stands to its left
  // Puts the animation on its last frame. The next step jumps to frame 12 and then advances by the
  // frame speed, so 12.4 is read.
  dakro().frame = dakro().frameCount() - 1;
  h.step();
  EXPECT_NEAR(dakro().frame, 12 + 0.4, 1e-9);
}

TEST_F(Dakro, MovesAt15OnTheFormsRowAndOffIt) {
  quietFight(400);
  dakro().state = 2;
  double x = dakro().x;
  h.step();
  // On the form's row the whole speed is horizontal, and negative because the form is to the left.
  EXPECT_DOUBLE_EQ(dakro().hspeed, -15);
  EXPECT_DOUBLE_EQ(dakro().x, x - 15);
  EXPECT_TRUE(shows(dakro(), "DakroLyrnRight"));
  dakro().y = form().y - 300;
  dakro().x = form().x + 400;
  h.step();
  // This fixes the total speed and not the heading. With offsets of 400 and 300, a course straight
  // at the form would split into 12 and 9, whose length is again 15.
  EXPECT_NEAR(std::hypot(dakro().hspeed, dakro().vspeed), 15, 1e-9);
}

TEST_F(Dakro, ClampsToTheArenaAtTheStartOfItsNextStep) {
  form().x = 3980;
  dakro().state = 15;  // teleports to 50 px beside the form, past the arena's edge
  h.step();
  // The form at 3980 plus 50 gives 4030. The clamp has already run in this step, so the position
  // past the edge stands until the next one.
  EXPECT_DOUBLE_EQ(dakro().x, 4030);
  EXPECT_EQ(dakro().state, 2);
  // With its script off, nothing but the clamp moves it, from 4030 to 4000.
  dakro().state = kOff;
  h.step();
  EXPECT_DOUBLE_EQ(dakro().x, 4000);
}

TEST_F(Dakro, TheTeleportKeepsItsSprite) {
  // Any sprite other than a teleport's own would do; the test shows that the state changes the
  // frame speed and leaves the sprite alone.
  dakro().sprite = h.sprite("DakroLyrnCharge");
  dakro().state = 15;
  h.step();
  EXPECT_TRUE(shows(dakro(), "DakroLyrnCharge"));
  EXPECT_DOUBLE_EQ(dakro().frameSpeed, 4.0 / 15);
  EXPECT_TRUE(h.sawEvent("play soundTeleport2"));
}

struct ProbeCase {
  double x;   // objDakro's x, the form to its right, the wall from 0 to 64
  double to;  // its x after one thrown-back step
};

TEST_F(Dakro, TheThrowBackProbesTheWall15PxBehindIt) {
  // At 78 the probe falls on 63, inside the wall, and it stays put. At 80 the probe falls on 65,
  // which is clear, and it moves the full 20 px to 60.
  const ProbeCase cases[] = {{70, 70}, {78, 78}, {80, 60}, {300, 280}};
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(c.x);
    dakro().x = c.x;
    // The form stays to its right in each row, so it faces right and is thrown left, toward the
    // wall.
    form().x = c.x + 600;
    dakro().state = 7;
    h.step();
    EXPECT_DOUBLE_EQ(dakro().x, c.to);
    EXPECT_TRUE(shows(dakro(), "DakroLyrnDamage3"));
    EXPECT_DOUBLE_EQ(dakro().xscale, 1);
  }
}

TEST_F(Dakro, ALethalStunOnlyFallsIntoWeekAndArmsNoAdvert) {
  quietFight();
  dakro().vida = 0;
  dakro().state = 8;
  h.step();
  EXPECT_EQ(dakro().state, 11);
  // A timer at -1 isn't running, so the stun has started nothing on the form.
  EXPECT_EQ(form().timer(0), -1);
  EXPECT_EQ(form().death, 0);
}

TEST_F(Dakro, TheBeamChargeShowsSpecial1ThenSpecial2AndTheFireSpecial3) {
  quietFight();
  dakro().state = 12;
  dakro().specialPower = 0;
  h.step();
  EXPECT_TRUE(shows(dakro(), "DakroLyrnSpecial1"));
  dakro().specialPower = 40;
  h.step();
  EXPECT_TRUE(shows(dakro(), "DakroLyrnSpecial2"));
  // Enough for this step to end the charge and enter 13. The firing pose comes one step later,
  // when 13's script first runs.
  dakro().specialPower = 98;
  h.step();
  EXPECT_EQ(dakro().state, 13);
  h.step();
  EXPECT_TRUE(shows(dakro(), "DakroLyrnSpecial3"));
}

TEST_F(Dakro, Special1FiresBeam1RightOrBeam2LeftMirrored) {
  quietFight(-600);  // the form to its right
  double x = dakro().x;
  dakro().specialPower = 80;
  dakro().state = 13;
  h.step();
  Instance* right = h.first("objDakroSpecial1");
  ASSERT_NE(right, nullptr);
  // Created 10 px behind its x and moved by 35 in the same step, so from 1000 it is seen at 1025.
  // The left beam mirrors both numbers and is seen at 975.
  EXPECT_DOUBLE_EQ(right->x, x - 10 + 35);
  EXPECT_DOUBLE_EQ(right->hspeed, 35);
  EXPECT_DOUBLE_EQ(dakro().specialPower, 0);
  EXPECT_TRUE(h.sawEvent("play soundKi"));
  // Clears the first beam away before the fighters change sides, so that it can't hit one of them.
  h.world().destroyAll(id("objDakroSpecial1"));
  standApart(600);
  x = dakro().x;
  // The first shot spent the charge down to 0, so it has to be given again. The state isn't set a
  // second time.
  dakro().specialPower = 80;
  h.step();
  Instance* left = h.first("objDakroSpecial2");
  ASSERT_NE(left, nullptr);
  EXPECT_DOUBLE_EQ(left->x, x + 10 - 35);
  EXPECT_DOUBLE_EQ(left->hspeed, -35);
  EXPECT_DOUBLE_EQ(left->xscale, -1);
}

TEST_F(Dakro, TheVolleyFiresObjBullet2) {
  quietFight(1000);
  dakro().state = 9;
  h.step(3);
  Instance* blast = h.first("objBullet2");
  ASSERT_NE(blast, nullptr);
  EXPECT_DOUBLE_EQ(blast->hspeed, -45);
  EXPECT_DOUBLE_EQ(blast->xscale, -1);
}

// The lost beam and trail are those that fly against the projectile; the kept beam flies the same
// way as it does.
struct ProjectileHitCase {
  const char* projectile;
  double damage;
  const char* lostBeam;
  const char* lostTrail;
  const char* keptBeam;
};

TEST_F(Dakro, PlayerSpecialsAndBeamsThrowItBackAndEndItsOncomingBeam) {
  const ProjectileHitCase cases[] = {
      {"objOrviSpecial1", 13, "objDakroSpecial2", "objDakroSpecialAura2", "objDakroSpecial1"},
      {"objOrviSpecial2", 20, "objDakroSpecial1", "objDakroSpecialAura1", "objDakroSpecial2"},
      {"objOrviSpecial3", 25, "objDakroSpecial2", "objDakroSpecialAura2", "objDakroSpecial1"},
      {"objOrviSpecial4", 25, "objDakroSpecial1", "objDakroSpecialAura1", "objDakroSpecial2"}};
  quietFight(1500);
  for (const ProjectileHitCase& c : cases) {
    SCOPED_TRACE(c.projectile);
    dakro().vida = 100;
    // State 13 and the firing sprite keep its own beams alive until the hit. Without them the lost
    // beam could vanish for another reason.
    dakro().state = 13;
    form().special = 1;  // the projectile lives
    dakro().sprite = h.sprite("DakroLyrnSpecial3");
    // Its beams are set 600 px below and above it, clear of the projectile that is spawned on it.
    Instance& lost = spawn(c.lostBeam, dakro().x, dakro().y + 600);
    spawn(c.lostTrail, lost.x, lost.y);
    Instance& kept = spawn(c.keptBeam, dakro().x, dakro().y - 600);
    int lostId = lost.id(), keptId = kept.id();
    spawnOn(c.projectile, dakro());
    h.step();
    EXPECT_DOUBLE_EQ(dakro().vida, 100 - c.damage);
    EXPECT_EQ(dakro().state, 7);
    EXPECT_EQ(dakro().timer(2), 30);
    EXPECT_FALSE(alive(lostId));
    EXPECT_EQ(h.count(c.lostTrail), 0);
    const Explosion* e = lastExplosion();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->color, kCyan);
    // An explosion of size 15 gives 10 + 90 = 100 for each of the four projectiles.
    EXPECT_DOUBLE_EQ(e->radius, 10 + 6 * 15);
    EXPECT_TRUE(alive(keptId) || dakro().state != 13);  // it goes once the fire pose is gone
    // The kept beam is removed and one step run with the script off, so that the next row starts
    // without leftovers.
    h.world().destroyAll(id(c.keptBeam));
    dakro().state = kOff;
    h.step();
  }
}

struct BlastHitCase {
  const char* blast;
  int stateBefore;
  double shift;
  int stateAfter;
};

TEST_F(Dakro, APlayerBlastCosts1AndStunsUnlessItFires) {
  // The shift follows the blast's direction: Bullet1 pushes right by 1.5 and Bullet2 left by 1.5.
  // In state 13 the health and the shift still apply, but the state is kept.
  const BlastHitCase cases[] = {{"objDakroDovBullet1", kOff, 1.5, 8},
                                {"objDakroDovBullet2", kOff, -1.5, 8},
                                {"objDakroDovBullet1", 13, 1.5, 13}};
  quietFight(1500);
  for (const BlastHitCase& c : cases) {
    SCOPED_TRACE(std::string(c.blast) + " " + std::to_string(c.stateBefore));
    dakro().vida = 100;
    dakro().state = c.stateBefore;
    dakro().specialPower = 0;
    double x = dakro().x;
    Instance& b = spawnOn(c.blast, dakro());
    int blastId = b.id();
    h.clearEvents();
    h.step();
    EXPECT_DOUBLE_EQ(dakro().vida, 99);
    EXPECT_DOUBLE_EQ(dakro().x, x + c.shift);
    EXPECT_EQ(dakro().state, c.stateAfter);
    if (c.stateAfter == 8) {
      EXPECT_TRUE(shows(dakro(), "DakroLyrnDamage3"));
      EXPECT_EQ(dakro().timer(2), 5);
    }
    EXPECT_FALSE(alive(blastId));
    EXPECT_TRUE(h.sawEvent("play soundKiExplotion"));
    // Clears the stun timer so that this row's count can't run out during the next one.
    dakro().setTimer(2, 0);
  }
}

struct BlowCase {
  const char* formShows;
  const char* hurt;  // nullptr: its sprite unchanged
  int state;
  int stun;
};

TEST_F(Dakro, ThePlayersBlowsStunOrThrowItBack) {
  // The form's sprite decides the result. Combo1Attack4 stuns for 32 without a hurt sprite, and
  // Combo2Attack3 throws it back with a timer of 15.
  const BlowCase cases[] = {{"OrviCombo1Attack1", "DakroLyrnDamage1", 8, 32},
                            {"OrviCombo2Attack1", "DakroLyrnDamage1", 8, 32},
                            {"OrviCombo1Attack2", "DakroLyrnDamage2", 8, 32},
                            {"OrviCombo2Attack2", "DakroLyrnDamage2", 8, 32},
                            {"OrviCombo1Attack3", "DakroLyrnDamage3", 8, 32},
                            {"OrviCombo1Attack4", nullptr, 8, 32},
                            {"OrviCombo2Attack3", nullptr, 7, 15}};
  quietFight(1500);
  for (const BlowCase& c : cases) {
    SCOPED_TRACE(c.formShows);
    dakro().state = kOff;
    dakro().vida = 100;
    dakro().maxPower = 300;
    // Not one of the hurt sprites, so the rows with nullptr can tell an unchanged sprite from a
    // new one.
    dakro().sprite = h.sprite("DakroLyrnKi");
    form().state = kOff;  // no script: it keeps the sprite it is given
    form().sprite = h.sprite(c.formShows);
    spawnOn("objHitbox", dakro());
    h.clearEvents();
    h.step();
    EXPECT_EQ(dakro().state, c.state);
    EXPECT_EQ(dakro().timer(2), c.stun);
    EXPECT_TRUE(shows(dakro(), c.hurt ? c.hurt : "DakroLyrnKi"));
    // A blow costs 0.2 health and gives it 0.1 energy. Neither fraction is exact in binary, hence
    // the tolerance.
    EXPECT_NEAR(dakro().vida, 99.8, 1e-9);
    EXPECT_NEAR(dakro().maxPower, 300.1, 1e-9);
    EXPECT_EQ(h.count("objHitbox"), 0);
    EXPECT_TRUE(h.sawEvent("play sPunch"));
    dakro().setTimer(2, 0);
  }
}

TEST_F(Dakro, InTheClashTheLockedPairCreepsTowardTheForm) {
  struct ClashCase {
    double gap;
    const char* special;  // nullptr: beam against beam
    const char* theirs;
    const char* mine;
    double by;
  };
  // A gap of -600 puts the form to its right and the pair creeps by +1; a gap of 600 gives -1. One
  // step takes 2500 to 2501 and 3000 to 3001, or to 2499 and 2999.
  const ClashCase cases[] = {{-600, nullptr, "objDakroSpecial1", "objOrviSpecial4", 1},
                             {600, nullptr, "objDakroSpecial2", "objOrviSpecial3", -1},
                             {-600, "objOrviSpecial2", "objDakroSpecial1", "objOrviSpecial2", 1},
                             {600, "objOrviSpecial1", "objDakroSpecial2", "objOrviSpecial1", -1}};
  quietFight();
  for (const ClashCase& c : cases) {
    SCOPED_TRACE(c.mine);
    standApart(c.gap);
    dakro().state = 14;
    dakro().sprite = h.sprite("DakroLyrnSpecial3");
    form().state = kOff;
    form().special = 1;
    // Starts above 0 to show that the clash state empties the form's charge level.
    form().specialPower = 40;
    // The two are 500 px apart and don't touch, so the creep comes from state 14 and not from
    // their contact.
    Instance& theirs = spawn(c.theirs, 2500, 300);
    Instance& mine = spawn(c.mine, 3000, 300);
    h.step();
    EXPECT_DOUBLE_EQ(theirs.x, 2500 + c.by);
    EXPECT_DOUBLE_EQ(mine.x, 3000 + c.by);
    EXPECT_DOUBLE_EQ(form().specialPower, 0);
    // Both kinds are removed before the next row, because a leftover projectile could take part in
    // its clash.
    h.world().destroyAll(theirs.object());
    h.world().destroyAll(mine.object());
    h.step();
  }
}

}  // namespace
}  // namespace sky::stage07_test
