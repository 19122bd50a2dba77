// Stage 4's opponent objBrakka: its entrance that holds its last frame, the
// numbers that differ from the first opponent, its hit handlers, the lethal
// stun that arms the player form's advert timer, and the beam clash.
#include "engine/color.h"
#include "stage04_fight.h"

namespace sky::stage04_test {
namespace {

using Brakka = Stage04;

// No step is run first: the entrance sprite has to be in place from creation on.
TEST_F(Brakka, IsCreatedInItsEntrance0With300Energy) {
  EXPECT_EQ(brakka().state, 0);
  EXPECT_DOUBLE_EQ(brakka().vida, 100);
  EXPECT_DOUBLE_EQ(brakka().maxPower, 300);
  EXPECT_DOUBLE_EQ(brakka().specialPower, 0);
  EXPECT_TRUE(shows(brakka(), "sBrakkaEntrance"));
}

TEST_F(Brakka, TheEntranceAnimatesAt0Point4FacingTheForm) {
  h.step();
  EXPECT_DOUBLE_EQ(brakka().frameSpeed, 0.4);
  EXPECT_DOUBLE_EQ(brakka().xscale, -1);  // the form stands to its left
}

// The frame is put straight on the last one, frameCount() - 1, so the test need not play the
// animation through. The frame speed then drops to 0, and 20 more steps change neither frame nor
// state; the start of the fight brings state 2.
TEST_F(Brakka, TheEntranceHoldsItsLastFrameUntilTheStartBannerSetsMove) {
  const double last = brakka().frameCount() - 1;
  brakka().frame = last;
  h.step();
  EXPECT_DOUBLE_EQ(brakka().frameSpeed, 0);
  h.step(20);
  EXPECT_EQ(brakka().state, 0);
  EXPECT_DOUBLE_EQ(brakka().frame, last);
  startFight();
  EXPECT_EQ(brakka().state, 2);
}

struct ChaseCase {
  double dy;     // the form's y from the opponent's
  double speed;  // px per step toward the form
};

// The speed is the length of the whole move, not of its x part. With the form 400 px across and
// 300 px down, a straight step of 14 would be 11.2 px across and 8.4 px down.
TEST_F(Brakka, ChasesAt15OnTheFormsRowAnd14OtherwiseShowingSBrakkaMove) {
  const ChaseCase cases[] = {{0, 15}, {300, 14}};
  startFight();
  for (double side : {1.0, -1.0}) {
    for (const ChaseCase& c : cases) {
      SCOPED_TRACE(std::to_string(side) + " " + std::to_string(c.dy));
      standApart(side * 400);
      // Set after standApart, so that the row of this case is the one that counts.
      form().y = brakka().y + c.dy;
      form().state = 106;
      brakka().state = 2;
      // A sprite other than the expected one, so that the check proves the chase itself sets
      // sBrakkaMove.
      brakka().sprite = h.sprite("sBrakkaKi1");
      double x = brakka().x, y = brakka().y;
      h.step();
      double moved = std::hypot(brakka().x - x, brakka().y - y);
      EXPECT_NEAR(moved, c.speed, 1e-9);
      // With side 1 the form is on the left and x must fall; with side -1 x must rise. The product
      // is negative in both cases.
      EXPECT_LT((brakka().x - x) * side, 0);  // toward the form
      EXPECT_TRUE(shows(brakka(), "sBrakkaMove"));
    }
  }
}

TEST_F(Brakka, ClampsToTheArenaAtTheStartOfItsNextStep) {
  form().x = 3980;
  brakka().state = 15;  // teleports to 50 px beside the form, past the arena's edge
  h.step();
  EXPECT_DOUBLE_EQ(brakka().x, 4030);
  EXPECT_EQ(brakka().state, 2);
  // Replaces state 2 before the second step, so the chase cannot shift x and the exact 4000 is the
  // clamp's doing.
  brakka().state = kInert;
  h.step();
  EXPECT_DOUBLE_EQ(brakka().x, 4000);
}

// The sprite is set by hand beforehand, so any sprite chosen by the teleport would show up as a
// change.
TEST_F(Brakka, TheTeleportKeepsItsSprite) {
  brakka().sprite = h.sprite("sBrakkaKi1");
  brakka().state = 15;
  h.step();
  EXPECT_TRUE(shows(brakka(), "sBrakkaKi1"));
  EXPECT_TRUE(h.sawEvent("play soundTeleport2"));
}

struct ProbeCase {
  double x;   // objBrakka's x, the wall from 0 to 64
  double to;  // its x after one thrown-back step
};

// The probe lies 5 px behind the opponent on the side it is thrown to. Going left, 68 - 5 = 63 is
// inside the wall and blocks, while 69 - 5 = 64 is clear and x becomes 49. Going right, 3931 + 5 =
// 3936 blocks, while 3930 + 5 = 3935 is clear and x becomes 3950.
TEST_F(Brakka, TheThrowBackProbesTheWall5PxBehindIt) {
  const ProbeCase right[] = {{66, 66}, {68, 68}, {69, 49}, {84, 64}, {300, 280}};
  for (const ProbeCase& c : right) {
    SCOPED_TRACE(c.x);
    brakka().x = c.x;
    form().x = c.x + 600;  // the form to its right: it is thrown left
    brakka().state = 7;
    h.step();
    EXPECT_DOUBLE_EQ(brakka().x, c.to);
    EXPECT_TRUE(shows(brakka(), "sBrakkaDamage3"));
  }
  const ProbeCase left[] = {{3934, 3934}, {3931, 3931}, {3930, 3950}, {3700, 3720}};
  for (const ProbeCase& c : left) {
    SCOPED_TRACE(c.x);
    brakka().x = c.x;
    form().x = c.x - 600;  // the form to its left: it is thrown right
    brakka().state = 7;
    h.step();
    EXPECT_DOUBLE_EQ(brakka().x, c.to);
  }
}

// The pose follows specialPower: sBrakkaSpecial at 0 and sBrakkaSpecial1 at 40. The third pose
// belongs to state 13 and shows only in the step after the switch.
TEST_F(Brakka, TheBeamChargeShowsItsTwoPosesAndFiresAt80) {
  startFight();
  standApart(400);
  form().state = 106;
  brakka().state = 12;
  brakka().specialPower = 0;
  h.step();
  EXPECT_TRUE(shows(brakka(), "sBrakkaSpecial"));
  brakka().specialPower = 40;
  h.step();
  EXPECT_TRUE(shows(brakka(), "sBrakkaSpecial1"));
  // Lets the charge run on from 40 by itself. The 60 steps are a bound, so a charge that never
  // ends fails the next check.
  for (int i = 0; i < 60 && brakka().state == 12; ++i) h.step();
  EXPECT_EQ(brakka().state, 13);
  h.step();
  EXPECT_TRUE(shows(brakka(), "sBrakkaSpecial2"));
}

// The offset dx is where the beam starts from the opponent's x; speed is its hspeed in px per
// step.
struct BeamFireCase {
  double gap;  // the form's x from the opponent's (the form to its right when negative)
  const char* beam;
  double dx, speed, xscale;
};

// The two sides mirror each other. To the right the beam ends its first step at bx - 10 + 35 = bx
// + 25, to the left at bx + 10 - 35 = bx - 25.
TEST_F(Brakka, Special1FiresBeam1RightOrBeam2LeftMirrored) {
  const BeamFireCase cases[] = {{-400, "objBrakkaSpecial1", -10, 35, 1},
                                {400, "objBrakkaSpecial2", 10, -35, -1}};
  startFight();
  for (const BeamFireCase& c : cases) {
    SCOPED_TRACE(c.beam);
    standApart(c.gap);
    form().state = 106;
    double bx = brakka().x;
    brakka().state = 13;
    brakka().specialPower = 80;
    h.step();
    Instance* beam = h.first(c.beam);
    ASSERT_NE(beam, nullptr);
    EXPECT_DOUBLE_EQ(beam->hspeed, c.speed);
    EXPECT_DOUBLE_EQ(beam->xscale, c.xscale);
    EXPECT_DOUBLE_EQ(beam->x, bx + c.dx + c.speed);
    // The beam is removed and the opponent taken out of its firing state, so the next case finds
    // only the beam it fires itself.
    h.world().destroyAll(beam->object());
    brakka().state = kInert;
    h.step();
  }
}

// The blast has moved once by the end of the second step: bx - 10 - 45 = bx - 55. It starts 5 px
// above the opponent's y.
TEST_F(Brakka, TheVolleyFiresBrakkaBulletFromXMinus10BothWays) {
  startFight();
  standApart(1000);  // between 800 and 1600: the volley
  form().state = 106;
  brakka().state = 9;
  double bx = brakka().x, by = brakka().y;
  h.step(2);
  Instance* blast = h.first("objBrakkaBullet");
  ASSERT_NE(blast, nullptr);
  EXPECT_DOUBLE_EQ(blast->hspeed, -45);
  EXPECT_DOUBLE_EQ(blast->xscale, -1);
  EXPECT_DOUBLE_EQ(blast->y, by - 5);
  EXPECT_DOUBLE_EQ(blast->x, bx - 10 - 45);
  EXPECT_DOUBLE_EQ(brakka().maxPower, 270);
}

// The states before and after are equal where the hit must not interrupt the opponent.
struct BlastCase {
  const char* blast;
  int stateBefore;
  int stateAfter;
  double shift;
};

// State 13 is the firing state, which the hit leaves in place. Otherwise the opponent goes to
// state 8 with timer 2 at 5. The loss of 1 vida, the shove and the damage sprite are the same in
// both.
TEST_F(Brakka, APlayerBlastCosts1AndStunsUnlessItFires) {
  const BlastCase cases[] = {{"objDakroLyrBullet1", kInert, 8, 1.5},
                             {"objDakroLyrBullet2", kInert, 8, -1.5},
                             {"objDakroLyrBullet1", 13, 13, 1.5}};
  for (const BlastCase& c : cases) {
    SCOPED_TRACE(std::string(c.blast) + " " + std::to_string(c.stateBefore));
    brakka().state = c.stateBefore;
    brakka().vida = 50;
    brakka().specialPower = 0;
    // The shoves add up over the cases, so each one measures from its own start.
    double x = brakka().x;
    Instance& b = spawnOn(c.blast, brakka());
    int blastId = b.id();
    h.step();
    EXPECT_DOUBLE_EQ(brakka().vida, 49);
    EXPECT_EQ(brakka().state, c.stateAfter);
    if (c.stateAfter == 8) {
      EXPECT_EQ(brakka().timer(2), 5);
    }
    EXPECT_DOUBLE_EQ(brakka().x, x + c.shift);
    EXPECT_TRUE(shows(brakka(), "sBrakkaDamage3"));
    EXPECT_FALSE(alive(blastId));
    EXPECT_TRUE(h.sawEvent("play soundKiExplotion"));
    const Explosion* e = lastExplosion();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->color, kYellow);
    brakka().setTimer(2, 0);
  }
}

// From 100 vida a Qoru beam leaves 75 and a Special leaves 82. The lost beam and its trail go in
// the step of the hit, the kept beam one step later.
struct ProjectileHitCase {
  const char* projectile;
  double vida;
  const char* ownBeamLost;
  const char* ownTrailLost;
  const char* ownBeamKept;
};

TEST_F(Brakka, PlayerBeamsAndSpecialsThrowItBackAndEndItsOncomingBeamWithItsTrail) {
  const ProjectileHitCase cases[] = {
      {"objDakroLyrQoru1", 75, "objBrakkaSpecial2", "objBrakkaAura2", "objBrakkaSpecial1"},
      {"objDakroLyrQoru2", 75, "objBrakkaSpecial1", "objBrakkaAura1", "objBrakkaSpecial2"},
      {"objDakroLyrSpecial1", 82, "objBrakkaSpecial2", "objBrakkaAura2", "objBrakkaSpecial1"},
      {"objDakroLyrSpecial2", 82, "objBrakkaSpecial1", "objBrakkaAura1", "objBrakkaSpecial2"}};
  for (const ProjectileHitCase& c : cases) {
    SCOPED_TRACE(c.projectile);
    brakka().vida = 100;
    brakka().state = kInert;
    // Keeps the opponent's own beams alive up to the hit. The damage sprite that follows is what
    // ends the kept beam.
    brakka().sprite = h.sprite("sBrakkaSpecial2");
    form().special = 1;
    // This and the clash below start above 0, so the hit can be seen to clear them along with
    // special.
    form().specialPower = 40;
    form().clash = 1;
    Instance& lost = spawn(c.ownBeamLost, brakka().x + 300, brakka().y - 500);
    // The trail is laid at the beam's own place and must vanish with it, though the projectile
    // strikes elsewhere.
    spawn(c.ownTrailLost, lost.x, lost.y);
    Instance& kept = spawn(c.ownBeamKept, brakka().x - 300, brakka().y - 500);
    int lostId = lost.id(), keptId = kept.id();
    spawnOn(c.projectile, brakka());
    h.step();
    EXPECT_DOUBLE_EQ(brakka().vida, c.vida);
    EXPECT_EQ(brakka().state, 7);
    EXPECT_EQ(brakka().timer(2), 30);
    EXPECT_FALSE(alive(lostId));
    EXPECT_EQ(h.count(c.ownTrailLost), 0);
    EXPECT_EQ(h.count(c.projectile), 0);
    EXPECT_EQ(form().special, 0);
    EXPECT_DOUBLE_EQ(form().specialPower, 0);
    EXPECT_EQ(form().clash, 0);
    EXPECT_TRUE(h.sawEvent("play soundQoruExplotion"));
    const Explosion* e = lastExplosion();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->color, kCyan);
    EXPECT_DOUBLE_EQ(e->radius, burstRadius(15));
    // The thrown-back sprite ends the other beam in its next step.
    h.step();
    EXPECT_FALSE(alive(keptId));
    // Undoes the throw-back, so the next case starts from the same place.
    brakka().x = 2300;
    brakka().setTimer(2, 0);
  }
}

// The form's sprite is the input: it tells the hit handler which blow has landed.
struct PunchCase {
  const char* formShows;
  const char* brakkaShows;  // nullptr: unchanged
  int state;
  int timer;
};

// Only sDakroLyrCombo2Attack3 leads to the throw-back, state 7 for 15 steps; the other blows stun
// for 32. A null sprite means that the sBrakkaKi1 set beforehand has to remain.
TEST_F(Brakka, ThePlayersBlowsStunOrThrowItBack) {
  const PunchCase cases[] = {{"sDakroLyrCombo1Attack1", "sBrakkaDamage1", 8, 32},
                             {"sDakroLyrCombo2Attack1", "sBrakkaDamage1", 8, 32},
                             {"sDakroLyrCombo1Attack2", "sBrakkaDamage2", 8, 32},
                             {"sDakroLyrCombo2Attack2", "sBrakkaDamage2", 8, 32},
                             {"sDakroLyrCombo1Attack3", "sBrakkaDamage3", 8, 32},
                             {"sDakroLyrCombo1Attack4", nullptr, 8, 32},
                             {"sDakroLyrCombo2Attack3", nullptr, 7, 15}};
  for (const PunchCase& c : cases) {
    SCOPED_TRACE(c.formShows);
    brakka().state = kInert;
    brakka().vida = 100;
    brakka().maxPower = 300;
    brakka().sprite = h.sprite("sBrakkaKi1");
    form().sprite = h.sprite(c.formShows);
    spawnOn("objHitbox", brakka());
    h.step();
    EXPECT_EQ(brakka().state, c.state);
    EXPECT_EQ(brakka().timer(2), c.timer);
    EXPECT_TRUE(shows(brakka(), c.brakkaShows ? c.brakkaShows : "sBrakkaKi1"));
    // One blow costs 0.2 vida and gives 0.1 maxPower, even above the starting 300. The tolerance
    // allows for fractions that a double cannot hold exactly.
    EXPECT_NEAR(brakka().vida, 99.8, 1e-9);
    EXPECT_NEAR(brakka().maxPower, 300.1, 1e-9);
    EXPECT_EQ(h.count("objHitbox"), 0);
    EXPECT_TRUE(h.sawEvent("play sPunch"));
    brakka().setTimer(2, 0);
    brakka().x = 2300;
  }
}

// At 3990 the opponent is still inside the 4000 limit, so the wall and not the clamp causes the
// change of state.
TEST_F(Brakka, AWallPutsItInMove2) {
  brakka().x = 3990;
  brakka().state = kInert;
  h.step();
  EXPECT_EQ(brakka().state, 2);
}

// The stun state with no vida left arms the form's timer 0 with 150 steps, 5 seconds at 30 a
// second, and moves the opponent on to state 11 in the same step.
TEST_F(Brakka, ALethalStunArmsTheFormsAdvertTimerFor5Seconds) {
  brakka().state = 8;
  brakka().vida = 0;
  h.step();
  EXPECT_EQ(form().timer(0), 5 * 30);
  EXPECT_EQ(brakka().state, 11);
}

TEST_F(Brakka, WeekShowsDamage3AndTheWinBanner) {
  brakka().vida = 0;
  h.step(2);
  EXPECT_EQ(brakka().state, 11);
  EXPECT_TRUE(shows(brakka(), "sBrakkaDamage3"));
  // Asserted before the banner is dereferenced below. It also shows that the second step at 0 vida
  // adds no other banner.
  ASSERT_EQ(h.count("objEnd4"), 1);
  EXPECT_TRUE(shows(*h.first("objEnd4"), "sWin"));
  EXPECT_DOUBLE_EQ(h.first("objEnd4")->y, 320);
}

// With both at 0 in one step, the win takes precedence and remains the only banner.
TEST_F(Brakka, ADoubleKnockOutShowsTheWin) {
  brakka().vida = 0;
  form().vida = 0;
  h.step();
  ASSERT_EQ(h.count("objEnd4"), 1);
  EXPECT_TRUE(shows(*h.first("objEnd4"), "sWin"));
}

// The first step only locks the pair, which start at the same point. The second shows the creep:
// both lose 1 px of x and so move together toward the form on the left.
TEST_F(Brakka, InTheClashTheLockedProjectilesCreepTowardTheForm) {
  brakka().sprite = h.sprite("sBrakkaSpecial2");
  form().special = 1;
  Instance& theirs = spawn("objBrakkaSpecial2", 2000, 600);
  Instance& mine = spawn("objDakroLyrQoru1", 2000, 600);
  h.step();
  ASSERT_EQ(brakka().state, 14);
  EXPECT_EQ(form().clash, 1);
  double tx = theirs.x, mx = mine.x;
  // Given a value after the lock, so the 0 at the end proves that a step of the clash itself
  // empties it.
  form().specialPower = 30;
  h.step();
  EXPECT_DOUBLE_EQ(theirs.x, tx - 1);
  EXPECT_DOUBLE_EQ(mine.x, mx - 1);
  EXPECT_DOUBLE_EQ(form().specialPower, 0);
}

}  // namespace
}  // namespace sky::stage04_test
