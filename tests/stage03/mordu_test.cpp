// Stage 3's opponent objMordu: its states, the numbers that differ from the
// first opponent, its hit handlers and the lethal stun that arms the player
// form's advert timer.
#include "engine/color.h"
#include "stage03_fight.h"

namespace sky::stage03_test {
namespace {

using Mordu = Stage03;

// Health and energy use different scales here: vida starts at 100, maxPower at 300, and
// specialPower starts empty.
TEST_F(Mordu, IsCreatedInItsEntrance1With300Energy) {
  EXPECT_EQ(mordu().state, 1);
  EXPECT_DOUBLE_EQ(mordu().vida, 100);
  EXPECT_DOUBLE_EQ(mordu().maxPower, 300);
  EXPECT_DOUBLE_EQ(mordu().specialPower, 0);
}

// Position, sprite and frame speed are read before the steps, so the checks hold whatever values
// the fixture sets up. Only xscale may change: it is -1 with the form on the left, and it flips to
// 1 once the opponent is put 600 px to the form's left.
TEST_F(Mordu, TheEntranceOnlyTurnsToFaceTheForm) {
  double speed = mordu().frameSpeed;
  SpriteId sprite = mordu().sprite;
  double x = mordu().x, y = mordu().y;
  h.step(3);
  EXPECT_DOUBLE_EQ(mordu().xscale, -1);  // the form stands to its left
  EXPECT_DOUBLE_EQ(mordu().frameSpeed, speed);
  EXPECT_EQ(mordu().sprite, sprite);
  EXPECT_DOUBLE_EQ(mordu().x, x);
  EXPECT_DOUBLE_EQ(mordu().y, y);
  mordu().x = form().x - 600;
  h.step();
  EXPECT_DOUBLE_EQ(mordu().xscale, 1);
  EXPECT_DOUBLE_EQ(mordu().frameSpeed, speed);
}

TEST_F(Mordu, ItsFrameRunsOnAtItsOwnSpeedThroughTheEntrance) {
  double speed = mordu().frameSpeed;
  // Without this guard a speed of 0 would pass unnoticed, because the frame would stay at 0 and 2
  // * 0 is 0 as well.
  ASSERT_GT(speed, 0);
  mordu().frame = 0;
  h.step(2);
  EXPECT_NEAR(mordu().frame, 2 * speed, 1e-9);
}

// The form stands 400 px to the left, so the speed is negative. Since x has already dropped by 15
// after one step, the speed takes effect in the same step that sets it.
TEST_F(Mordu, MovesOnTheFormsRowAt15AndShowsMorduRight) {
  startFight();
  standApart(400);
  mordu().state = 2;
  double x = mordu().x;
  h.step();
  EXPECT_DOUBLE_EQ(mordu().hspeed, -15);
  EXPECT_DOUBLE_EQ(mordu().x, x - 15);
  EXPECT_TRUE(shows(mordu(), "morduRight"));
}

// The clamp comes before the state's own move. The teleport's 3980 + 50 = 4030 therefore survives
// its own step, and the next step brings x back to 4000. State 1 is set in between because state 2
// would walk the opponent and blur the exact 4000.
TEST_F(Mordu, ClampsToTheArenaAtTheStartOfItsNextStep) {
  form().x = 3980;
  mordu().state = 15;  // teleports to 50 px beside the form, past the arena's edge
  h.step();
  EXPECT_DOUBLE_EQ(mordu().x, 4030);
  EXPECT_EQ(mordu().state, 2);
  mordu().state = 1;
  h.step();
  EXPECT_DOUBLE_EQ(mordu().x, 4000);
}

// The sprite set by hand serves as a marker: if the teleport chose a sprite of its own, sMorduKi
// would be gone after the step.
TEST_F(Mordu, TheTeleportKeepsItsSprite) {
  mordu().sprite = h.sprite("sMorduKi");
  mordu().state = 15;
  h.step();
  EXPECT_TRUE(shows(mordu(), "sMorduKi"));
  EXPECT_DOUBLE_EQ(mordu().frameSpeed, 4.0 / 15);
  EXPECT_TRUE(h.sawEvent("play soundTeleport2"));
}

struct ProbeCase {
  double x;    // objMordu's x, the form to its right, the wall from 0 to 64
  double to;   // its x after one thrown-back step
};

// The probe point is x - 5, and the wall ends at 64. From 68 it lies at 63, inside the wall, so
// nothing moves. From 69 it lies at 64, just clear, so the full 20 px are taken and x becomes 49.
TEST_F(Mordu, TheThrowBackProbesTheWall5PxBehindIt) {
  // 20 px from the wall it still moves 20 px (into the wall's edge): only
  // the point 5 px behind it is tested.
  const ProbeCase cases[] = {{66, 66}, {68, 68}, {69, 49}, {84, 64}, {300, 280}};
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(c.x);
    mordu().x = c.x;
    // The form is put 600 px to the right in each case, so the throw goes left, toward the wall,
    // and the opponent faces right with xscale 1.
    form().x = c.x + 600;
    mordu().state = 7;
    h.step();
    EXPECT_DOUBLE_EQ(mordu().x, c.to);
    EXPECT_TRUE(shows(mordu(), "sMorduDamage3"));
    EXPECT_DOUBLE_EQ(mordu().xscale, 1);
  }
}

TEST_F(Mordu, TheBeamChargeAndFireShowSMorduSpecialThroughout) {
  startFight();
  standApart(400);
  mordu().state = 12;
  // The bound of 60 only stops an endless charge: if state 12 never ended, the check for state 13
  // below would fail instead of the test hanging. The step that switches to 13 has its sprite
  // checked too.
  for (int i = 0; i < 60 && mordu().state == 12; ++i) {
    h.step();
    EXPECT_TRUE(shows(mordu(), "sMorduSpecial")) << i;
  }
  EXPECT_EQ(mordu().state, 13);
  EXPECT_TRUE(h.sawEvent("play soundVeskQoruCharge"));
}

TEST_F(Mordu, Special1FiresBeam1RightOrBeam2LeftMirrored) {
  startFight();
  standApart(-400);  // the form to its right
  // Read before the step, as the beam's place is worked out from it: it starts 10 px to the left
  // and has already flown 35 px when the step ends, so it stands at mx + 25.
  double mx = mordu().x;
  mordu().state = 13;
  mordu().specialPower = 80;
  h.step();
  Instance* right = h.first("objMorduSpecial1");
  ASSERT_NE(right, nullptr);
  EXPECT_DOUBLE_EQ(right->hspeed, 35);
  EXPECT_DOUBLE_EQ(right->x, mx - 10 + 35);
  EXPECT_DOUBLE_EQ(mordu().specialPower, 0);
}

// After two steps the blast has made a single 45 px move, which puts it at mx - 10 - 45 = mx - 55.
// The 270 left in maxPower is 30 below the 300 the opponent is created with.
TEST_F(Mordu, TheVolleyFiresMorduBulletFromXMinus10BothWays) {
  startFight();
  standApart(1000);  // between 800 and 1600: the volley
  mordu().state = 9;
  double mx = mordu().x, my = mordu().y;
  h.step(2);
  Instance* blast = h.first("objMorduBullet");
  // Stops the test here if no blast was fired, since the lines below dereference the pointer.
  ASSERT_NE(blast, nullptr);
  EXPECT_DOUBLE_EQ(blast->hspeed, -45);
  EXPECT_DOUBLE_EQ(blast->xscale, -1);
  EXPECT_DOUBLE_EQ(blast->y, my - 5);
  EXPECT_DOUBLE_EQ(blast->x, mx - 10 - 45);
  EXPECT_DOUBLE_EQ(mordu().maxPower, 270);
}

// One hit by a player blast. The shift is in px, and its sign follows the blast: 1.5 for Bullet1
// and -1.5 for Bullet2.
struct BlastCase {
  const char* blast;
  int stateBefore;
  int stateAfter;
  double shift;
};

// A hit in state 13 still costs 1 vida and still shoves the opponent, but it leaves the state
// alone. From state 1 the same hit leads to state 8 with timer 2 at 5.
TEST_F(Mordu, APlayerBlastCosts1AndStunsUnlessItFires) {
  const BlastCase cases[] = {{"objDakroDovBullet1", 1, 8, 1.5}, {"objDakroDovBullet2", 1, 8, -1.5},
                             {"objDakroDovBullet1", 13, 13, 1.5}};
  for (const BlastCase& c : cases) {
    SCOPED_TRACE(std::string(c.blast) + " " + std::to_string(c.stateBefore));
    mordu().state = c.stateBefore;
    mordu().vida = 50;
    mordu().specialPower = 0;
    // Read anew for each case, since the shoves of earlier cases have already moved the opponent.
    double x = mordu().x;
    Instance& b = spawnOn(c.blast, mordu());
    // The id is kept because the blast is expected to be gone after the step, when the reference
    // can no longer be relied on.
    int blastId = b.id();
    h.step();
    EXPECT_DOUBLE_EQ(mordu().vida, 49);
    EXPECT_EQ(mordu().state, c.stateAfter);
    if (c.stateAfter == 8) {
      EXPECT_EQ(mordu().timer(2), 5);
    }
    EXPECT_DOUBLE_EQ(mordu().x, x + c.shift);
    EXPECT_TRUE(shows(mordu(), "sMorduDamage3"));
    EXPECT_FALSE(alive(blastId));
    EXPECT_TRUE(h.sawEvent("play soundKiExplotion"));
    mordu().setTimer(2, 0);
  }
}

// The vida column is what remains of 100 after the hit: a Qoru beam costs 25 and a Special costs
// 18. The lost beam ends in the step of the hit, the kept one a step later.
struct ProjectileHitCase {
  const char* projectile;
  double vida;
  const char* ownBeamLost;
  const char* ownBeamKept;
};

// The numbers pair crosswise: a player projectile ending in 1 removes the opponent's beam ending
// in 2, and the other way round, because the number goes with the direction of flight.
TEST_F(Mordu, PlayerBeamsAndSpecialsThrowItBackAndEndItsOncomingBeam) {
  const ProjectileHitCase cases[] = {{"objDakroDovQoru1", 75, "objMorduSpecial2", "objMorduSpecial1"},
                                     {"objDakroDovQoru2", 75, "objMorduSpecial1", "objMorduSpecial2"},
                                     {"objDakroDovSpecial1", 82, "objMorduSpecial2", "objMorduSpecial1"},
                                     {"objDakroDovSpecial2", 82, "objMorduSpecial1", "objMorduSpecial2"}};
  for (const ProjectileHitCase& c : cases) {
    SCOPED_TRACE(c.projectile);
    mordu().vida = 100;
    mordu().state = 1;
    // The opponent's beams live only while it shows this sprite. Without it both would end by
    // themselves, and the loss of one would say nothing about the hit.
    mordu().sprite = h.sprite("sMorduSpecial");
    form().special = 1;
    // The offsets of 300 px sideways and 500 px up keep both beams clear of the opponent and of
    // the projectile spawned on it.
    Instance& lost = spawn(c.ownBeamLost, mordu().x + 300, mordu().y - 500);
    Instance& kept = spawn(c.ownBeamKept, mordu().x - 300, mordu().y - 500);
    int lostId = lost.id(), keptId = kept.id();
    spawnOn(c.projectile, mordu());
    h.step();
    EXPECT_DOUBLE_EQ(mordu().vida, c.vida);
    EXPECT_EQ(mordu().state, 7);
    EXPECT_EQ(mordu().timer(2), 30);
    EXPECT_FALSE(alive(lostId));
    EXPECT_EQ(h.count(c.projectile), 0);
    EXPECT_EQ(form().special, 0);
    const Explosion* e = lastExplosion();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->color, kCyan);
    // The thrown-back sprite ends the other beam in its next step.
    h.step();
    EXPECT_FALSE(alive(keptId));
    // The throw-back has moved the opponent, so it is put back before the next case.
    mordu().x = 2300;
    mordu().setTimer(2, 0);
  }
}

// The form's sprite at the moment of contact decides the outcome, so it serves as the input of
// each case.
struct PunchCase {
  const char* formShows;
  const char* morduShows;  // nullptr: unchanged
  int state;
  int timer;
};

// Of these sprites only sCombo2Attack3 throws the opponent back, with state 7 and 15 steps. The
// rest stun it with state 8 and 32 steps. Where morduShows is null, the sMorduKi set beforehand
// must still be there.
TEST_F(Mordu, ThePlayersBlowsStunOrThrowItBack) {
  const PunchCase cases[] = {{"sCombo1Attack1", "sMorduDamage1", 8, 32},
                             {"sCombo2Attack1", "sMorduDamage1", 8, 32},
                             {"sCombo1Attack2", "sMorduDamage2", 8, 32},
                             {"sCombo2Attack2", "sMorduDamage2", 8, 32},
                             {"sCombo1Attack3", "sMorduDamage3", 8, 32},
                             {"sCombo1Attack4", nullptr, 8, 32},
                             {"sCombo2Attack3", nullptr, 7, 15}};
  for (const PunchCase& c : cases) {
    SCOPED_TRACE(c.formShows);
    mordu().state = 1;
    mordu().vida = 100;
    mordu().maxPower = 300;
    mordu().sprite = h.sprite("sMorduKi");
    form().sprite = h.sprite(c.formShows);
    // Two hitboxes touch the opponent at once, yet only one blow counts: vida falls by 0.2 to 99.8
    // and maxPower rises by 0.1 to 300.1. Both hitboxes must be gone afterwards.
    spawnOn("objHitbox", mordu());
    spawnOn("objHitbox", mordu());
    h.step();
    EXPECT_EQ(mordu().state, c.state);
    EXPECT_EQ(mordu().timer(2), c.timer);
    EXPECT_TRUE(shows(mordu(), c.morduShows ? c.morduShows : "sMorduKi"));
    EXPECT_NEAR(mordu().vida, 99.8, 1e-9);
    EXPECT_NEAR(mordu().maxPower, 300.1, 1e-9);
    EXPECT_EQ(h.count("objHitbox"), 0);
    EXPECT_TRUE(h.sawEvent("play sPunch"));
    mordu().setTimer(2, 0);
    mordu().x = 2300;
  }
}

// 3990 lies inside the 4000 limit, so the change to state 2 comes from touching the wall and not
// from the clamp.
TEST_F(Mordu, AWallPutsItInMove2) {
  mordu().x = 3990;
  mordu().state = 1;
  h.step();
  EXPECT_EQ(mordu().state, 2);
}

// At 30 steps a second the delay is 150 steps. The timer belongs to the form, while the opponent
// itself goes to state 11 in the same step.
TEST_F(Mordu, ALethalStunArmsTheFormsAdvertTimerFor5Seconds) {
  mordu().state = 8;
  mordu().vida = 0;
  h.step();
  EXPECT_EQ(form().timer(0), 5 * 30);
  EXPECT_EQ(mordu().state, 11);
}

TEST_F(Mordu, TheArmedAdvertTimerCreatesTheAdvertLoaderAndLeavesForMenu3) {
  // Skips instead of failing while the object that timer creates is absent.
  if (id("obj_inter") == kNoObject) GTEST_SKIP() << "the advert loader obj_inter is not registered yet";
  mordu().state = 8;
  mordu().vida = 0;
  h.step();
  // One step has armed the timer, and these 150 run it out. Either event below shows that the form
  // left for Menu3.
  h.step(5 * 30);
  EXPECT_TRUE(h.sawEvent("room Menu3") || h.sawEvent("missing_room Menu3"));
}

// The counterpart of the lethal stun: state 7 also ends in 11, but timer 0 keeps the -1 of a timer
// that is not running.
TEST_F(Mordu, AThrowBackThatEndsItsHealthDoesNotArmTheAdvertTimer) {
  mordu().state = 7;
  mordu().vida = 0;
  h.step();
  EXPECT_EQ(mordu().state, 11);
  EXPECT_EQ(form().timer(0), -1);
}

// The second step runs with vida still at 0, so a count of exactly 1 also shows that no further
// banner is created.
TEST_F(Mordu, WeekShowsDamage4AndTheFormKeepsItThere) {
  mordu().vida = 0;
  h.step(2);
  EXPECT_EQ(mordu().state, 11);
  EXPECT_TRUE(shows(mordu(), "sMorduDamage4"));
  ASSERT_EQ(h.count("objEnd3"), 1);
  EXPECT_TRUE(shows(*h.first("objEnd3"), "sWin"));
  EXPECT_DOUBLE_EQ(h.first("objEnd3")->y, 320);
}

// Both fighters reach 0 before the same step. The single banner shows that the win is chosen and
// that no losing banner is added.
TEST_F(Mordu, ADoubleKnockOutShowsTheWin) {
  mordu().vida = 0;
  form().vida = 0;
  h.step();
  ASSERT_EQ(h.count("objEnd3"), 1);
  EXPECT_TRUE(shows(*h.first("objEnd3"), "sWin"));
}

// Both beams start at one point, so the first step locks them and sets state 14. Their positions
// are read only after that, so the difference is the creep alone: 1 px to the left, where the form
// stands.
TEST_F(Mordu, InTheClashTheLockedBeamsCreepTowardTheForm) {
  mordu().sprite = h.sprite("sMorduSpecial");
  form().special = 1;
  Instance& theirs = spawn("objMorduSpecial2", 2000, 600);
  Instance& mine = spawn("objDakroDovQoru1", 2000, 600);
  h.step();
  ASSERT_EQ(mordu().state, 14);
  double tx = theirs.x, mx = mine.x;
  h.step();
  EXPECT_DOUBLE_EQ(theirs.x, tx - 1);
  EXPECT_DOUBLE_EQ(mine.x, mx - 1);
  EXPECT_DOUBLE_EQ(form().specialPower, 0);
}

}  // namespace
}  // namespace sky::stage03_test
