// Stage 3's player form objDakroDov: its record, state indices, beam fire
// pose, clash camera and the hits it takes from objMordu.
#include <cmath>

#include "core/fight_rules.h"
#include "support/player_record.h"
#include "engine/color.h"
#include "stage03_fight.h"

namespace sky::stage03_test {
namespace {

using DakroDov = Stage03;

// The tests use bare state numbers: 76 is the entrance, 77 Normal, 78 Charge, 79 Ki, 80 the first
// punch, 84 to 86 the kicks, 87 the light hit, 88 Damage1 and 89 Dead.
TEST_F(DakroDov, IsCreatedWithTheFirstFormsRecordInItsEntrance) {
  sky::testing::expectFreshRecord(form(), 76);
}

TEST_F(DakroDov, TheStartBannerSetsNormal77AndMove2InStep99) {
  // Stopping one step early shows that both fighters wait for the banner; the next step removes it
  // and releases both at once.
  h.step(kBannerSteps - 1);
  EXPECT_EQ(form().state, 76);
  EXPECT_EQ(mordu().state, 1);
  h.step();
  EXPECT_EQ(h.count("objStart3"), 0);
  EXPECT_EQ(form().state, 77);
  EXPECT_EQ(mordu().state, 2);
}

struct KeyCase {
  int key;
  int attack;  // the kick cycle's place before the press
  int state;
};

// The place in the kick cycle matters only for G, where 1, 2 and 3 lead to 84, 85 and 86.
TEST_F(DakroDov, NormalEntersItsStatesByKey) {
  const KeyCase cases[] = {{key::H, 1, 78}, {key::X, 1, 79}, {key::F, 1, 80},
                           {key::G, 1, 84}, {key::G, 2, 85}, {key::G, 3, 86}};
  startFight();
  for (const KeyCase& c : cases) {
    // Key and cycle place packed into one number for the failure message; the place is a single
    // digit, so the three G rows stay apart.
    SCOPED_TRACE(c.key * 10 + c.attack);
    standApart();
    form().state = 77;
    form().attack = c.attack;
    // Cleared so that a wait left by the row before cannot hold back this press.
    form().waitAttack = 0;
    h.down(c.key);
    h.step();
    EXPECT_EQ(form().state, c.state);
    // The release gets a step of its own, so the next row's key counts as newly pressed.
    h.up(c.key);
    h.step();
  }
}

TEST_F(DakroDov, ChargeAndKiReturnToNormal77OnRelease) {
  startFight();
  for (int k : {key::H, key::X}) {
    standApart();
    form().state = 77;
    h.down(k);
    h.step();
    h.up(k);
    h.step();
    EXPECT_EQ(form().state, 77) << k;
  }
}

TEST_F(DakroDov, KiFiresBullet1RightFromXMinus10AndBullet2LeftFromX) {
  startFight();
  mordu().state = 0;  // out of every script: it stands still
  standApart();
  double fx = form().x, fy = form().y;
  form().state = 79;
  h.step();
  Instance* right = h.first("objDakroDovBullet1");
  ASSERT_NE(right, nullptr);
  EXPECT_DOUBLE_EQ(right->hspeed, 45);
  EXPECT_DOUBLE_EQ(right->xscale, 1);
  EXPECT_DOUBLE_EQ(right->y, fy - 5);
  // Created 10 px behind the form and moved 45 px in the same step, which leaves it 35 px in
  // front.
  EXPECT_DOUBLE_EQ(right->x, fx - 10 + 45);
  EXPECT_DOUBLE_EQ(form().maxPower, 95);

  mordu().x = form().x - 600;
  fx = form().x;
  // The second shot is readied by hand, so it does not depend on how long the first one blocks
  // firing. The state is set again too, because with X not held the form drops out of Ki.
  form().canShoot = 1;
  form().state = 79;
  h.step();
  Instance* left = h.first("objDakroDovBullet2");
  ASSERT_NE(left, nullptr);
  EXPECT_DOUBLE_EQ(left->hspeed, -45);
  EXPECT_DOUBLE_EQ(left->xscale, 1);  // not mirrored
  EXPECT_DOUBLE_EQ(left->x, fx - 45);
}

TEST_F(DakroDov, AFiredBeamShowsQoru2AndKeepsTheFormRooted) {
  startFight();
  mordu().state = 0;
  standApart();
  h.down(key::V);
  h.step();
  EXPECT_EQ(form().special, 1);
  // Stands in for a long hold of V; a full charge is what turns the release into a shot.
  form().specialPower = 100;
  h.up(key::V);
  h.step();
  EXPECT_TRUE(shows(form(), "sPersonajeQoru2"));
  EXPECT_EQ(form().special, 1);
  EXPECT_DOUBLE_EQ(form().specialPower, 0);
  // The shot costs 30 of the 100 energy and uses up the whole charge, yet special stays at 1 while
  // the beam is out.
  EXPECT_DOUBLE_EQ(form().maxPower, 70);
  Instance* beam = h.first("objDakroDovQoru1");
  ASSERT_NE(beam, nullptr);
  EXPECT_DOUBLE_EQ(beam->hspeed, 35);
  EXPECT_DOUBLE_EQ(beam->xscale, 1);
  EXPECT_EQ(h.count("objDakroDovQoru2"), 0);
}

TEST_F(DakroDov, ABeamFiredLeftIsQoru2MirroredAt35Left) {
  startFight();
  mordu().state = 0;
  standApart(-600);
  h.down(key::V);
  h.step();
  form().specialPower = 100;
  double fx = form().x;
  h.up(key::V);
  h.step();
  Instance* beam = h.first("objDakroDovQoru2");
  ASSERT_NE(beam, nullptr);
  EXPECT_DOUBLE_EQ(beam->hspeed, -35);
  EXPECT_DOUBLE_EQ(beam->xscale, -1);
  // Starts 10 px behind the form, which here is to its right, and flies 35 px left, ending at fx -
  // 25.
  EXPECT_DOUBLE_EQ(beam->x, fx + 10 - 35);
}

TEST_F(DakroDov, AnEarlyBeamReleaseFreesTheFormAtOnce) {
  startFight();
  mordu().state = 0;
  standApart();
  h.down(key::V);
  h.step();
  // V is let go after a single step, far short of a full charge, so the release cancels: no beam,
  // and special drops to 0 at once.
  h.up(key::V);
  h.step();
  EXPECT_EQ(form().special, 0);
  EXPECT_DOUBLE_EQ(form().specialPower, 0);
  EXPECT_EQ(h.count("objDakroDovQoru1"), 0);
}

TEST_F(DakroDov, TheClashCameraIsOneAndAHalfTimesTheGapHigh) {
  form().clash = 1;
  // Measured before the step, while both fighters are still in their entrances. The assertions
  // keep the gap under 1000 px, where the near camera applies.
  double d = core::gapBetween(form(), mordu());
  ASSERT_GT(d, 0);
  ASSERT_LT(d, 1000);
  h.step();
  // For a gap of 600 px the view is 900 high and 1200 wide; without a clash the same gap gives a
  // height of 1050.
  EXPECT_DOUBLE_EQ(h.world().view().height, 1.5 * d);
  EXPECT_DOUBLE_EQ(h.world().view().width, 2 * d);
}

TEST_F(DakroDov, WithoutAClashTheNearCameraKeepsItsAddedHeight) {
  double d = core::gapBetween(form(), mordu());
  h.step();
  EXPECT_DOUBLE_EQ(h.world().view().height, 1.5 * d + 150);
}

// --- hits taken ------------------------------------------------------------------------

struct BeamHitCase {
  const char* beam;
  const char* ownBeamLost;
  const char* ownTrailLost;
  const char* ownBeamKept;
  bool bannerOnLethal;
};

class DakroDovBeamHit : public Stage03, public ::testing::WithParamInterface<BeamHitCase> {};

TEST_P(DakroDovBeamHit, ThrowsTheFormIntoDamage1AndEndsItsOncomingBeam) {
  const BeamHitCase& c = GetParam();
  mordu().sprite = h.sprite("sMorduSpecial");
  form().special = 1;
  form().clash = 1;
  // The beam to be lost lies at the form's own height, the one to be kept 400 px higher, and both
  // are well clear of the form.
  Instance& lost = spawn(c.ownBeamLost, form().x - 300, form().y);
  spawn(c.ownTrailLost, lost.x, lost.y);
  Instance& kept = spawn(c.ownBeamKept, form().x - 600, form().y - 400);
  // The ids are saved now because the references must not be used once the step may have destroyed
  // the instances.
  int lostId = lost.id(), keptId = kept.id();
  spawnOn(c.beam, form());
  h.step();
  core::PlayerForm& f = form();
  EXPECT_DOUBLE_EQ(f.vida, 80);
  EXPECT_EQ(f.state, 88);
  EXPECT_EQ(f.thrown, 1);
  EXPECT_EQ(f.special, 0);
  EXPECT_EQ(f.clash, 0);
  EXPECT_EQ(f.timer(2), 10);
  // Timer 6 holds the length of the stay in Damage1, which the clash test below counts out step by
  // step.
  EXPECT_EQ(f.timer(6), 20);
  EXPECT_TRUE(shows(f, "sPersonajeDamage5"));
  EXPECT_FALSE(alive(lostId));
  EXPECT_EQ(h.count(c.ownTrailLost), 0);
  EXPECT_TRUE(alive(keptId));
  EXPECT_EQ(h.count(c.beam), 0);
  EXPECT_TRUE(h.sawEvent("play soundQoruExplotion"));
  const Explosion* e = lastExplosion();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->color, kPurple);
}

TEST_P(DakroDovBeamHit, ALethalBeamCreatesTheBannerOnlyForBeam1) {
  const BeamHitCase& c = GetParam();
  mordu().sprite = h.sprite("sMorduSpecial");
  // Below the 20 health that a beam costs, so the hit is lethal.
  form().vida = 10;
  spawnOn(c.beam, form());
  h.step();
  EXPECT_EQ(form().state, 88);  // the handler ends in Damage1 ...
  EXPECT_EQ(h.count("objEnd3"), c.bannerOnLethal ? 1 : 0);
  h.step();
  EXPECT_EQ(form().state, 89);  // ... and the next step's health test puts it in Dead
  // Both beams end with exactly one banner: objMorduSpecial1 made it in the step before and gets
  // no second one, while objMorduSpecial2 gets its first here.
  EXPECT_EQ(h.count("objEnd3"), 1);
  Instance* banner = h.first("objEnd3");
  EXPECT_TRUE(shows(*banner, "sLose"));
  EXPECT_DOUBLE_EQ(banner->x, 640);
  EXPECT_DOUBLE_EQ(banner->y, 310);
}

// Each beam of objMordu is paired with the form's beam that flies against it: objMorduSpecial2
// with objDakroDovQoru1, which flies right, and objMorduSpecial1 with objDakroDovQoru2, which
// flies left.
INSTANTIATE_TEST_SUITE_P(
    Stage03, DakroDovBeamHit,
    ::testing::Values(BeamHitCase{"objMorduSpecial2", "objDakroDovQoru1", "objDakroDovQoruAura1",
                                  "objDakroDovQoru2", false},
                      BeamHitCase{"objMorduSpecial1", "objDakroDovQoru2", "objDakroDovQoruAura2",
                                  "objDakroDovQoru1", true}));

TEST_F(DakroDov, TheFormsBeamVanishesInTheClashAndItStaysInDamage1For20Steps) {
  mordu().sprite = h.sprite("sMorduSpecial");
  form().special = 1;
  Instance& mine = spawn("objDakroDovQoru1", form().x + 200, form().y);
  // Put on the very spot of the form's beam, so the two meet in the first step and the clash
  // begins.
  Instance& theirs = spawn("objMorduSpecial2", form().x + 200, form().y);
  int mineId = mine.id();
  h.step();
  EXPECT_EQ(form().clash, 1);
  EXPECT_EQ(mordu().state, 14);
  EXPECT_GT(h.count("objDakroDovQoruAura1"), 0);
  theirs.x = form().x;  // it wins the clash and reaches the form
  h.step();
  EXPECT_FALSE(alive(mineId));
  EXPECT_EQ(h.count("objDakroDovQoruAura1"), 0);
  EXPECT_EQ(form().state, 88);
  // The step of the hit leaves 20 on the timer: after 19 more steps the form is still thrown, and
  // the twentieth returns it to Normal.
  h.step(19);
  EXPECT_EQ(form().state, 88);
  h.step();
  EXPECT_EQ(form().state, 77);
}

TEST_F(DakroDov, AnUnguardedBlastCosts1AndShowsDamage4) {
  double x = form().x;  // objMordu stands to its right
  Instance& blast = spawnOn("objMorduBullet", form());
  int blastId = blast.id();
  h.step();
  EXPECT_DOUBLE_EQ(form().vida, 99);
  EXPECT_TRUE(shows(form(), "sPersonajeDamage4"));
  // The push is away from objMordu, which stands to the right, so x falls by 1.5.
  EXPECT_DOUBLE_EQ(form().x, x - 1.5);
  EXPECT_FALSE(alive(blastId));
  EXPECT_TRUE(h.sawEvent("play soundKiExplotion"));
  const Explosion* e = lastExplosion();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->color, kYellow);
}

TEST_F(DakroDov, AGuardedBlastCosts0Point3AndKeepsTheGuard) {
  // The guard is recognised by the sprite shown, so setting it is enough and no key has to be
  // held.
  form().sprite = h.sprite("sPersonajeGuard");
  spawnOn("objMorduBullet", form());
  h.step();
  EXPECT_NEAR(form().vida, 99.7, 1e-9);
  EXPECT_TRUE(shows(form(), "sPersonajeGuard"));
}

struct BlowCase {
  const char* morduShows;
  int morduState;
  int formState;  // after the hit
};

TEST_F(DakroDov, TheFourthComboBlowKnocksBackAndTheOthersAreLightHits) {
  // State 0 runs no script, so the opponent keeps the sprite it is given;
  // in 8 it is stunned.
  const BlowCase cases[] = {{"sMorduCombo4", 0, 88}, {"sMorduCombo1", 0, 87},
                            {"sMorduCombo2", 0, 87}, {"sMorduCombo3", 0, 87},
                            {"sMorduCombo4", 8, 77}};
  startFight();
  for (const BlowCase& c : cases) {
    SCOPED_TRACE(std::string(c.morduShows) + " " + std::to_string(c.morduState));
    standApart();
    form().state = 77;
    mordu().state = c.morduState;
    mordu().sprite = h.sprite(c.morduShows);
    spawnOn("objHitbox2", form());
    h.step();
    EXPECT_EQ(form().state, c.formState);
    EXPECT_EQ(h.count("objHitbox2"), 0);
    // Both fighters are put back and given ten steps, so that this row's hit has died down before
    // the next one.
    mordu().state = 0;
    form().state = 77;
    h.step(10);
  }
}

TEST_F(DakroDov, TheLightHitSpriteFollowsTheOpponentsComboSprite) {
  const std::pair<const char*, const char*> cases[] = {{"sMorduCombo1", "sPersonajeDamage1"},
                                                       {"sMorduCombo2", "sPersonajeDamage2"},
                                                       {"sMorduCombo3", "sPersonajeDamage3"}};
  for (const auto& [combo, hit] : cases) {
    form().state = 87;
    mordu().sprite = h.sprite(combo);
    h.step();
    EXPECT_TRUE(shows(form(), hit)) << combo;
  }
  // The fourth combo sprite has no light-hit pose of its own, so the idle sprite set here must
  // still be showing after the step.
  form().sprite = h.sprite("sPersonajeIDLE");
  mordu().sprite = h.sprite("sMorduCombo4");
  h.step();
  EXPECT_TRUE(shows(form(), "sPersonajeIDLE"));
}

TEST_F(DakroDov, ALethalBlowPutsTheFormInDead89WithTheLoseBanner) {
  // Little enough for one light blow to be lethal. Unlike after a beam, Dead and the banner come
  // in the same step as the hit.
  form().vida = 0.3;
  mordu().sprite = h.sprite("sMorduCombo1");
  spawnOn("objHitbox2", form());
  h.step();
  EXPECT_EQ(form().state, 89);
  ASSERT_EQ(h.count("objEnd3"), 1);
  EXPECT_TRUE(shows(*h.first("objEnd3"), "sLose"));
  EXPECT_DOUBLE_EQ(h.first("objEnd3")->y, 310);
}

TEST_F(DakroDov, ChargingCreatesTheChargeCloudBelowTheForm) {
  startFight();
  mordu().state = 0;
  standApart();
  h.down(key::H);
  // This step only switches the state; the cloud is made when Charge itself runs, one step later.
  h.step();
  EXPECT_EQ(form().state, 78);
  h.step();  // the Charge state's first step
  Instance* cloud = h.first("objParticulasCarga");
  ASSERT_NE(cloud, nullptr);
  EXPECT_DOUBLE_EQ(cloud->x, form().x);
  EXPECT_DOUBLE_EQ(cloud->y, form().y + 14);
}

}  // namespace
}  // namespace sky::stage03_test
