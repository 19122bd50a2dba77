// Stage 6's player form objZorvannLyr: its record, state indices, special
// and beam poses, clash pushes and camera, charge cloud, its fall, and the
// hits it takes from objQuellar.
#include <string>
#include <utility>

#include "core/fight_rules.h"
#include "support/player_record.h"
#include "engine/color.h"
#include "stage06_fight.h"

namespace sky::stage06_test {
namespace {

using ZorvannLyr = Stage06;

TEST_F(ZorvannLyr, IsCreatedWithTheFirstFormsRecordInItsEntrance164) {
  sky::testing::expectFreshRecord(form(), 164);
}

TEST_F(ZorvannLyr, TheStartBannerSetsNormal165AndMove2InStep99) {
  // The banner acts on both fighters in one step: the form goes from 164 to 165 and the opponent
  // from 0 to 2 as the banner disappears. One step earlier neither has changed.
  h.step(kBannerSteps - 1);
  EXPECT_EQ(form().state, 164);
  EXPECT_EQ(quellar().state, 0);
  h.step();
  EXPECT_EQ(h.count("objStart6"), 0);
  EXPECT_EQ(form().state, 165);
  EXPECT_EQ(quellar().state, 2);
}

struct KeyCase {
  int key;
  int attack;  // the kick cycle's place before the press
  int state;
};

TEST_F(ZorvannLyr, NormalEntersItsStatesByKey) {
  // For G the state is 171 plus the cycle's place, so places 1, 2 and 3 give 172, 173 and 174.
  const KeyCase cases[] = {{key::H, 1, 166}, {key::X, 1, 167}, {key::F, 1, 168},
                           {key::G, 1, 172}, {key::G, 2, 173}, {key::G, 3, 174}};
  startStill();
  for (const KeyCase& c : cases) {
    // The place is below 10, so the sum differs for each row, even for the three that share G.
    SCOPED_TRACE(c.key * 10 + c.attack);
    standApart();
    // State, cycle place and wait are all set again, because the row before has left the form in
    // another state.
    form().state = kNormal;
    form().attack = c.attack;
    form().waitAttack = 0;
    h.down(c.key);
    h.step();
    EXPECT_EQ(form().state, c.state);
    // The release needs a step of its own. Without it the G rows, which follow one another, would
    // find the key still held and see no new press.
    h.up(c.key);
    h.step();
  }
}

TEST_F(ZorvannLyr, ChargeAndKiReturnToNormal165OnRelease) {
  startStill();
  for (int k : {key::H, key::X}) {
    standApart();
    form().state = kNormal;
    // The first step enters the state with the key down; the second runs with it up and must
    // already be back in 165.
    h.down(k);
    h.step();
    h.up(k);
    h.step();
    EXPECT_EQ(form().state, kNormal) << k;
  }
}

TEST_F(ZorvannLyr, KiFiresStageThreesBullet1RightAndBullet2Left) {
  startStill();
  double fx = form().x, fy = form().y;
  // Sets the firing state directly, so the shot doesn't depend on a key press.
  form().state = 167;
  h.step();
  Instance* right = h.first("objDakroDovBullet1");
  ASSERT_NE(right, nullptr);
  EXPECT_DOUBLE_EQ(right->hspeed, 45);
  // The blast is created 10 px left of the form's x and moves within the same step: from x = 1000
  // it starts at 990 and is seen at 1035.
  EXPECT_DOUBLE_EQ(right->x, fx - 10 + 45);
  EXPECT_DOUBLE_EQ(right->y, fy - 5);
  EXPECT_TRUE(shows(form(), "ZorvannKi1"));

  // Puts the opponent on the other side, which turns the next shot to the left.
  quellar().x = form().x - 600;
  // Read again because the form may have moved during the first shot's step.
  fx = form().x;
  // Set by hand so that the second shot doesn't depend on what the first one left in this flag.
  form().canShoot = 1;
  form().state = 167;
  h.step();
  Instance* left = h.first("objDakroDovBullet2");
  ASSERT_NE(left, nullptr);
  EXPECT_DOUBLE_EQ(left->hspeed, -45);
  EXPECT_DOUBLE_EQ(left->xscale, 1);  // not mirrored
  // The left blast has no 10 px offset: it starts at the form's x, so one step of travel puts it
  // at fx - 45.
  EXPECT_DOUBLE_EQ(left->x, fx - 45);
}

TEST_F(ZorvannLyr, TheSpecialHoldShowsSpecial7ThroughoutAndFiresWithSpecial8) {
  startStill();
  h.down(key::C);
  h.step();
  EXPECT_TRUE(shows(form(), "ZorvannSpecial7"));
  // The timer is set in the first held step. The 24 steps that follow run past its 20, and by then
  // the charge level is at least 50, enough for the release to fire.
  EXPECT_EQ(form().timer(8), 20);
  h.step(24);  // past the special timer: the same pose again
  EXPECT_TRUE(shows(form(), "ZorvannSpecial7"));
  EXPECT_GE(form().specialPower, 50);
  double fx = form().x;
  h.up(key::C);
  h.step();
  EXPECT_TRUE(shows(form(), "ZorvannSpecial8"));
  // special remains 1 while the projectile is in flight, which also holds the charge level at 0.
  EXPECT_EQ(form().special, 1);
  EXPECT_DOUBLE_EQ(form().maxPower, 80);
  Instance* special = h.first("objZorvannSpecial1");
  ASSERT_NE(special, nullptr);
  EXPECT_DOUBLE_EQ(special->hspeed, 35);
  EXPECT_DOUBLE_EQ(special->x, fx - 10 + 35);
}

TEST_F(ZorvannLyr, AnEarlySpecialReleaseClearsSpecialAndTheChargeLevel) {
  startStill();
  h.down(key::C);
  // Ten steps are fewer than the 20 of timer 8, so this release comes too early: nothing is fired
  // and the charge gathered so far is dropped.
  h.step(10);
  h.up(key::C);
  h.step();
  EXPECT_EQ(form().special, 0);
  EXPECT_DOUBLE_EQ(form().specialPower, 0);
  EXPECT_EQ(h.count("objZorvannSpecial1"), 0);
}

TEST_F(ZorvannLyr, TheBeamHoldShowsSpecial1ThenSpecial2AndFiresWithSpecial3) {
  startStill(-600);  // objQuellar to the left: the mirrored beam
  h.down(key::V);
  h.step();
  EXPECT_TRUE(shows(form(), "ZorvannSpecial1"));
  // The pose changes when this timer has run: Special1 in the first step, Special2 30 steps later.
  EXPECT_EQ(form().timer(5), 30);
  h.step(30);
  EXPECT_TRUE(shows(form(), "ZorvannSpecial2"));
  // Set by hand so that the release fires however much the hold has charged.
  form().specialPower = 100;
  double fx = form().x;
  h.up(key::V);
  h.step();
  EXPECT_TRUE(shows(form(), "ZorvannSpecial3"));
  EXPECT_EQ(form().special, 1);
  // The beam leaves 10 less energy than the special does from the same start, 70 against 80.
  EXPECT_DOUBLE_EQ(form().maxPower, 70);
  Instance* beam = h.first("objZorvannSpecial4");
  ASSERT_NE(beam, nullptr);
  EXPECT_DOUBLE_EQ(beam->hspeed, -35);
  EXPECT_DOUBLE_EQ(beam->xscale, -1);
  // The offset and the speed both change sign for the left beam: from x = 2000 it starts at 2010
  // and is seen at 1975.
  EXPECT_DOUBLE_EQ(beam->x, fx + 10 - 35);
  EXPECT_EQ(h.count("objZorvannSpecial3"), 0);
}

TEST_F(ZorvannLyr, WhileItsProjectileFliesTheChargeLevelStaysAt0) {
  startStill();
  form().special = 1;
  // Placed 400 px above the form to keep it clear of the fight, since the level has to be read
  // while the projectile still exists.
  spawn("objZorvannSpecial3", form().x + 200, form().y - 400, 35);
  h.step(5);
  EXPECT_DOUBLE_EQ(form().specialPower, 0);
}

struct PushCase {
  int key;
  const char* mine;
  const char* theirs;
  double gap;   // objQuellar's side
  double push;  // how far both move
};

TEST_F(ZorvannLyr, EachClashPressPushesTheLockedPair12Px) {
  // V drives the beams, Special3 and Special4, and C the specials, Special1 and Special2. The push
  // has the sign of the gap, so a press moves both projectiles toward the opponent.
  const PushCase cases[] = {{key::V, "objZorvannSpecial3", "objQuellarSpecial2", 600, 12},
                            {key::V, "objZorvannSpecial4", "objQuellarSpecial1", -600, -12},
                            {key::C, "objZorvannSpecial1", "objQuellarSpecial2", 600, 12},
                            {key::C, "objZorvannSpecial2", "objQuellarSpecial1", -600, -12}};
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.mine);
    // A new room for each row, so that clash flags, held keys and projectiles can't reach the next
    // one.
    sky::testing::GameHarness fresh{"StageQuellar"};
    auto& f = *fresh.first<core::PlayerForm>("objZorvannLyr");
    auto& q = *fresh.first<core::Opponent>("objQuellar");
    f.x = 1700;
    q.x = 1700 + c.gap;
    f.y = q.y = 1000;
    f.state = kNormal;
    q.state = 1;
    q.sprite = fresh.sprite("QuellarSpecial3");  // its beam lives on
    f.special = f.clash = 1;
    // With a gap of 600 the player's projectile starts at 1700 + 300 = 2000 and ends at 2012,
    // while the other goes from 2300 to 2312. With -600 they go from 1400 to 1388 and from 1700 to
    // 1688.
    double at = f.x + c.gap / 2;
    // Both hang at y = 400, far above the fighters at 1000, and 300 px apart, so the movement
    // measured comes from the key press and not from a hit.
    Instance& mine = *fresh.world().create(fresh.objectIndex(c.mine), at, 400).get();
    Instance& theirs = *fresh.world().create(fresh.objectIndex(c.theirs), at + 300, 400).get();
    fresh.down(c.key);
    fresh.step();
    EXPECT_DOUBLE_EQ(mine.x, at + c.push);
    EXPECT_DOUBLE_EQ(theirs.x, at + 300 + c.push);
  }
}

TEST_F(ZorvannLyr, TheClashCameraIsOneAndAHalfTimesTheGapHigh) {
  form().clash = 1;
  // Taken before the step, as the camera is compared with the gap at this point. A gap of 600
  // gives a view 1200 wide and 900 high.
  double d = core::gapBetween(form(), quellar());
  ASSERT_GT(d, 0);
  ASSERT_LT(d, 1000);
  h.step();
  EXPECT_DOUBLE_EQ(h.world().view().height, 1.5 * d);
  EXPECT_DOUBLE_EQ(h.world().view().width, 2 * d);
}

TEST_F(ZorvannLyr, ChargingCreatesItsOwnCloudOfSystem12BelowTheForm) {
  startStill();
  h.down(key::H);
  h.step();
  EXPECT_EQ(form().state, 166);
  // The first step just enters 166. The charge pose and the cloud come from that state's script,
  // which runs one step later.
  h.step();
  EXPECT_TRUE(shows(form(), "ZorvannCharge"));
  Instance* cloud = h.first("objParticulasZorvannLyrCarga");
  ASSERT_NE(cloud, nullptr);
  EXPECT_DOUBLE_EQ(cloud->x, form().x);
  EXPECT_DOUBLE_EQ(cloud->y, form().y + 14);
  // The cloud is the form's own object, so the general charge cloud must not appear beside it.
  EXPECT_EQ(h.count("objParticulasCarga"), 0);
  h.step(3);
  EXPECT_EQ(h.count("objParticulasZorvannLyrCarga"), 1);  // one system 12 at a time
}

TEST_F(ZorvannLyr, DeadFallsAndKeepsSlidingSidewaysUntilTheClamp) {
  startStill();
  form().state = 177;
  form().hspeed = 30;
  form().x = 3900;
  form().vida = 0;
  h.step();
  EXPECT_TRUE(shows(form(), "ZorvannDamage5"));
  EXPECT_DOUBLE_EQ(form().hspeed, 30);
  EXPECT_DOUBLE_EQ(form().vspeed, 5);  // the gravity of this step
  EXPECT_DOUBLE_EQ(form().x, 3930);
  // Each step the clamp holds it at 3980, and its speed carries it on by 30.
  h.step(4);
  EXPECT_DOUBLE_EQ(form().hspeed, 30);
  // From 3930 the form goes to 3960 and 3990; the fourth step pulls it back to 3980 and then adds
  // 30. The clamp comes before the movement, so the position read after a step settles at 4010,
  // past the clamp's limit.
  EXPECT_DOUBLE_EQ(form().x, 3980 + 30);
  h.step();
  EXPECT_DOUBLE_EQ(form().x, 3980 + 30);
}

// --- hits taken ------------------------------------------------------------------------

TEST_F(ZorvannLyr, AnUnguardedBlastCosts1AndShowsDamage4) {
  double x = form().x;  // objQuellar stands to its right
  Instance& blast = spawnOn("objQuellarBullet", form());
  // The id is kept because the blast is destroyed during the step, after which the reference must
  // not be used.
  int blastId = blast.id();
  h.step();
  EXPECT_DOUBLE_EQ(form().vida, 99);
  EXPECT_TRUE(shows(form(), "ZorvannDamage4"));
  // The push of 1.5 px is to the left, away from the opponent.
  EXPECT_DOUBLE_EQ(form().x, x - 1.5);
  EXPECT_FALSE(alive(blastId));
  EXPECT_TRUE(h.sawEvent("play soundKiExplotion"));
  // A blast changes the sprite but not the state, here even during the entrance.
  EXPECT_EQ(form().state, 164);
  const Explosion* e = lastExplosion();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->color, kYellow);
}

TEST_F(ZorvannLyr, AGuardedBlastCosts0Point3AndKeepsTheGuard) {
  // Setting the sprite alone is enough to guard: the handler goes by the pose shown, and the state
  // is still the entrance. The cost falls from 1 to 0.3.
  form().sprite = h.sprite("ZorvannGuard");
  spawnOn("objQuellarBullet", form());
  h.step();
  EXPECT_NEAR(form().vida, 99.7, 1e-9);
  EXPECT_TRUE(shows(form(), "ZorvannGuard"));
}

TEST_F(ZorvannLyr, ALethalBlastIsDeadAtOnceSilentlyAndTheBannerFollows) {
  for (const char* pose : {"ZorvannIDLE", "ZorvannGuard"}) {
    SCOPED_TRACE(pose);
    sky::testing::GameHarness fresh{"StageQuellar"};
    auto& f = *fresh.first<core::PlayerForm>("objZorvannLyr");
    // Less than the guarded cost of 0.3 as well as the full cost of 1, so the blast is lethal in
    // both poses.
    f.vida = 0.2;
    f.sprite = fresh.sprite(pose);
    fresh.world().create(fresh.objectIndex("objQuellarBullet"), f.x, f.y);
    // Drops the events logged while the room was built, so the check for a missing sound covers
    // this step alone.
    fresh.clearEvents();
    fresh.step();
    EXPECT_EQ(f.state, 177);
    EXPECT_FALSE(fresh.sawEvent("play soundKiExplotion"));
    EXPECT_FALSE(fresh.world().particles().explosions().empty());
    // A lethal blast sets 177 in its own step, but the banner appears in the step after. A lethal
    // beam or blow has the banner there at once.
    EXPECT_EQ(fresh.count("objEnd6"), 0);
    EXPECT_EQ(fresh.count("objQuellarBullet"), 0);
    fresh.step();
    ASSERT_EQ(fresh.count("objEnd6"), 1);
    EXPECT_DOUBLE_EQ(fresh.first("objEnd6")->y, 310);
  }
}

// Each opponent's beam is paired with the player's beam that flies against it: that one and its
// trail are lost, while the beam for the other direction is kept.
struct BeamHitCase {
  const char* beam;
  const char* ownBeamLost;
  const char* ownTrailLost;
  const char* ownBeamKept;
  // Enters the radius as 10 + 6 * burst, so 10 gives 70 and 15 gives 100.
  double burst;
};

class ZorvannBeamHit : public Stage06, public ::testing::WithParamInterface<BeamHitCase> {};

TEST_P(ZorvannBeamHit, ThrowsTheFormIntoDamage1WithDamage4AndEndsItsOncomingBeam) {
  const BeamHitCase& c = GetParam();
  // The opponent's beam lives as long as this firing pose is shown; in another pose it would be
  // gone before it could hit.
  quellar().sprite = h.sprite("QuellarSpecial3");
  // Both flags start at 1 so that the handler's reset to 0 can be seen.
  form().special = 1;
  form().clash = 1;
  Instance& lost = spawn(c.ownBeamLost, form().x - 300, form().y);
  spawn(c.ownTrailLost, lost.x, lost.y);
  // Set higher and farther away than the lost beam, so that it survives by its type and isn't
  // caught up in the hit.
  Instance& kept = spawn(c.ownBeamKept, form().x - 600, form().y - 400);
  int lostId = lost.id(), keptId = kept.id();
  spawnOn(c.beam, form());
  h.step();
  core::PlayerForm& f = form();
  EXPECT_DOUBLE_EQ(f.vida, 80);
  // The state is the one called Damage1 while the sprite shown is Damage4, so one can't be
  // inferred from the other.
  EXPECT_EQ(f.state, 176);
  EXPECT_EQ(f.thrown, 1);
  EXPECT_EQ(f.special, 0);
  EXPECT_EQ(f.clash, 0);
  EXPECT_EQ(f.timer(2), 10);
  EXPECT_EQ(f.timer(6), 20);
  EXPECT_TRUE(shows(f, "ZorvannDamage4"));
  EXPECT_FALSE(alive(lostId));
  EXPECT_EQ(h.count(c.ownTrailLost), 0);
  EXPECT_TRUE(alive(keptId));
  EXPECT_EQ(h.count(c.beam), 0);
  EXPECT_EQ(h.count("objEnd6"), 0);
  EXPECT_TRUE(h.sawEvent("play soundQoruExplotion"));
  const Explosion* e = lastExplosion();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->color, kPurple);
  EXPECT_DOUBLE_EQ(e->radius, 10 + 6 * c.burst);  // the explosion of size 10 or 15
}

TEST_P(ZorvannBeamHit, ALethalBeamFromEitherSideCreatesTheBannerAtOnce) {
  const BeamHitCase& c = GetParam();
  quellar().sprite = h.sprite("QuellarSpecial3");
  // Below the beam's cost of 20, so the hit is lethal.
  form().vida = 10;
  spawnOn(c.beam, form());
  h.step();
  EXPECT_EQ(form().state, 176);  // the handler ends in Damage1 ...
  ASSERT_EQ(h.count("objEnd6"), 1);
  Instance* banner = h.first("objEnd6");
  EXPECT_TRUE(shows(*banner, "sLose"));
  EXPECT_DOUBLE_EQ(banner->x, 640);
  EXPECT_DOUBLE_EQ(banner->y, 310);
  EXPECT_TRUE(shows(form(), "ZorvannDamage4"));
  h.step();
  EXPECT_EQ(form().state, 177);  // ... and the next step's health test puts it in Dead
  // The step that moves the form to 177 must not add a second banner to the one the hit created.
  EXPECT_EQ(h.count("objEnd6"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Stage06, ZorvannBeamHit,
    ::testing::Values(BeamHitCase{"objQuellarSpecial2", "objZorvannSpecial3", "objZorvannSpecialAura3",
                                  "objZorvannSpecial4", 10},
                      BeamHitCase{"objQuellarSpecial1", "objZorvannSpecial4", "objZorvannSpecialAura4",
                                  "objZorvannSpecial3", 15}));

TEST_F(ZorvannLyr, ABeamWinningTheClashLeavesTheFormInDamage1For20Steps) {
  quellar().sprite = h.sprite("QuellarSpecial3");
  quellar().state = 13;
  quellar().specialPower = 0;
  form().special = 1;
  // Both beams are put on the same spot, so they overlap in the next step and the clash starts
  // there, taking the opponent from 13 to 14.
  Instance& mine = spawn("objZorvannSpecial3", form().x + 200, form().y);
  Instance& theirs = spawn("objQuellarSpecial2", form().x + 200, form().y);
  int mineId = mine.id();
  h.step();
  EXPECT_EQ(form().clash, 1);
  EXPECT_EQ(quellar().state, 14);
  EXPECT_GT(h.count("objZorvannSpecialAura3"), 0);
  theirs.x = form().x;  // it wins the clash and reaches the form
  h.step();
  EXPECT_FALSE(alive(mineId));
  EXPECT_EQ(h.count("objZorvannSpecialAura3"), 0);
  EXPECT_EQ(form().clash, 0);
  EXPECT_EQ(form().state, 176);
  // The hit set timer 6 to 20. After 19 steps the form is still in 176, and the twentieth returns
  // it to normal.
  h.step(19);
  EXPECT_EQ(form().state, 176);
  EXPECT_EQ(form().clash, 0);
  h.step();
  EXPECT_EQ(form().state, kNormal);
}

struct BlowCase {
  const char* quellarShows;
  int quellarState;
  int formState;  // after the hit
};

TEST_F(ZorvannLyr, TheFourthComboBlowKnocksBackAndTheOthersAreLightHits) {
  // The outcome depends on the opponent's sprite and state together: Combo4 knocks back in state
  // 1, but in state 8 it leaves the form alone, although the hitbox is used up all the same.
  const BlowCase cases[] = {{"sQuellarCombo4", 1, 176}, {"sQuellarCombo1", 1, 175},
                            {"sQuellarCombo2", 1, 175}, {"sQuellarCombo3", 1, 175},
                            {"sQuellarCombo4", 8, kNormal}};
  startStill();
  for (const BlowCase& c : cases) {
    SCOPED_TRACE(std::string(c.quellarShows) + " " + std::to_string(c.quellarState));
    standApart();
    form().state = kNormal;
    quellar().state = c.quellarState;
    quellar().sprite = h.sprite(c.quellarShows);
    spawnOn("objHitbox2", form());
    h.step();
    EXPECT_EQ(form().state, c.formState);
    if (c.formState != kNormal) {
      EXPECT_EQ(form().timer(6), 8);
    }
    EXPECT_EQ(h.count("objHitbox2"), 0);
    quellar().state = 1;
    form().state = kNormal;
    // Ten steps outlast the 8 of timer 6, so it can't run out in the middle of the next row.
    h.step(10);
  }
}

TEST_F(ZorvannLyr, TheLightHitSpriteFollowsTheOpponentsComboSprite) {
  const std::pair<const char*, const char*> cases[] = {{"sQuellarCombo1", "ZorvannDamage1"},
                                                       {"sQuellarCombo2", "ZorvannDamage2"},
                                                       {"sQuellarCombo3", "ZorvannDamage3"}};
  for (const auto& [combo, hit] : cases) {
    // In 175 the script picks the hurt sprite from what the opponent shows at that moment, so no
    // hitbox is needed here.
    form().state = 175;
    quellar().sprite = h.sprite(combo);
    h.step();
    EXPECT_TRUE(shows(form(), hit)) << combo;
  }
  // Combo4 has no hurt sprite of its own in this state. Starting from IDLE shows that the sprite
  // is left as it was.
  form().sprite = h.sprite("ZorvannIDLE");
  quellar().sprite = h.sprite("sQuellarCombo4");
  h.step();
  EXPECT_TRUE(shows(form(), "ZorvannIDLE"));
}

TEST_F(ZorvannLyr, ALethalBlowPutsTheFormInDead177WithTheLoseBanner) {
  form().vida = 0.3;
  quellar().sprite = h.sprite("sQuellarCombo1");
  spawnOn("objHitbox2", form());
  h.step();
  // A lethal blow reaches 177 in the same step as its banner, whereas a lethal beam still reads
  // 176 at that point.
  EXPECT_EQ(form().state, 177);
  ASSERT_EQ(h.count("objEnd6"), 1);
  EXPECT_TRUE(shows(*h.first("objEnd6"), "sLose"));
  EXPECT_DOUBLE_EQ(h.first("objEnd6")->x, 640);
  EXPECT_DOUBLE_EQ(h.first("objEnd6")->y, 310);
}

}  // namespace
}  // namespace sky::stage06_test
