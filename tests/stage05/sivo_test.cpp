// Stage 5's opponent objSivo: its states, the numbers that differ from the
// first opponent, its hit handlers and a stun that never ends the fight by
// itself.
#include <cmath>

#include "engine/color.h"
#include "stage05_fight.h"

namespace sky::stage05_test {
namespace {

using Sivo = Stage05;

TEST_F(Sivo, IsCreatedInItsEntrance0With300Energy) {
  EXPECT_EQ(sivo().state, 0);
  EXPECT_DOUBLE_EQ(sivo().vida, 100);
  EXPECT_DOUBLE_EQ(sivo().maxPower, 300);
  EXPECT_DOUBLE_EQ(sivo().specialPower, 0);
  EXPECT_EQ(sivo().b, 1);
  EXPECT_TRUE(shows(sivo(), "sSivoEntrance"));
}

// The two calls add up to kBannerSteps - 1 steps, so the check falls on the last step before the
// banner would start the fight and move objSivo to state 2.
TEST_F(Sivo, TheEntranceRunsAt0Point4AndHoldsItsLastFrame) {
  h.step();
  EXPECT_DOUBLE_EQ(sivo().frameSpeed, 0.4);
  EXPECT_DOUBLE_EQ(sivo().xscale, -1);  // the form stands to its left
  int last = sivo().frameCount() - 1;
  h.step(kBannerSteps - 2);  // the whole banner: far longer than the animation
  EXPECT_EQ(sivo().state, 0);
  EXPECT_DOUBLE_EQ(sivo().frameSpeed, 0);
  // The frame advances by 0.4 and may stop on a fraction, so a range is checked: from the last
  // frame's index up to, but not including, the next.
  EXPECT_GE(sivo().frame, last);
  EXPECT_LT(sivo().frame, last + 1);
  EXPECT_TRUE(shows(sivo(), "sSivoEntrance"));
}

TEST_F(Sivo, TheEntranceFacesTheFormEveryStep) {
  sivo().x = form().x - 600;
  h.step();
  EXPECT_DOUBLE_EQ(sivo().xscale, 1);
}

struct MoveCase {
  double dy;  // the form's y minus its own
  double speed;
};

// The speed is the length of the whole move, not of each axis. With the form 300 px lower, x and y
// together must still make 15 px.
TEST_F(Sivo, MovesAt15OnTheFormsRowAndOffItAndShowsSSivoMove) {
  const MoveCase cases[] = {{0, 15}, {300, 15}};
  startFight();
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.dy);
    standApart(400);
    form().y = sivo().y + c.dy;
    sivo().state = 2;
    double x = sivo().x, y = sivo().y;
    h.step();
    EXPECT_NEAR(std::hypot(sivo().x - x, sivo().y - y), c.speed, 1e-9);
    EXPECT_TRUE(shows(sivo(), "sSivoMove"));
  }
}

struct ProbeCase {
  double x;   // objSivo's x, the form to its right, the wall from 0 to 64
  // A free step moves it 20 px away from the form, so 300 becomes 280. A blocked step leaves x as
  // it was.
  double to;  // its x after one thrown-back step
};

// Only the point 5 px behind it is tested, not the place where the move ends. From 68 the probe at
// 63 is inside the wall and it stays; from 69 the probe at 64 is clear, so it moves the full 20 px
// to 49.
TEST_F(Sivo, TheThrowBackProbesTheWall5PxBehindItsOwnX) {
  const ProbeCase cases[] = {{66, 66}, {68, 68}, {69, 49}, {84, 64}, {300, 280}};
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(c.x);
    sivo().x = c.x;
    form().x = c.x + 600;
    sivo().state = 7;
    h.step();
    EXPECT_DOUBLE_EQ(sivo().x, c.to);
    EXPECT_TRUE(shows(sivo(), "SivoDamage3"));
    EXPECT_DOUBLE_EQ(sivo().xscale, 1);
  }
}

// The charge rises by 2 a step and the sprite changes only above 30: 28 becomes 30 and keeps the
// first sprite, then 32 shows the second. From 98 the next step reaches 100 and moves on to state
// 13, which fires.
TEST_F(Sivo, TheBeamChargeShowsSSivoSpecial1ThenSivoSpecial6AndFollowsTheFormsY) {
  startFight();
  standApart(400);
  form().y = 700;
  sivo().state = 12;
  h.step();
  EXPECT_TRUE(shows(sivo(), "sSivoSpecial1"));
  EXPECT_DOUBLE_EQ(sivo().y, 700);
  sivo().specialPower = 28;  // 30 after this step: the sprite stays
  h.step();
  EXPECT_TRUE(shows(sivo(), "sSivoSpecial1"));
  h.step();
  EXPECT_TRUE(shows(sivo(), "SivoSpecial6"));
  sivo().specialPower = 98;
  h.step();
  EXPECT_EQ(sivo().state, 13);
}

struct BeamFireCase {
  double gap;  // objSivo's x minus the form's
  const char* beam;
  double spawnX, speed, xscale;
};

class SivoBeamFire : public Stage05, public ::testing::WithParamInterface<BeamFireCase> {};

// State 13 fires only while there is charge to spend, so 80 is set by hand and must be 0
// afterwards. The beam's id is kept in b.
TEST_P(SivoBeamFire, Special1FiresItsBeam2PxAboveIt) {
  const BeamFireCase& c = GetParam();
  startFight();
  standApart(c.gap);
  double sx = sivo().x, sy = sivo().y;
  sivo().state = 13;
  sivo().specialPower = 80;
  h.step();
  EXPECT_TRUE(shows(sivo(), "SivoSpecial2"));
  Instance* beam = h.first(c.beam);
  ASSERT_NE(beam, nullptr);
  EXPECT_DOUBLE_EQ(beam->hspeed, c.speed);
  EXPECT_DOUBLE_EQ(beam->xscale, c.xscale);
  // The beam has moved once already: with the form on the right, sx - 10 + 35 = sx + 25, and on
  // the left sx + 10 - 35 = sx - 25.
  EXPECT_DOUBLE_EQ(beam->x, sx + c.spawnX + c.speed);
  EXPECT_DOUBLE_EQ(beam->y, sy - 2);
  EXPECT_DOUBLE_EQ(sivo().specialPower, 0);
  EXPECT_EQ(sivo().b, beam->id());
}

INSTANTIATE_TEST_SUITE_P(Stage05, SivoBeamFire,
                         ::testing::Values(BeamFireCase{-600, "objSivoSpecial1", -10, 35, 1},
                                           BeamFireCase{600, "objSivoSpecial2", 10, -35, -1}));

TEST_F(Sivo, TheVolleyFiresSivvoBulletFromXMinus10BothWays) {
  startFight();
  standApart(1000);  // between 800 and 1600: the volley
  sivo().state = 9;
  double sx = sivo().x, sy = sivo().y;
  // Two steps are run, yet the blast's x holds only one step of movement, sx - 10 - 45 = sx - 55.
  h.step(2);
  EXPECT_TRUE(shows(sivo(), "SivoKi1"));
  Instance* blast = h.first("objSivvoBullet");
  ASSERT_NE(blast, nullptr);
  EXPECT_DOUBLE_EQ(blast->hspeed, -45);
  EXPECT_DOUBLE_EQ(blast->xscale, -1);
  EXPECT_DOUBLE_EQ(blast->y, sy - 5);
  EXPECT_DOUBLE_EQ(blast->x, sx - 10 - 45);
  EXPECT_DOUBLE_EQ(sivo().maxPower, 270);
}

TEST_F(Sivo, TheTeleportShowsSSivoTeleportAndKeepsItsFrameSpeed) {
  // An unusual value that would show whether the teleport state sets a frame speed of its own. The
  // state lasts one step and hands over to 2.
  sivo().frameSpeed = 0.7;
  sivo().state = 15;
  h.step();
  EXPECT_TRUE(shows(sivo(), "sSivoTeleport"));
  EXPECT_DOUBLE_EQ(sivo().frameSpeed, 0.7);
  EXPECT_EQ(sivo().state, 2);
  EXPECT_TRUE(h.sawEvent("play soundTeleport2"));
}

TEST_F(Sivo, ChargeShowsSSivoCharge) {
  startFight();
  standApart(1000);
  sivo().maxPower = 0;
  sivo().state = 10;
  h.step();
  EXPECT_TRUE(shows(sivo(), "sSivoCharge"));
}

struct BlastCase {
  const char* blast;
  // 0 can be interrupted and becomes the stun 8. 13, the firing state, takes the damage and the
  // push but carries on.
  int stateBefore;
  int stateAfter;
  double shift;
  const char* sprite;
};

// The push follows the blast's flight: the one going right moves objSivo by 1.5 px and the one
// going left by -1.5. The stun timer is checked only where a stun begins, and the hurt sprite only
// outside state 13.
TEST_F(Sivo, AStage4BlastCosts1AndShowsAHurtSpriteByItsDirection) {
  if (id("objDakroLyrBullet1") == kNoObject) GTEST_SKIP() << "stage 4's blasts are not registered";
  const BlastCase cases[] = {{"objDakroLyrBullet1", 0, 8, 1.5, "SivoDamage3"},
                             {"objDakroLyrBullet2", 0, 8, -1.5, "SivoDamage4"},
                             {"objDakroLyrBullet1", 13, 13, 1.5, "SivoDamage3"}};
  for (const BlastCase& c : cases) {
    SCOPED_TRACE(std::string(c.blast) + " " + std::to_string(c.stateBefore));
    sivo().state = c.stateBefore;
    sivo().vida = 50;
    sivo().specialPower = 0;
    double x = sivo().x;
    Instance& b = spawnOn(c.blast, sivo());
    int blastId = b.id();
    h.step();
    EXPECT_DOUBLE_EQ(sivo().vida, 49);
    EXPECT_EQ(sivo().state, c.stateAfter);
    if (c.stateAfter == 8) {
      EXPECT_EQ(sivo().timer(2), 5);
    }
    EXPECT_DOUBLE_EQ(sivo().x, x + c.shift);
    if (c.stateBefore != 13) {
      EXPECT_TRUE(shows(sivo(), c.sprite));
    }
    EXPECT_FALSE(alive(blastId));
    const Explosion* e = lastExplosion();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->color, kYellow);
    EXPECT_TRUE(h.sawEvent("play soundKiExplotion"));
    // Clearing the timer keeps one case's stun from running out in the middle of the next.
    sivo().setTimer(2, 0);
  }
}

struct ProjectileHitCase {
  const char* projectile;
  double vida;
  // The beam flying against the projectile, with its trail in the next field. Projectiles 1 and 3
  // fly right and end objSivoSpecial2, which flies left; 2 and 4 end objSivoSpecial1.
  const char* ownBeamLost;
  const char* ownTrailLost;
  const char* ownBeamKept;
};

// The specials cost 18 health and the beams 25. The hit also resets the form's special, charge and
// clash, so special is set to 1 beforehand to make that reset visible.
TEST_F(Sivo, PlayerSpecialsAndBeamsThrowItBackAndEndItsOncomingBeamAndTrail) {
  const ProjectileHitCase cases[] = {
      {"objDakroLyrnSpecial1", 82, "objSivoSpecial2", "objSivoAura2", "objSivoSpecial1"},
      {"objDakroLyrnSpecial2", 82, "objSivoSpecial1", "objSivoAura1", "objSivoSpecial2"},
      {"objDakroLyrnSpecial3", 75, "objSivoSpecial2", "objSivoAura2", "objSivoSpecial1"},
      {"objDakroLyrnSpecial4", 75, "objSivoSpecial1", "objSivoAura1", "objSivoSpecial2"}};
  for (const ProjectileHitCase& c : cases) {
    SCOPED_TRACE(c.projectile);
    sivo().vida = 100;
    sivo().state = 0;
    sivo().sprite = h.sprite("SivoSpecial2");
    form().special = 1;
    Instance& lost = spawn(c.ownBeamLost, sivo().x + 300, sivo().y - 500);
    spawn(c.ownTrailLost, lost.x, lost.y);
    Instance& kept = spawn(c.ownBeamKept, sivo().x - 300, sivo().y - 500);
    int lostId = lost.id(), keptId = kept.id();
    spawnOn(c.projectile, sivo());
    h.step();
    EXPECT_DOUBLE_EQ(sivo().vida, c.vida);
    EXPECT_EQ(sivo().state, 7);
    EXPECT_EQ(sivo().timer(2), 30);
    EXPECT_FALSE(alive(lostId));
    EXPECT_EQ(h.count(c.ownTrailLost), 0);
    EXPECT_EQ(h.count(c.projectile), 0);
    EXPECT_EQ(form().special, 0);
    EXPECT_DOUBLE_EQ(form().specialPower, 0);
    EXPECT_EQ(form().clash, 0);
    const Explosion* e = lastExplosion();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->color, kCyan);
    EXPECT_DOUBLE_EQ(e->radius, 10 + 6 * 15);  // a burst of size 15
    EXPECT_TRUE(h.sawEvent("play soundQoruExplotion"));
    // The thrown-back sprite ends the other beam in its next step.
    h.step();
    // The hit handler itself spares this beam. It goes one step later, because objSivo no longer
    // shows its beam pose.
    EXPECT_FALSE(alive(keptId));
    sivo().x = 2300;
    sivo().setTimer(2, 0);
  }
}

struct PunchCase {
  const char* formShows;
  const char* sivoShows;  // nullptr: unchanged
  int state;
  int timer;
};

// The form's sprite decides the result: most blows stun for 32 steps, while DakroLyrnCombo2Attack3
// throws objSivo back for 15. Each blow takes 0.2 health and gives 0.1 energy.
TEST_F(Sivo, ThePlayersBlowsStunOrThrowItBack) {
  const PunchCase cases[] = {{"DakroLyrnCombo1Attack1", "sSivoDamage1", 8, 32},
                             {"DakroLyrnCombo2Attack1", "sSivoDamage1", 8, 32},
                             {"DakroLyrnCombo1Attack2", "SivoDamage2", 8, 32},
                             {"DakroLyrnCombo2Attack2", "SivoDamage2", 8, 32},
                             {"DakroLyrnCombo1Attack3", "SivoDamage3", 8, 32},
                             {"DakroLyrnCombo1Attack4", nullptr, 8, 32},
                             {"DakroLyrnCombo2Attack3", nullptr, 7, 15}};
  for (const PunchCase& c : cases) {
    SCOPED_TRACE(c.formShows);
    sivo().state = 0;
    sivo().vida = 100;
    sivo().maxPower = 300;
    // A sprite that no blow sets, so the rows with nullptr can prove that the sprite was left
    // alone.
    sivo().sprite = h.sprite("SivoKi1");
    form().sprite = h.sprite(c.formShows);
    spawnOn("objHitbox", sivo());
    h.step();
    EXPECT_EQ(sivo().state, c.state);
    EXPECT_EQ(sivo().timer(2), c.timer);
    EXPECT_TRUE(shows(sivo(), c.sivoShows ? c.sivoShows : "SivoKi1"));
    EXPECT_NEAR(sivo().vida, 99.8, 1e-9);
    EXPECT_NEAR(sivo().maxPower, 300.1, 1e-9);
    EXPECT_EQ(h.count("objHitbox"), 0);
    EXPECT_TRUE(h.sawEvent("play sPunch"));
    sivo().setTimer(2, 0);
    sivo().x = 2300;
  }
}

struct BeamBlowCase {
  const char* formShows;
  bool beamEnds;
};

// The beam ends through the sprite, not the hit. It outlives the step of the blow, and in the next
// one objSivo, still in state 13 but without its beam pose, destroys it and goes to 2.
// DakroLyrnCombo1Attack4 changes no sprite, so that beam flies on.
TEST_F(Sivo, ABlowThatChangesItsSpriteEndsItsFlyingBeamAndSendsItToMoveNextStep) {
  const BeamBlowCase cases[] = {{"DakroLyrnCombo1Attack1", true}, {"DakroLyrnCombo2Attack2", true},
                                {"DakroLyrnCombo2Attack3", true}, {"DakroLyrnCombo1Attack4", false}};
  for (const BeamBlowCase& c : cases) {
    SCOPED_TRACE(c.formShows);
    sivo().state = 13;
    sivo().specialPower = 0;  // it fires nothing more
    sivo().sprite = h.sprite("SivoSpecial2");
    Instance& beam = spawn("objSivoSpecial1", 1000, 300, 35);
    int beamId = beam.id();
    form().sprite = h.sprite(c.formShows);
    spawnOn("objHitbox", sivo());
    h.step();
    ASSERT_TRUE(alive(beamId));
    h.step();
    EXPECT_EQ(alive(beamId), !c.beamEnds);
    if (c.beamEnds) {
      EXPECT_EQ(sivo().state, 2);
      EXPECT_EQ(h.count("objSivoAura1"), 0);
      EXPECT_GT(sivo().timer(2), 0);  // the stun's own timer still runs
    }
    // The surviving beam and its trail are removed by hand, and a step is run, so that the next
    // case counts only its own objects.
    h.world().destroyAll(id("objSivoSpecial1"));
    h.world().destroyAll(id("objSivoAura1"));
    sivo().setTimer(2, 0);
    sivo().x = 2300;
    h.step();
  }
}

TEST_F(Sivo, AWallPutsItInMove2) {
  sivo().x = 3990;
  sivo().state = 0;
  h.step();
  EXPECT_EQ(sivo().state, 2);
}

TEST_F(Sivo, ALethalStunNeitherFallsNorArmsTheAdvertTimer) {
  // Out of the form's reach (its step would send it to Week): the stun alone.
  startFight();
  form().vida = 100;
  sivo().state = 8;
  sivo().vida = 0;
  // With the form gone, only objSivo's own stun script runs. Staying in 8 proves that the stun
  // does not test for lost health itself.
  h.world().destroyAll(id("objDakroLyrn"));
  h.step();
  EXPECT_EQ(sivo().state, 8);
}

// The counterpart of the test above: with the form present, the same state and health lead to 11
// within one step. The sprite follows a step later, when state 11 first runs.
TEST_F(Sivo, AStunWithNoHealthLeftWaitsForTheFormToSendItToWeek) {
  sivo().state = 8;
  sivo().vida = 0;
  h.step();
  EXPECT_EQ(sivo().state, 11);
  EXPECT_EQ(form().timer(0), -1);
  EXPECT_EQ(form().death, 0);
  h.step();
  EXPECT_TRUE(shows(sivo(), "SivoDamage4"));
}

// Both projectiles are placed on one point so that they lock in the first step. After that each
// step moves the pair 1 px left, toward the form, as long as the player does not push.
TEST_F(Sivo, InTheClashTheLockedBeamsCreepTowardTheForm) {
  sivo().sprite = h.sprite("SivoSpecial2");
  form().special = 1;
  Instance& theirs = spawn("objSivoSpecial2", 2000, 600);
  Instance& mine = spawn("objDakroLyrnSpecial3", 2000, 600);
  h.step();
  ASSERT_EQ(sivo().state, 14);
  double tx = theirs.x, mx = mine.x;
  h.step();
  EXPECT_DOUBLE_EQ(theirs.x, tx - 1);
  EXPECT_DOUBLE_EQ(mine.x, mx - 1);
  EXPECT_DOUBLE_EQ(form().specialPower, 0);
}

}  // namespace
}  // namespace sky::stage05_test
