// Stage 5's player form objDakroLyrn: its record, state indices, fire points,
// clash camera and push, charge cloud and the hits it takes from objSivo.
#include "core/fight_rules.h"
#include "support/player_record.h"
#include "engine/color.h"
#include "stage05_fight.h"

namespace sky::stage05_test {
namespace {

using DakroLyrn = Stage05;

TEST_F(DakroLyrn, IsCreatedWithTheFirstFormsRecordInItsEntrance135) {
  sky::testing::expectFreshRecord(form(), 135);
}

TEST_F(DakroLyrn, TheEntranceChangesNothingButItsAnimation) {
  double x = form().x, y = form().y;
  h.step(20);
  EXPECT_EQ(form().state, 135);
  EXPECT_DOUBLE_EQ(form().x, x);
  EXPECT_DOUBLE_EQ(form().y, y);
  EXPECT_TRUE(shows(form(), "DakroLyrnEntrance"));
}

// The banner's last step does three things at once: it removes the banner, puts the form in 136
// and puts objSivo in 2. Checking one step earlier as well pins the change to that exact step.
TEST_F(DakroLyrn, TheStartBannerSetsNormal136AndMove2InStep99) {
  h.step(kBannerSteps - 1);
  EXPECT_EQ(form().state, 135);
  EXPECT_EQ(sivo().state, 0);
  h.step();
  EXPECT_EQ(h.count("objStart5"), 0);
  EXPECT_EQ(form().state, 136);
  EXPECT_EQ(sivo().state, 2);
}

struct KeyCase {
  int key;
  // Only the G rows vary this: places 1, 2 and 3 lead to states 143, 144 and 145.
  int attack;  // the kick cycle's place before the press
  int state;
};

TEST_F(DakroLyrn, NormalEntersItsStatesByKey) {
  const KeyCase cases[] = {{key::H, 1, 137}, {key::X, 1, 138}, {key::F, 1, 139},
                           {key::G, 1, 143}, {key::G, 2, 144}, {key::G, 3, 145}};
  startFight();
  for (const KeyCase& c : cases) {
    // The trace number joins key and kick place, so the three G rows can be told apart: the last
    // digit is the attack value.
    SCOPED_TRACE(c.key * 10 + c.attack);
    standApart();
    // Each case starts again from Normal with no attack wait, because the case before it left the
    // form in another state.
    form().state = kNormal;
    form().attack = c.attack;
    form().waitAttack = 0;
    h.down(c.key);
    h.step();
    EXPECT_EQ(form().state, c.state);
    // The release and the extra step make the next case's key a new press, which matters for G,
    // used three times in a row.
    h.up(c.key);
    h.step();
  }
}

TEST_F(DakroLyrn, ChargeAndKiReturnToNormal136OnRelease) {
  startFight();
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

// The first step only takes the form from Normal into Charge. The cloud is checked after the
// second step, when Charge's own script has run.
TEST_F(DakroLyrn, ChargingCreatesItsOwnCloudForSystem8BelowTheForm) {
  startFight();
  sivo().state = 0;
  standApart();
  h.down(key::H);
  h.step();
  EXPECT_EQ(form().state, kCharge);
  h.step();  // the Charge state's first step
  EXPECT_TRUE(shows(form(), "DakroLyrnCharge"));
  Instance* cloud = h.first("objParticulasDakroLyrnCarga");
  ASSERT_NE(cloud, nullptr);
  EXPECT_DOUBLE_EQ(cloud->x, form().x);
  EXPECT_DOUBLE_EQ(cloud->y, form().y + 14);
  EXPECT_TRUE(h.world().particles().systemExists(8));
  // The form must use its own cloud object, so the general one must not appear beside it.
  EXPECT_EQ(h.count("objParticulasCarga"), 0);
}

// Entering the Ki state directly skips the key press. The blast has already moved once when it is
// checked, so its expected x includes one step of speed: to the right, fx - 10 + 45 = fx + 35; to
// the left there is no offset, only fx - 45.
TEST_F(DakroLyrn, KiFiresStage4sBlastsFromXMinus10RightAndFromXLeft) {
  if (h.objectIndex("objDakroLyrBullet1") == kNoObject) GTEST_SKIP() << "stage 4's blasts are not registered";
  startFight();
  sivo().state = 0;  // out of every script: it stands still
  standApart();
  double fx = form().x, fy = form().y;
  form().state = kKi;
  h.step();
  EXPECT_TRUE(shows(form(), "DakroLyrnKi"));
  Instance* right = h.first("objDakroLyrBullet1");
  ASSERT_NE(right, nullptr);
  EXPECT_DOUBLE_EQ(right->hspeed, 45);
  EXPECT_DOUBLE_EQ(right->y, fy - 5);
  EXPECT_DOUBLE_EQ(right->x, fx - 10 + 45);
  EXPECT_DOUBLE_EQ(form().maxPower, 95);

  // Putting objSivo 600 px to the form's left makes the second shot go left. The form's x is read
  // again so that the expectation starts from where it now stands.
  sivo().x = form().x - 600;
  fx = form().x;
  // Setting canShoot by hand allows the second shot at once, without waiting for the form to
  // become ready again.
  form().canShoot = 1;
  form().state = kKi;
  h.step();
  Instance* left = h.first("objDakroLyrBullet2");
  ASSERT_NE(left, nullptr);
  EXPECT_DOUBLE_EQ(left->hspeed, -45);
  EXPECT_DOUBLE_EQ(left->xscale, 1);  // not mirrored
  EXPECT_DOUBLE_EQ(left->x, fx - 45);
}

// --- specials and beams ------------------------------------------------------------------

struct FireCase {
  int key;
  double gap;  // objSivo's x minus the form's
  const char* holdPose;
  const char* firePose;
  const char* fired;
  // An offset at creation only. The test adds one step of speed to it, because the projectile has
  // moved by the time it is looked up.
  double spawnX;  // from the form's x
  double speed, xscale;
  double energyLeft;
};

class DakroLyrnFire : public Stage05, public ::testing::WithParamInterface<FireCase> {};

// The key is held for one step to enter the hold pose, then the charge is set to 100 by hand
// instead of being built up. Releasing the key must fire, empty the charge and leave special at 1,
// with the form's x unchanged.
TEST_P(DakroLyrnFire, AFullReleaseFiresFromItsFirePoseAndKeepsTheFormRooted) {
  const FireCase& c = GetParam();
  startFight();
  sivo().state = 0;
  standApart(c.gap);
  h.down(c.key);
  h.step();
  EXPECT_TRUE(shows(form(), c.holdPose));
  EXPECT_EQ(form().special, 1);
  form().specialPower = 100;
  double fx = form().x;
  h.up(c.key);
  h.step();
  EXPECT_TRUE(shows(form(), c.firePose));
  EXPECT_EQ(form().special, 1);
  EXPECT_DOUBLE_EQ(form().specialPower, 0);
  EXPECT_DOUBLE_EQ(form().maxPower, c.energyLeft);
  Instance* shot = h.first(c.fired);
  ASSERT_NE(shot, nullptr);
  EXPECT_DOUBLE_EQ(shot->hspeed, c.speed);
  EXPECT_DOUBLE_EQ(shot->xscale, c.xscale);
  // For C with objSivo on the right this is fx - 10 + 35 = fx + 25. On the left the signs turn
  // round: fx + 10 - 35 = fx - 25.
  EXPECT_DOUBLE_EQ(shot->x, fx + c.spawnX + c.speed);
  EXPECT_DOUBLE_EQ(form().x, fx);
}

INSTANTIATE_TEST_SUITE_P(
    Stage05, DakroLyrnFire,
    ::testing::Values(
        FireCase{key::C, 600, "DakroLyrnSpecial1", "DakroLyrnSpecial3", "objDakroLyrnSpecial1", -10, 35, 1, 80},
        FireCase{key::C, -600, "DakroLyrnSpecial1", "DakroLyrnSpecial3", "objDakroLyrnSpecial2", 10, -35, -1, 80},
        FireCase{key::V, 600, "DakroLyrnSpecial7", "DakroLyrnSpecial9", "objDakroLyrnSpecial3", -10, 35, 1, 70},
        FireCase{key::V, -600, "DakroLyrnSpecial7", "DakroLyrnSpecial9", "objDakroLyrnSpecial4", 10, -35, -1,
                 70}));

// The holds last 21 and 31 steps, one more than the 20 and 30 after which the second pose is due.
// C is released for a step before V is pressed, so the two holds do not overlap.
TEST_F(DakroLyrn, TheSecondHoldPosesShowAfter20And30Steps) {
  startFight();
  sivo().state = 0;
  standApart();
  h.down(key::C);
  h.step(21);
  EXPECT_TRUE(shows(form(), "DakroLyrnSpecial2"));
  h.up(key::C);
  h.step();
  h.down(key::V);
  h.step(31);
  EXPECT_TRUE(shows(form(), "DakroLyrnSpecial8"));
}

struct PushCase {
  int key;
  const char* mine;
  const char* theirs;
  double gap;
  // The sign follows the side objSivo is on: 12 when it stands to the right, -12 when it stands to
  // the left, so a press drives both projectiles away from the form.
  double push;  // both move by this per press
};

class DakroLyrnClashPush : public Stage05, public ::testing::WithParamInterface<PushCase> {};

// The clash is set up by hand through the special and clash fields, not by letting projectiles
// meet. Both must move by the same amount, which keeps the locked pair together.
TEST_P(DakroLyrnClashPush, APressInAClashMovesBothLockedProjectiles12Px) {
  const PushCase& c = GetParam();
  startFight();
  standApart(c.gap);
  sivo().state = 0;  // it stands in its beam pose, not pushing
  sivo().sprite = h.sprite("SivoSpecial2");
  form().special = 1;
  form().clash = 1;
  double mid = form().x + c.gap / 2;
  // The two projectiles share the midpoint's x but sit 300 px above and 300 px below the form's
  // row, so they start 600 px from each other.
  Instance& mine = spawn(c.mine, mid, form().y - 300);
  Instance& theirs = spawn(c.theirs, mid, form().y + 300);
  double mx = mine.x, tx = theirs.x;
  h.down(c.key);
  h.step();
  EXPECT_DOUBLE_EQ(mine.x, mx + c.push);
  EXPECT_DOUBLE_EQ(theirs.x, tx + c.push);
}

INSTANTIATE_TEST_SUITE_P(
    Stage05, DakroLyrnClashPush,
    ::testing::Values(PushCase{key::C, "objDakroLyrnSpecial1", "objSivoSpecial2", 600, 12},
                      PushCase{key::C, "objDakroLyrnSpecial2", "objSivoSpecial1", -600, -12},
                      PushCase{key::V, "objDakroLyrnSpecial3", "objSivoSpecial2", 600, 12},
                      PushCase{key::V, "objDakroLyrnSpecial4", "objSivoSpecial1", -600, -12}));

TEST_F(DakroLyrn, TheClashCameraIsOneAndAHalfTimesTheGapHighInBothBands) {
  for (double gap : {400.0, 1400.0}) {
    SCOPED_TRACE(gap);
    standApart(gap);
    form().clash = 1;
    double d = core::gapBetween(form(), sivo());
    h.step();
    // The gap is measured after the step, so any movement of the fighters in that step is
    // included. If it is 400, the view must be 600 high.
    d = core::gapBetween(form(), sivo());
    EXPECT_NEAR(h.world().view().height, 1.5 * d, 1e-6);
  }
}

// --- hits taken ------------------------------------------------------------------------

struct BeamHitCase {
  const char* beam;
  // This and beamLost are the form's own projectiles that fly against the incoming beam. Both must
  // be destroyed by the hit.
  const char* specialLost;
  const char* beamLost;
  const char* trailLost;
  // A projectile of the form's that flies the same way as the beam, which the hit must leave
  // alone.
  const char* kept;
  // The size of the explosion, not its radius. Size 10 gives a radius of 10 + 6 * 10 = 70, and
  // size 15 gives 100.
  double burst;
  bool bannerOnLethal;
};

class DakroLyrnBeamHit : public Stage05, public ::testing::WithParamInterface<BeamHitCase> {};

// One hit has to reset much state together: health, special, clash, two timers, the pose and the
// projectiles in flight. A field left behind, such as clash, would carry the old clash into the
// fight after the throw.
TEST_P(DakroLyrnBeamHit, ThrowsTheFormIntoDamage1AndEndsWhatFliesTowardTheBeam) {
  const BeamHitCase& c = GetParam();
  // objSivo's beams end when its sprite leaves the beam pose, as sivo_test.cpp checks, so it is
  // given that pose before a beam is placed.
  sivo().sprite = h.sprite("SivoSpecial2");
  form().special = 1;
  form().clash = 1;
  Instance& special = spawn(c.specialLost, form().x - 300, form().y - 300);
  Instance& beam = spawn(c.beamLost, form().x - 300, form().y + 300);
  spawn(c.trailLost, special.x, special.y);
  // A second trail piece 40 px away shows that the whole trail is cleared, not just the piece
  // lying on the projectile.
  spawn(c.trailLost, special.x - 40, special.y);
  Instance& kept = spawn(c.kept, form().x - 600, form().y - 400);
  // The ids are taken before the step because two of these instances are expected to be gone after
  // it, when their references must no longer be used.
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
  EXPECT_TRUE(shows(f, "DakroLyrnDamage4"));
  EXPECT_FALSE(alive(specialId));
  EXPECT_FALSE(alive(beamId));
  EXPECT_EQ(h.count(c.trailLost), 0);
  EXPECT_TRUE(alive(keptId));
  EXPECT_EQ(h.count(c.beam), 0);
  EXPECT_TRUE(h.sawEvent("play soundQoruExplotion"));
  const Explosion* e = lastExplosion();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->color, kPurple);
  EXPECT_DOUBLE_EQ(e->radius, 10 + 6 * c.burst);  // the burst of size c.burst
  EXPECT_EQ(f.death, 0);
}

// Dead is reached in two steps: the hit handler ends in Damage1, and the health test of the next
// step moves the form on. For objSivoSpecial1 the banner already exists after the first step, so
// the later count of 1 also proves that it is not created twice.
TEST_P(DakroLyrnBeamHit, ALethalBeamCreatesTheBannerOnlyForSivoSpecial1) {
  const BeamHitCase& c = GetParam();
  sivo().sprite = h.sprite("SivoSpecial2");
  form().vida = 10;
  spawnOn(c.beam, form());
  h.step();
  EXPECT_EQ(form().state, kDamage1);  // the handler ends in Damage1 ...
  EXPECT_EQ(h.count("objEnd5"), c.bannerOnLethal ? 1 : 0);
  h.step();
  EXPECT_EQ(form().state, kDead);  // ... and the next step's health test puts it in Dead
  ASSERT_EQ(h.count("objEnd5"), 1);
  Instance* banner = h.first("objEnd5");
  EXPECT_TRUE(shows(*banner, "sLose"));
  EXPECT_DOUBLE_EQ(banner->x, 640);
  EXPECT_DOUBLE_EQ(banner->y, 310);
  EXPECT_EQ(form().timer(0), -1);  // no advert countdown in this stage
  EXPECT_EQ(form().death, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stage05, DakroLyrnBeamHit,
    ::testing::Values(BeamHitCase{"objSivoSpecial2", "objDakroLyrnSpecial1", "objDakroLyrnSpecial3",
                                  "objDakroLyrnSpecialAura1", "objDakroLyrnSpecial2", 10, false},
                      BeamHitCase{"objSivoSpecial1", "objDakroLyrnSpecial2", "objDakroLyrnSpecial4",
                                  "objDakroLyrnSpecialAura2", "objDakroLyrnSpecial1", 15, true}));

// Both projectiles start on the same spot, so the first step locks them in a clash and leaves a
// trail. The opposing beam is then moved onto the form, which must end the clash, the form's
// projectile and its trail in a single step.
TEST_F(DakroLyrn, LosingAClashEndsTheSpecialAndItsTrailAndHoldsDamage1For20Steps) {
  sivo().sprite = h.sprite("SivoSpecial2");
  sivo().state = 0;
  form().special = 1;
  Instance& mine = spawn("objDakroLyrnSpecial1", form().x + 200, form().y);
  Instance& theirs = spawn("objSivoSpecial2", form().x + 200, form().y);
  int mineId = mine.id();
  h.step();
  EXPECT_EQ(form().clash, 1);
  EXPECT_EQ(sivo().state, 14);
  EXPECT_GT(h.count("objDakroLyrnSpecialAura1"), 0);
  // State 0 takes objSivo out of the clash state 14 before the beam is moved by hand.
  sivo().state = 0;
  theirs.x = form().x;  // it wins the clash and reaches the form
  h.step();
  EXPECT_FALSE(alive(mineId));
  EXPECT_EQ(h.count("objDakroLyrnSpecialAura1"), 0);
  EXPECT_EQ(form().clash, 0);
  EXPECT_EQ(form().state, kDamage1);
  // Damage1 must still hold after 19 steps and be over after the 20th, which fixes its length from
  // both sides.
  h.step(19);
  EXPECT_EQ(form().state, kDamage1);
  h.step();
  EXPECT_EQ(form().state, kNormal);
}

struct BlastCase {
  double gap;  // objSivo's x minus the form's
  bool guarded;
  double vida;
  const char* sprite;
  double push;    // the form's move
  // Follows the side objSivo stands on: -1 when it is to the form's right, 1 when it is to the
  // left.
  double markScale;
};

class DakroLyrnBlastHit : public Stage05, public ::testing::WithParamInterface<BlastCase> {};

// A blast costs 1 health, or 0.3 when guarded, and pushes the form 1.5 px away from objSivo either
// way. It changes the sprite at most, never the state in these cases.
TEST_P(DakroLyrnBlastHit, LeavesTheHitAnimation3PxLeftOfTheFormAndNoSpark) {
  const BlastCase& c = GetParam();
  standApart(c.gap);
  sivo().state = 0;
  // The guard sprite alone makes the hit a guarded one; no key is held.
  if (c.guarded) form().sprite = h.sprite("DakroLyrnGuard");
  double x = form().x, y = form().y;
  int state = form().state;
  Instance& blast = spawnOn("objSivvoBullet", form());
  int blastId = blast.id();
  size_t explosions = explosionCount();
  h.step();
  EXPECT_NEAR(form().vida, c.vida, 1e-9);
  EXPECT_TRUE(shows(form(), c.sprite));
  EXPECT_DOUBLE_EQ(form().x, x + c.push);
  EXPECT_EQ(form().state, state);
  EXPECT_FALSE(alive(blastId));
  EXPECT_EQ(explosionCount(), explosions);
  EXPECT_TRUE(h.sawEvent("play soundKiExplotion"));
  Instance* mark = h.first("objSivoDamage");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(form().b, mark->id());
  // The mark is placed from the form's x before the step. With objSivo on the right, the form ends
  // at x - 1.5 and the mark stands at x - 3.
  EXPECT_DOUBLE_EQ(mark->x, x - 3);
  EXPECT_DOUBLE_EQ(mark->y, y);
  EXPECT_DOUBLE_EQ(mark->xscale, c.markScale);
}

INSTANTIATE_TEST_SUITE_P(Stage05, DakroLyrnBlastHit,
                         ::testing::Values(BlastCase{600, false, 99, "DakroLyrnDamage4", -1.5, -1},
                                           BlastCase{-600, false, 99, "DakroLyrnDamage4", 1.5, 1},
                                           BlastCase{600, true, 99.7, "DakroLyrnGuard", -1.5, -1},
                                           BlastCase{-600, true, 99.7, "DakroLyrnGuard", 1.5, 1}));

// Unlike a beam, a lethal blast puts the form in Dead within the same step and without the
// explosion sound. The hit mark still appears, but the banner comes one step later.
TEST_F(DakroLyrn, ALethalBlastDropsTheFormIntoDeadSilentlyAndTheBannerFollows) {
  standApart();
  sivo().state = 0;
  form().state = kNormal;
  form().vida = 1;
  spawnOn("objSivvoBullet", form());
  h.step();
  EXPECT_EQ(form().state, kDead);
  EXPECT_FALSE(h.sawEvent("play soundKiExplotion"));
  EXPECT_EQ(h.count("objSivoDamage"), 1);
  EXPECT_EQ(h.count("objEnd5"), 0);
  h.step();
  ASSERT_EQ(h.count("objEnd5"), 1);
  EXPECT_DOUBLE_EQ(h.first("objEnd5")->y, 310);
  EXPECT_EQ(form().timer(0), -1);
}

struct BlowCase {
  const char* sivoShows;
  // 0 leaves the given blow sprite in place. 8 is the stun, in which even the fourth blow must not
  // hurt the form.
  int sivoState;
  int formState;  // after the hit
};

// The handler tells the blows apart by the sprite objSivo shows, so the same hitbox gives Damage1
// for the fourth blow and Damage for the first three. The hitbox is used up in every case, even
// when the stunned objSivo's blow has no effect.
TEST_F(DakroLyrn, TheFourthComboBlowKnocksBackAndTheOthersAreLightHits) {
  // State 0 keeps the sprite it is given; in 8 it is stunned.
  const BlowCase cases[] = {{"sSivoCombo4", 0, kDamage1}, {"sSivoCombo1", 0, kDamage},
                            {"sSivoCombo2", 0, kDamage},  {"sSivoCombo3", 0, kDamage},
                            {"sSivoCombo4", 8, kNormal}};
  startFight();
  for (const BlowCase& c : cases) {
    SCOPED_TRACE(std::string(c.sivoShows) + " " + std::to_string(c.sivoState));
    standApart();
    form().state = kNormal;
    sivo().state = c.sivoState;
    sivo().sprite = h.sprite(c.sivoShows);
    spawnOn("objHitbox2", form());
    h.step();
    EXPECT_EQ(form().state, c.formState);
    EXPECT_EQ(h.count("objHitbox2"), 0);
    sivo().state = 0;
    form().state = kNormal;
    h.step(10);
  }
}

TEST_F(DakroLyrn, TheLightHitSpriteCopiesSivosBlow) {
  const std::pair<const char*, const char*> cases[] = {{"sSivoCombo1", "DakroLyrnDamage1"},
                                                       {"sSivoCombo2", "DakroLyrnDamage2"},
                                                       {"sSivoCombo3", "DakroLyrnDamage3"}};
  sivo().state = 0;
  for (const auto& [combo, hit] : cases) {
    form().state = kDamage;
    sivo().sprite = h.sprite(combo);
    h.step();
    EXPECT_TRUE(shows(form(), hit)) << combo;
  }
  // The form is set back to its idle sprite because the loop left a hit sprite on it. The fourth
  // blow has no light-hit sprite, so idle must stay.
  form().sprite = h.sprite("DakroLyrnIdle");
  sivo().sprite = h.sprite("sSivoCombo4");
  h.step();
  EXPECT_TRUE(shows(form(), "DakroLyrnIdle"));
}

// Here Dead and the banner come in the same step as the hit, while a lethal blast needs one step
// more for its banner.
TEST_F(DakroLyrn, ALethalBlowPutsTheFormInDead148WithTheLoseBanner) {
  sivo().state = 0;
  form().vida = 0.3;
  sivo().sprite = h.sprite("sSivoCombo1");
  spawnOn("objHitbox2", form());
  h.step();
  EXPECT_EQ(form().state, kDead);
  ASSERT_EQ(h.count("objEnd5"), 1);
  EXPECT_TRUE(shows(*h.first("objEnd5"), "sLose"));
  EXPECT_DOUBLE_EQ(h.first("objEnd5")->y, 310);
  EXPECT_EQ(form().death, 0);
  EXPECT_EQ(form().timer(0), -1);
}

// The stunned objSivo has no health left, and one step must both move it to 11 and create the
// banner. The win banner stands at y 320, 10 px lower than the lose banner.
TEST_F(DakroLyrn, SivosHealthRunningOutSendsItToWeek11WithTheWinBanner) {
  startFight();
  standApart();
  sivo().state = 8;
  sivo().vida = 0;
  h.step();
  EXPECT_EQ(sivo().state, 11);
  ASSERT_EQ(h.count("objEnd5"), 1);
  EXPECT_TRUE(shows(*h.first("objEnd5"), "sWin"));
  EXPECT_DOUBLE_EQ(h.first("objEnd5")->y, 320);
}

}  // namespace
}  // namespace sky::stage05_test
