// Stage 7's player form objOrvi: its record, state indices, fire points,
// clash pushes and camera, its fall, and the hits it takes from objDakro.
#include "core/fight_rules.h"
#include "support/player_record.h"
#include "engine/color.h"
#include "stage07_fight.h"

namespace sky::stage07_test {
namespace {

using Orvi = Stage07;

// The test runs no step of its own, so the record compared is the one the room's start left.
TEST_F(Orvi, IsCreatedWithTheFirstFormsRecordInItsEntrance193) {
  sky::testing::expectFreshRecord(form(), 193);
}

// The banner is checked on both sides of its end: after 98 steps both fighters still wait and the
// form has not moved a pixel, and step 99 removes the banner and releases both. A banner longer or
// shorter by one step fails here.
TEST_F(Orvi, TheEntranceOnlyAnimatesUntilTheBannerSetsNormal194AndMove2) {
  double x = form().x, y = form().y;
  h.step(kBannerSteps - 1);
  EXPECT_EQ(form().state, 193);
  EXPECT_DOUBLE_EQ(form().x, x);
  EXPECT_DOUBLE_EQ(form().y, y);
  EXPECT_EQ(dakro().state, 0);
  h.step();
  EXPECT_EQ(h.count("objStart7"), 0);
  EXPECT_EQ(form().state, kNormal);
  EXPECT_EQ(dakro().state, 2);
}

// One key press from Normal and the state it must lead to within one step.
struct KeyCase {
  int key;
  int attack;  // the kick cycle's place before the press
  int state;
};

// H, X and F are tried at one place in the cycle, while G runs through places 1, 2 and 3 and must
// give 201, 202 and 203. All cases share one room, so position, state, attack and waitAttack are
// set again before each press.
TEST_F(Orvi, NormalEntersItsStatesByKey) {
  const KeyCase cases[] = {{key::H, 1, 195}, {key::X, 1, 196}, {key::F, 1, 197},
                           {key::G, 1, 201}, {key::G, 2, 202}, {key::G, 3, 203}};
  quietFight();
  for (const KeyCase& c : cases) {
    // The last digit of the trace is the attack place and the digits before it are the key code,
    // so a failing kick can be told from its neighbours.
    SCOPED_TRACE(c.key * 10 + c.attack);
    standApart();
    form().state = kNormal;
    form().attack = c.attack;
    form().waitAttack = 0;
    h.down(c.key);
    h.step();
    EXPECT_EQ(form().state, c.state);
    // The key goes up and a step passes so that the next case, which may use the same key, makes a
    // new press.
    h.up(c.key);
    h.step();
  }
}

TEST_F(Orvi, ChargeAndKiReturnTo194OnRelease) {
  quietFight();
  for (int k : {key::H, key::X}) {
    standApart();
    form().state = kNormal;
    h.down(k);
    h.step();
    h.up(k);
    h.step();
    EXPECT_EQ(form().state, kNormal) << k;
  }
}

TEST_F(Orvi, ChargesWithoutAChargeCloud) {
  quietFight();
  // Half a bar leaves room for the gain to show. Five steps must give 4 points, 50 to 54, the
  // first of the five being the step in which the press enters the state.
  form().maxPower = 50;
  h.down(key::H);
  h.step(5);
  EXPECT_EQ(form().state, kCharge);
  EXPECT_EQ(form().charge, 1);
  EXPECT_DOUBLE_EQ(form().maxPower, 54);
  EXPECT_TRUE(shows(form(), "OrviCharge"));
  EXPECT_EQ(h.count("objParticulasCarga"), 0);
  EXPECT_EQ(h.count("objParticulasImrelCarga"), 0);
}

// The state is set by hand, so no key is involved. The opponent stands 600 px to the right, hence
// the positive speed, and the energy drops by 5 from 100.
TEST_F(Orvi, KiFiresStageThreesBlasts) {
  quietFight();
  form().state = kKi;
  h.step();
  Instance* blast = h.first("objDakroDovBullet1");
  ASSERT_NE(blast, nullptr);
  EXPECT_DOUBLE_EQ(blast->hspeed, 45);
  EXPECT_DOUBLE_EQ(form().maxPower, 95);
}

// The sign of the gap decides the facing, and with it the object, the sign of the speed and both
// xscales. The level is written between press and release by pressAndRelease.
struct FireCase {
  int key;
  double gap;  // objDakro's place from the form
  double level;
  const char* object;
  double dx, dy;  // the fire point from the form
  double speed, xscale;
  const char* pose;
  // Out of the 100 set before the shot: C costs 20 and V costs 30.
  double energyLeft;
};

// With the form at 1700, the special to the right starts at 1720 and is read at 1755 after one
// step of 35, while the beam starts at 1690 and is read at 1725. To the left the offsets and
// speeds change sign, but the small rise of 3 or 2 px stays.
TEST_F(Orvi, SpecialsStartAheadOfTheFormAndBeamsBehindIt) {
  const FireCase cases[] = {
      {key::C, 600, 50, "objOrviSpecial1", 20, -3, 35, 1, "OrviSpecial3", 80},
      {key::C, -600, 50, "objOrviSpecial2", -20, -3, -35, -1, "OrviSpecial3", 80},
      {key::V, 600, 100, "objOrviSpecial3", -10, -2, 35, 1, "OrviSpecial9", 70},
      {key::V, -600, 100, "objOrviSpecial4", 10, -2, -35, -1, "OrviSpecial9", 70}};
  quietFight();
  for (const FireCase& c : cases) {
    SCOPED_TRACE(c.object);
    standApart(c.gap);
    form().state = kNormal;
    form().maxPower = 100;
    // Read before the press: the expected fire point counts on the form standing still through
    // both the press and the release step.
    double fx = form().x, fy = form().y;
    pressAndRelease(c.key, c.level);
    Instance* p = h.first(c.object);
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->x, fx + c.dx + c.speed);  // it has flown one step
    EXPECT_DOUBLE_EQ(p->y, fy + c.dy);
    EXPECT_DOUBLE_EQ(p->hspeed, c.speed);
    EXPECT_DOUBLE_EQ(p->xscale, c.xscale);
    EXPECT_DOUBLE_EQ(form().xscale, c.xscale);
    EXPECT_TRUE(shows(form(), c.pose));
    EXPECT_EQ(form().special, 1);
    EXPECT_DOUBLE_EQ(form().maxPower, c.energyLeft);
    // The next case needs this as well, since a release while special is 1 fires nothing.
    form().special = 0;  // the projectile ends in its next step
    h.step(2);
  }
}

// Each hold key arms its own timer in the step of the press. The timer is read at its full value
// right after that step, so exactly 20 or 30 further steps bring the second pose.
TEST_F(Orvi, TheHoldPosesChangeAfterTimers8And5) {
  quietFight();
  h.down(key::C);
  h.step();
  EXPECT_TRUE(shows(form(), "OrviSpecial1"));
  EXPECT_EQ(form().timer(8), 20);
  h.step(20);
  EXPECT_TRUE(shows(form(), "OrviSpecial2"));
  h.up(key::C);
  h.step();
  h.down(key::V);
  h.step();
  EXPECT_TRUE(shows(form(), "OrviSpecial7"));
  EXPECT_EQ(form().timer(5), 30);
  h.step(30);
  EXPECT_TRUE(shows(form(), "OrviSpecial8"));
}

// The opponent is put 3000 px off so that nothing stops the special during the test: its 12 steps
// of flight at 35 px take it from 1720 to 2140. An energy of 80 at the end shows that the 20 were
// paid once, for the first release.
TEST_F(Orvi, WhileItsSpecialFliesTheChargeLevelStaysAndASecondReleaseFiresNothing) {
  quietFight(3000);
  pressAndRelease(key::C, 50);
  ASSERT_EQ(h.count("objOrviSpecial1"), 1);
  h.down(key::C);
  h.step(10);  // within the hold pose's 20 steps: the form still shows its fire pose
  EXPECT_DOUBLE_EQ(form().specialPower, 0);
  h.up(key::C);
  h.step();
  EXPECT_EQ(h.count("objOrviSpecial1"), 1);
  EXPECT_EQ(form().special, 1);
  EXPECT_DOUBLE_EQ(form().maxPower, 80);
}

// The side of the opponent picks the pair, and the push has the sign of the direction from the
// form to the opponent.
struct PushCase {
  int key;
  double gap;
  const char* mine;
  const char* theirs;
  double by;
};

// Both projectiles are made without speed, so any change of x comes from the press: to the right
// 2000 becomes 2012 and 2600 becomes 2612, to the left 1988 and 2588. They stand 600 px apart,
// which is why the clash has to be set by hand instead of arising from a touch.
TEST_F(Orvi, EachClashPressPushesTheLockedPair12Px) {
  const PushCase cases[] = {{key::C, 600, "objOrviSpecial1", "objDakroSpecial2", 12},
                            {key::C, -600, "objOrviSpecial2", "objDakroSpecial1", -12},
                            {key::V, 600, "objOrviSpecial3", "objDakroSpecial2", 12},
                            {key::V, -600, "objOrviSpecial4", "objDakroSpecial1", -12}};
  quietFight();
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.mine);
    standApart(c.gap);
    dakro().sprite = h.sprite("DakroLyrnSpecial3");  // its beam lives
    form().state = kNormal;
    // The form's projectile ends once special is 0, so it must be 1 for the pair to last through
    // the step.
    form().special = 1;
    form().clash = 1;
    Instance& mine = spawn(c.mine, 2000, 300);
    Instance& theirs = spawn(c.theirs, 2600, 300);
    h.down(c.key);
    h.step();
    EXPECT_DOUBLE_EQ(mine.x, 2000 + c.by);
    EXPECT_DOUBLE_EQ(theirs.x, 2600 + c.by);
    // The pair and the held key are cleared together, so the next case starts with a new press and
    // finds one pair in the room.
    h.up(c.key);
    h.world().destroyAll(mine.object());
    h.world().destroyAll(theirs.object());
    h.step();
  }
}

TEST_F(Orvi, TheClashCameraIsOneAndAHalfTimesTheGapHigh) {
  form().clash = 1;
  // The gap is measured before the step, which holds as long as neither fighter moves in it. The
  // two asserts keep the test within gaps between 0 and 1000; a gap of 600, for instance, asks for
  // a view 900 high.
  double d = core::gapBetween(form(), dakro());
  ASSERT_GT(d, 0);
  ASSERT_LT(d, 1000);
  h.step();
  EXPECT_DOUBLE_EQ(h.world().view().height, 1.5 * d);
}

// Dead is set by hand with full health, so this looks at the state's own step and not at the way
// into it.
TEST_F(Orvi, DeadFallsAndKeepsItsSidewaysSpeedUntilTheClamp) {
  quietFight();
  form().state = kDead;
  form().hspeed = 30;
  double x = form().x;
  h.step();
  EXPECT_DOUBLE_EQ(form().hspeed, 30);
  EXPECT_DOUBLE_EQ(form().gravity, 5);
  EXPECT_DOUBLE_EQ(form().vspeed, 5);  // set to 0, then the step's gravity
  EXPECT_DOUBLE_EQ(form().x, x + 30);
  EXPECT_TRUE(shows(form(), "OrviDamage5"));
  // From 3970 the first step finds nothing to clamp and moves the form to 4000; the second pulls
  // it back to 3980 and then adds 30, giving 4010. The clamp comes before the movement, so the
  // form rests 30 px past the limit.
  form().x = 3970;
  h.step(2);
  // Each step clamps it to 3980 and its speed carries it 30 px on: it drifts no further.
  EXPECT_DOUBLE_EQ(form().x, 3980 + 30);
  h.step(3);
  EXPECT_DOUBLE_EQ(form().x, 3980 + 30);
  EXPECT_DOUBLE_EQ(form().hspeed, 30);
}

// --- hits taken ------------------------------------------------------------------------

struct BeamHitCase {
  // The beam that strikes the form. Its number gives its direction: 2 comes from the right and 1
  // from the left.
  const char* beam;
  // The next four names are the form's projectiles that fly against this beam, with their trails,
  // and must be gone after the hit.
  const char* lostSpecial;
  const char* lostBeam;
  const char* lostSpecialTrail;
  const char* lostBeamTrail;
  // A projectile of the form that flies the same way as the beam and must outlive the hit.
  const char* kept;
  double burst;
};

// Each test runs once per beam with a newly built fixture and room, so these tests reset nothing
// between the two beams.
class OrviBeamHit : public Stage07, public ::testing::WithParamInterface<BeamHitCase> {};

// The form's projectiles are placed hundreds of pixels away from the form and from one another, so
// their end can't come from a touch and must come from the hit itself. The fire pose keeps the
// beam alive until it strikes.
TEST_P(OrviBeamHit, ThrowsTheFormIntoDamage1AndEndsWhatFliesTowardTheBeam) {
  const BeamHitCase& c = GetParam();
  dakro().sprite = h.sprite("DakroLyrnSpecial3");
  form().special = 1;
  form().clash = 1;
  Instance& special = spawn(c.lostSpecial, form().x - 300, form().y - 500);
  Instance& beam = spawn(c.lostBeam, form().x - 300, form().y + 500);
  spawn(c.lostSpecialTrail, special.x, special.y);
  spawn(c.lostBeamTrail, beam.x, beam.y);
  Instance& kept = spawn(c.kept, form().x - 600, form().y - 400);
  // Ids are taken before the step because the references to the first two must not be read once
  // the hit has removed them.
  int specialId = special.id(), beamId = beam.id(), keptId = kept.id();
  spawnOn(c.beam, form());
  h.step();
  core::PlayerForm& f = form();
  EXPECT_DOUBLE_EQ(f.vida, 80);
  EXPECT_EQ(f.state, kDamage1);
  EXPECT_EQ(f.thrown, 1);
  EXPECT_EQ(f.special, 0);
  EXPECT_EQ(f.clash, 0);
  EXPECT_EQ(f.timer(2), 10);
  EXPECT_EQ(f.timer(6), 20);
  EXPECT_TRUE(shows(f, "OrviDamage4"));
  EXPECT_FALSE(alive(specialId));
  EXPECT_FALSE(alive(beamId));
  EXPECT_EQ(h.count(c.lostSpecialTrail), 0);
  EXPECT_EQ(h.count(c.lostBeamTrail), 0);
  // This has to be checked in the step of the hit. Special is 0 from then on, and a projectile of
  // the form ends in its next step when it finds that.
  EXPECT_TRUE(alive(keptId));
  EXPECT_EQ(h.count(c.beam), 0);
  EXPECT_EQ(dakro().state, 2);
  EXPECT_TRUE(h.sawEvent("play soundQoruExplotion"));
  const Explosion* e = lastExplosion();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->color, kPurple);
  EXPECT_DOUBLE_EQ(e->radius, c.burst);
}

TEST_P(OrviBeamHit, ALethalBeamShowsTheLoseBannerAtOnceEitherWay) {
  const BeamHitCase& c = GetParam();
  dakro().sprite = h.sprite("DakroLyrnSpecial3");
  // Less than the 20 a beam costs, so either beam is lethal.
  form().vida = 10;
  spawnOn(c.beam, form());
  h.step();
  EXPECT_EQ(form().state, kDamage1);  // the handler ends in Damage1 ...
  ASSERT_EQ(h.count("objEnd7"), 1);
  Instance* banner = h.first("objEnd7");
  EXPECT_DOUBLE_EQ(banner->x, 640);
  EXPECT_DOUBLE_EQ(banner->y, 310);
  h.step();
  EXPECT_EQ(form().state, kDead);  // ... and the next step's health test puts it in Dead
  EXPECT_EQ(h.count("objEnd7"), 1);
  // The sprite is read after the second step, while the banner's existence and place are already
  // checked after the first.
  EXPECT_TRUE(shows(*h.first("objEnd7"), "sLose"));
  EXPECT_EQ(form().timer(0), -1);  // no advert path in this stage
}

// Explosion radii: 10 + 6 x the size, sizes 10 and 15.
INSTANTIATE_TEST_SUITE_P(
    Stage07, OrviBeamHit,
    ::testing::Values(BeamHitCase{"objDakroSpecial2", "objOrviSpecial1", "objOrviSpecial3", "objOrviSpecialAura1",
                                  "objOrviSpecialAura3", "objOrviSpecial4", 70},
                      BeamHitCase{"objDakroSpecial1", "objOrviSpecial2", "objOrviSpecial4", "objOrviSpecialAura2",
                                  "objOrviSpecialAura4", "objOrviSpecial3", 100}));

// The form is in its entrance, where it doesn't move by itself, so the 1.5 px to the left are the
// push of the blast alone, directed away from the opponent.
TEST_F(Orvi, AnUnguardedBlastCosts1AndShowsDamage4) {
  double x = form().x;  // objDakro stands to its right
  Instance& blast = spawnOn("objBullet2", form());
  int blastId = blast.id();
  h.step();
  EXPECT_DOUBLE_EQ(form().vida, 99);
  EXPECT_TRUE(shows(form(), "OrviDamage4"));
  EXPECT_DOUBLE_EQ(form().x, x - 1.5);
  EXPECT_FALSE(alive(blastId));
  EXPECT_TRUE(h.sawEvent("play soundKiExplotion"));
  const Explosion* e = lastExplosion();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->color, kYellow);
  EXPECT_EQ(form().state, 193);  // a blast leaves the state
}

// The guard is recognised by the sprite: no key is held and the state is still the entrance. The
// tolerance is there because 0.3 has no exact binary form.
TEST_F(Orvi, AGuardedBlastCosts0Point3AndKeepsTheGuard) {
  form().sprite = h.sprite("OrviGuard");
  spawnOn("objBullet2", form());
  h.step();
  EXPECT_NEAR(form().vida, 99.7, 1e-9);
  EXPECT_TRUE(shows(form(), "OrviGuard"));
}

TEST_F(Orvi, ALethalBlastFellsTheFormAtOnceWithoutTheBlastSound) {
  const bool guarded[] = {false, true};
  for (bool guard : guarded) {
    SCOPED_TRACE(guard);
    h.world().destroyAll(id("objEnd7"));
    form().state = 193;
    form().sprite = h.sprite(guard ? "OrviGuard" : "OrviIDLE");
    // 0.2 is below both costs, 1 without a guard and 0.3 with it, so one value is lethal in both
    // passes.
    form().vida = 0.2;
    spawnOn("objBullet2", form());
    // Drops sounds logged in the earlier pass or during the setup, so the check below speaks for
    // this hit.
    h.clearEvents();
    h.step();
    EXPECT_EQ(form().state, kDead);
    EXPECT_FALSE(h.sawEvent("play soundKiExplotion"));
    EXPECT_EQ(h.count("objBullet2"), 0);
    EXPECT_EQ(h.count("objEnd7"), 0);  // the next step's health test shows it
    h.step();
    ASSERT_EQ(h.count("objEnd7"), 1);
    EXPECT_DOUBLE_EQ(h.first("objEnd7")->y, 310);
  }
}

// The opponent's sprite and state at the moment of the blow decide what it does to the form.
struct BlowCase {
  const char* dakroShows;
  int dakroState;
  int formState;  // after the hit
  int recover;    // countdown timer 6; -1: not armed
};

// All five blows cost 0.5. The last row shows that an opponent in state 8 takes health but neither
// changes the form's state nor arms its recovery timer, even with the fourth blow's sprite.
TEST_F(Orvi, TheFourthComboBlowKnocksBackAndTheOthersAreLightHits) {
  const BlowCase cases[] = {{"sDakroCombo4", kOff, kDamage1, 8}, {"sDakroCombo1", kOff, kDamage, 8},
                            {"sDakroCombo2", kOff, kDamage, 8},  {"sDakroCombo3", kOff, kDamage, 8},
                            {"sDakroCombo4", 8, kNormal, -1}};
  quietFight();
  for (const BlowCase& c : cases) {
    SCOPED_TRACE(std::string(c.dakroShows) + " " + std::to_string(c.dakroState));
    standApart();
    form().state = kNormal;
    dakro().state = c.dakroState;
    dakro().sprite = h.sprite(c.dakroShows);
    spawnOn("objHitbox2", form());
    h.step();
    EXPECT_EQ(form().state, c.formState);
    EXPECT_EQ(form().timer(6), c.recover);
    EXPECT_DOUBLE_EQ(form().vida, 99.5);
    EXPECT_EQ(h.count("objHitbox2"), 0);
    form().vida = 100;
    dakro().state = kOff;
    form().state = kNormal;
    // Ten steps outlast the 8 on timer 6, so the last case can read -1 instead of a countdown left
    // by the case before.
    h.step(10);
  }
}

TEST_F(Orvi, TheLightHitSpriteFollowsTheOpponentsComboSprite) {
  const std::pair<const char*, const char*> cases[] = {
      {"sDakroCombo1", "OrviDamage1"}, {"sDakroCombo2", "OrviDamage2"}, {"sDakroCombo3", "OrviDamage3"}};
  for (const auto& [combo, hit] : cases) {
    form().state = kDamage;
    dakro().sprite = h.sprite(combo);
    h.step();
    EXPECT_TRUE(shows(form(), hit)) << combo;
  }
  // The fourth blow has no light-hit sprite, so the pose put on here must stay. The state isn't
  // set again: the form is taken to be still in kDamage from the loop.
  form().sprite = h.sprite("OrviIDLE");
  dakro().sprite = h.sprite("sDakroCombo4");
  h.step();
  EXPECT_TRUE(shows(form(), "OrviIDLE"));
}

TEST_F(Orvi, TheHeavyHitShowsDamage4) {
  form().state = kDamage1;
  h.step();
  EXPECT_TRUE(shows(form(), "OrviDamage4"));
}

// A blow costs 0.5, so 0.3 is lethal for a light and a heavy one alike. State and banner both come
// in the step of the blow, whereas a lethal blast brings the banner one step later and a lethal
// beam passes through Damage1 first.
TEST_F(Orvi, ALethalBlowPutsTheFormInDead206WithTheLoseBanner) {
  const char* sprites[] = {"sDakroCombo1", "sDakroCombo4"};
  for (const char* s : sprites) {
    SCOPED_TRACE(s);
    h.world().destroyAll(id("objEnd7"));
    form().state = 193;
    form().vida = 0.3;
    dakro().sprite = h.sprite(s);
    spawnOn("objHitbox2", form());
    h.step();
    EXPECT_EQ(form().state, kDead);
    ASSERT_EQ(h.count("objEnd7"), 1);
    EXPECT_TRUE(shows(*h.first("objEnd7"), "sLose"));
    EXPECT_DOUBLE_EQ(h.first("objEnd7")->y, 310);
  }
}

// The winning banner sits at 320, 10 px below the losing one, so the height tells which health
// test made it.
TEST_F(Orvi, ADefeatedOpponentIsPutInWeekWithTheWinBannerAt320) {
  quietFight();
  dakro().vida = 0;
  h.step();
  EXPECT_EQ(dakro().state, 11);
  ASSERT_EQ(h.count("objEnd7"), 1);
  EXPECT_DOUBLE_EQ(h.first("objEnd7")->y, 320);
  h.step();
  EXPECT_TRUE(shows(*h.first("objEnd7"), "sWin"));
}

}  // namespace
}  // namespace sky::stage07_test
