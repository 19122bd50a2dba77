// objImrelLyr: its state indices, entrance, special and beam, push-back and
// charge cloud, where they differ from stage 1's form.
#include <cmath>

#include "fight/fight_support.h"
#include "stage02_support.h"

namespace stage02test {
namespace {

namespace key = sky::key;
using ImrelLyrForm = StageTwo;

TEST_F(ImrelLyrForm, IsCreatedWithTheStageOneValuesInItsEntrance47) {
  sky::core::PlayerForm& p = player();
  EXPECT_EQ(p.state, st::kEntrance);
  EXPECT_DOUBLE_EQ(p.vida, 100);
  EXPECT_DOUBLE_EQ(p.maxPower, 100);
  EXPECT_DOUBLE_EQ(p.specialPower, 0);
  EXPECT_EQ(p.special, 0);
  EXPECT_EQ(p.clash, 0);
  EXPECT_EQ(p.thrown, 0);
  EXPECT_EQ(p.charge, 0);
  EXPECT_EQ(p.death, 0);
  EXPECT_EQ(p.canShoot, 1);
  EXPECT_EQ(p.attack, 1);
  EXPECT_EQ(p.b, 1);
  EXPECT_EQ(sprite(p), "imrelLyrEntrance");
}

// The entrance plays through once and then loops over its tail. The loop compares the frame before
// and after each step to catch the one moment it goes backwards.
TEST_F(ImrelLyrForm, TheEntranceJumpsBackToFrame11FromItsLastFrame) {
  sky::core::PlayerForm& p = player();
  // With more than 12 frames the last index is at least 12, so frame 11 lies before it and a jump
  // back can be seen.
  ASSERT_GT(p.frameCount(), 12);
  bool reachedEnd = false, jumpedBack = false;
  // Stops one step short of the banner's end, since that step would switch the form to Normal and
  // break the state check below.
  for (int i = 0; i < kBannerSteps - 1; ++i) {
    double before = p.frame;
    h.step();
    if (before >= p.frameCount() - 1) reachedEnd = true;
    if (reachedEnd && p.frame < before) {
      jumpedBack = true;
      EXPECT_NEAR(p.frame, 11.4, 1e-9);  // set to 11, then one step of 0.4
    }
    // Once the end has been reached the frame must stay at 11 or above, so the opening frames are
    // not shown again.
    if (reachedEnd) {
      EXPECT_GE(p.frame, 11) << "step " << i + 1;
    }
    EXPECT_DOUBLE_EQ(p.frameSpeed, 0.4);
    EXPECT_EQ(p.state, st::kEntrance);
  }
  EXPECT_TRUE(jumpedBack);
}

// Checks both sides of the boundary: one step before the banner ends both fighters are still in
// their entrance, and the next step releases them together.
TEST_F(ImrelLyrForm, TheStartBannerPutsItIntoNormal48AndTheOpponentIntoMove) {
  h.step(kBannerSteps - 1);
  EXPECT_EQ(player().state, st::kEntrance);
  EXPECT_EQ(opponent().state, op::kEntrance);
  h.step();
  EXPECT_EQ(h.count("objStart2"), 0);
  EXPECT_EQ(player().state, st::kNormal);
  EXPECT_EQ(opponent().state, op::kMove);
}

struct KeyCase {
  int key;
  int state;
};

TEST_F(ImrelLyrForm, NormalEntersItsStatesByKey) {
  standOff();
  const KeyCase cases[] = {{key::H, st::kCharge}, {key::F, st::kAttack1}, {key::X, st::kKi}};
  for (const KeyCase& c : cases) {
    player().state = st::kNormal;
    // A finished combo leaves waitAttack at 1. Clearing it with the state keeps one case from
    // blocking the attack of the next.
    player().waitAttack = 0;
    press(c.key);
    EXPECT_EQ(player().state, c.state) << c.key;
    release(c.key);
  }
}

// One form is used for all four presses, because the attack counter has to carry over. Only the
// state and the wait are reset; the fourth press shows the cycle wrapping round to Kick1.
TEST_F(ImrelLyrForm, GStartsKick1Kick2Kick3ByTheAttackCycle) {
  standOff();
  const int kicks[] = {st::kKick1, st::kKick2, st::kKick3, st::kKick1};
  for (int kick : kicks) {
    player().state = st::kNormal;
    player().waitAttack = 0;
    press(key::G);
    EXPECT_EQ(player().state, kick);
    release(key::G);
  }
}

struct ChainCase {
  int from;
  int key;
  int to;
};

// The key alone picks the kind of the next blow and the current blow picks its number: F goes from
// Attack1 or Kick1 to Attack2, G from either to Kick2. F also leads to a fourth attack; G ends at
// Kick3.
TEST_F(ImrelLyrForm, ABufferedPressChainsTheComboByItsIndices) {
  const ChainCase cases[] = {{st::kAttack1, key::F, st::kAttack2}, {st::kKick1, key::F, st::kAttack2},
                             {st::kAttack2, key::F, st::kAttack3}, {st::kKick2, key::F, st::kAttack3},
                             {st::kAttack3, key::F, st::kAttack4}, {st::kKick3, key::F, st::kAttack4},
                             {st::kAttack1, key::G, st::kKick2},   {st::kKick1, key::G, st::kKick2},
                             {st::kAttack2, key::G, st::kKick3},   {st::kKick2, key::G, st::kKick3}};
  for (const ChainCase& c : cases) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    g.first<sky::core::Opponent>("objVeskRhen")->state = op::kIdle;
    p.state = c.from;
    // The key is down for a single step and up again while the first blow still plays, so the
    // chain must come from the remembered press.
    g.down(c.key);
    g.step();
    g.up(c.key);
    // The bound of 40 steps turns a chain that never happens into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 40 && p.state == c.from; ++i) g.step();
    EXPECT_EQ(p.state, c.to) << c.from << " + " << c.key;
  }
}

TEST_F(ImrelLyrForm, TheComboEndsInNormal48) {
  standOff();
  player().state = st::kAttack4;
  for (int i = 0; i < 40 && player().state == st::kAttack4; ++i) h.step();
  EXPECT_EQ(player().state, st::kNormal);
  // The form is back in Normal but still has to wait before its next attack.
  EXPECT_EQ(player().waitAttack, 1);
}

TEST_F(ImrelLyrForm, ChargingMakesTheImrelCloudOnSystem6AndHReleaseReturnsTo48) {
  standOff();
  // Charging needs room to rise; the form starts with its energy at 100.
  player().maxPower = 50;
  press(key::H);
  EXPECT_EQ(player().state, st::kCharge);  // the script runs from the next step
  h.step();
  EXPECT_EQ(sprite(player()), "imrelLyrCharge");
  EXPECT_EQ(player().charge, 1);
  EXPECT_EQ(h.count("objParticulasImrelCarga"), 1);
  EXPECT_EQ(h.count("objParticulasCarga"), 0);
  EXPECT_TRUE(h.world().particles().systemExists(6));
  h.step(4);
  // The charge script has now run for five steps, and the cloud must still be the single one made
  // in the first of them.
  EXPECT_EQ(h.count("objParticulasImrelCarga"), 1);
  // Energy rises by 1 a step: 50 plus the five steps gives 55. The press step adds nothing.
  EXPECT_DOUBLE_EQ(player().maxPower, 55);
  release(key::H);
  EXPECT_EQ(player().state, st::kNormal);
  EXPECT_EQ(player().charge, 0);
}

// --- the special (C) ------------------------------------------------------------------

TEST_F(ImrelLyrForm, TheSpecialHoldShowsSpecial1ThenSpecialAfter20Steps) {
  standOff();
  press(key::C);
  EXPECT_EQ(player().special, 1);
  EXPECT_EQ(sprite(player()), "imrelLyrSpecial1");
  // Counted from the step after the press: 19 steps keep the wind-up sprite and the 20th changes
  // it.
  h.step(19);
  EXPECT_EQ(sprite(player()), "imrelLyrSpecial1");
  h.step();
  EXPECT_EQ(sprite(player()), "imrelLyrSpecial");
}

struct ReleaseCase {
  int steps;      // C held, the press step counted
  double energy;  // before the press
  bool fires;
};

// The level grows by 2 a step, so 24 steps give 48 and fail while 25 give 50 and fire. Energy is
// tested at its own edge: 20 is enough, 19 is not, even with the level at 60.
TEST_F(ImrelLyrForm, ACReleaseFiresFromLevel50AndTwentyEnergyElseEndsTheHold) {
  const ReleaseCase cases[] = {{20, 100, false}, {24, 100, false}, {25, 100, true},
                               {40, 100, true},  {30, 19, false},  {30, 20, true}};
  for (const ReleaseCase& c : cases) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    o.state = op::kIdle;
    o.x = p.x + 1500;
    p.maxPower = c.energy;
    g.down(key::C);
    g.step(c.steps);
    g.up(key::C);
    // The release is handled in this step. With 20 steps held it is the twentieth after the press,
    // the one that switches the sprite.
    g.step();
    std::string label = std::to_string(c.steps) + " steps, energy " + std::to_string(c.energy);
    EXPECT_EQ(g.count("objBang"), c.fires ? 1 : 0) << label;
    // After a shot special stays 1 for as long as the projectile flies; a failed release clears it
    // at once.
    EXPECT_EQ(p.special, c.fires ? 1 : 0) << label;
    // The level goes back to 0 either way, so a new hold starts from nothing.
    EXPECT_DOUBLE_EQ(p.specialPower, 0) << label;
    // Only a shot is paid for. A failed release leaves the energy as it was.
    EXPECT_DOUBLE_EQ(p.maxPower, c.fires ? c.energy - 20 : c.energy) << label;
    if (c.steps >= 20) {
      EXPECT_EQ(g.spriteName(p), "imrelLyrSpecial") << label;
    }
  }
}

TEST_F(ImrelLyrForm, AFailedReleaseLeavesTheFormFreeToMoveInTheNextStep) {
  standOff();
  // 22 steps give level 44, short of the 50 needed, so the hold ends without a shot.
  hold(key::C, 22);
  EXPECT_EQ(player().special, 0);
  double x = player().x;
  press(key::A);
  EXPECT_LT(player().x, x);
}

TEST_F(ImrelLyrForm, TheSpecialFliesRightFromXMinus10AtSpeed35) {
  standOff();
  double x = player().x, y = player().y;
  h.down(key::C);
  h.step(25);
  h.up(key::C);
  h.step();
  sky::Instance* bang = h.first("objBang");
  ASSERT_NE(bang, nullptr);
  EXPECT_DOUBLE_EQ(bang->hspeed, 35);
  EXPECT_DOUBLE_EQ(bang->xscale, 1);
  // The net result is 25 px to the right of the form.
  EXPECT_DOUBLE_EQ(bang->x, x - 10 + 35);  // created, then one move
  EXPECT_DOUBLE_EQ(bang->y, y);
  EXPECT_DOUBLE_EQ(player().xscale, 1);
}

TEST_F(ImrelLyrForm, TheSpecialFliesLeftMirroredFromXPlus10AtSpeedMinus35) {
  // With the opponent on the left the form turns round, so the start offset, the speed and both
  // scales change sign.
  standOff(-400);
  double x = player().x;
  hold(key::C, 25);
  sky::Instance* bang = h.first("objBang2");
  ASSERT_NE(bang, nullptr);
  EXPECT_EQ(h.count("objBang"), 0);
  EXPECT_DOUBLE_EQ(bang->hspeed, -35);
  EXPECT_DOUBLE_EQ(bang->xscale, -1);
  EXPECT_DOUBLE_EQ(bang->x, x + 10 - 35);
  EXPECT_DOUBLE_EQ(player().xscale, -1);
}

TEST_F(ImrelLyrForm, TheSpecialLeavesNoTrail) {
  // The wide gap matters: at 35 px a step the special covers a few hundred pixels in this test and
  // must not reach the opponent.
  standOff(1500);
  hold(key::C, 25);
  h.step(10);
  ASSERT_EQ(h.count("objBang"), 1);
  // Only the V beams lay these segments, one a step; the C special must add none.
  EXPECT_EQ(h.count("objImrelAura1"), 0);
  EXPECT_EQ(h.count("objImrelAura2"), 0);
}

TEST_F(ImrelLyrForm, ASecondCPressAndReleaseLeavesTheFlyingSpecialFlying) {
  standOff(1500);
  hold(key::C, 25);
  ASSERT_EQ(h.count("objBang"), 1);
  // Three steps are far too few to fire and would normally end the hold. While the special flies,
  // the press and release must not touch special, since clearing it would end the projectile.
  hold(key::C, 3);
  EXPECT_EQ(player().special, 1);
  h.step();
  EXPECT_EQ(h.count("objBang"), 1);
}

// Counterpart of the test above: the hurt sprite replaces the firing one, and now the same short
// press and release does clear special.
TEST_F(ImrelLyrForm, AfterABlastHitACPressAndReleaseEndsTheFlyingSpecial) {
  standOff(1500);
  hold(key::C, 25);
  ASSERT_EQ(h.count("objBang"), 1);
  spawn("objVeskBullet", player().x, player().y);
  h.step();
  EXPECT_EQ(sprite(player()), "imrelLyrDamage4");
  hold(key::C, 2);
  EXPECT_EQ(player().special, 0);
  // The projectile notices the cleared special by itself, so it is sure to be gone only after one
  // more step.
  h.step();
  EXPECT_EQ(h.count("objBang"), 0);
}

// --- the beam (V) --------------------------------------------------------------------

TEST_F(ImrelLyrForm, TheBeamHoldShowsSpecial2ThenSpecial4After30Steps) {
  standOff();
  press(key::V);
  EXPECT_EQ(sprite(player()), "imrelLyrSpecial2");
  // The beam's wind-up is 10 steps longer than the special's: 29 steps after the press nothing has
  // changed, the 30th switches the sprite.
  h.step(29);
  EXPECT_EQ(sprite(player()), "imrelLyrSpecial2");
  h.step();
  EXPECT_EQ(sprite(player()), "imrelLyrSpecial4");
}

TEST_F(ImrelLyrForm, AVReleaseFromLevel100FiresImrelGun1AndKeepsTheFormRooted) {
  standOff(1500);
  double x = player().x;
  // 50 steps at 2 a step reach exactly the 100 the beam needs.
  hold(key::V, 50);
  sky::Instance* gun = h.first("objImrelGun1");
  ASSERT_NE(gun, nullptr);
  EXPECT_DOUBLE_EQ(gun->hspeed, 35);
  EXPECT_DOUBLE_EQ(gun->x, x - 10 + 35);
  EXPECT_EQ(sprite(player()), "imrelLyrSpecial3");
  EXPECT_EQ(player().special, 1);
  // A beam costs 30 energy against the special's 20.
  EXPECT_DOUBLE_EQ(player().maxPower, 70);
  h.step(3);
  EXPECT_EQ(h.count("objImrelAura1"), 3);  // one segment per step, from the step after the release
}

// One step less than the shortest hold that fires: 49 steps give 98. The form is freed and pays
// nothing.
TEST_F(ImrelLyrForm, AVReleaseAtLevel98EndsTheHold) {
  standOff(1500);
  hold(key::V, 49);
  EXPECT_EQ(h.count("objImrelGun1"), 0);
  EXPECT_EQ(player().special, 0);
  EXPECT_DOUBLE_EQ(player().maxPower, 100);
}

TEST_F(ImrelLyrForm, TheBeamFliesLeftAsImrelGun2) {
  standOff(-1500);
  double x = player().x;
  hold(key::V, 50);
  sky::Instance* gun = h.first("objImrelGun2");
  ASSERT_NE(gun, nullptr);
  EXPECT_DOUBLE_EQ(gun->hspeed, -35);
  EXPECT_DOUBLE_EQ(gun->xscale, -1);
  EXPECT_DOUBLE_EQ(gun->x, x + 10 - 35);
}

// --- push-back in a clash --------------------------------------------------------------

struct PushCase {
  // Positive when the opponent is on the right. Its sign also decides on which side the
  // projectiles are placed.
  double gap;           // opponent's side
  int key;
  const char* mine;     // the form's projectile
  const char* theirs;   // the opponent beam flying toward it
  // Expected shift of both projectiles, positive to the right.
  double dx;
};

// V pushes a clash of beams and C one of specials. Either way the pair moves away from the form,
// toward the opponent.
TEST_F(ImrelLyrForm, EachPressInAClashPushesBothProjectiles12Px) {
  const PushCase cases[] = {{400, key::V, "objImrelGun1", "objVeskRhenQoru2", 12},
                            {400, key::C, "objBang", "objVeskRhenQoru2", 12},
                            {-400, key::V, "objImrelGun2", "objVeskRhenQoru", -12},
                            {-400, key::C, "objBang2", "objVeskRhenQoru", -12}};
  for (const PushCase& c : cases) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    o.state = op::kIdle;
    o.x = p.x + c.gap;
    o.show("veskSpecial5");  // its beam lives while it shows its fire sprite
    // The clash is set up by hand, without a collision: the push needs a special under way and the
    // clash flag.
    p.special = 1;
    p.clash = 1;
    double side = c.gap > 0 ? 1 : -1;
    sky::Instance* mine = g.world().create(g.objectIndex(c.mine), p.x + side * 100, p.y).get();
    sky::Instance* theirs = g.world().create(g.objectIndex(c.theirs), p.x + side * 200, p.y).get();
    // Neither projectile was given a speed, so the whole difference after the step is the push.
    double mx = mine->x, tx = theirs->x;
    g.down(c.key);
    g.step();
    EXPECT_DOUBLE_EQ(mine->x - mx, c.dx) << c.mine;
    EXPECT_DOUBLE_EQ(theirs->x - tx, c.dx) << c.theirs;
  }
}

// The direction of a push comes from which side the opponent is on. With equal x there is no side,
// so both projectiles must stay where they are.
TEST_F(ImrelLyrForm, WithBothFightersAtOneXAPushMovesNothing) {
  standOff(0);
  opponent().show("veskSpecial5");
  player().special = 1;
  player().clash = 1;
  sky::Instance& mine = spawn("objImrelGun1", player().x + 300, player().y);
  sky::Instance& theirs = spawn("objVeskRhenQoru2", player().x + 500, player().y);
  press(key::V);
  EXPECT_DOUBLE_EQ(mine.x, player().x + 300);
  EXPECT_DOUBLE_EQ(theirs.x, player().x + 500);
}

TEST_F(ImrelLyrForm, FarFromTheOpponentTheCameraFollowsTheFormItself) {
  standOff(1500);
  h.step();
  EXPECT_EQ(h.world().view().followObject, h.objectIndex("objImrelLyr"));
  EXPECT_DOUBLE_EQ(h.world().view().width, 480);
  EXPECT_DOUBLE_EQ(h.world().view().height, 720);
}

// --- HUD ----------------------------------------------------------------------------------

int barRects(const skyfight::DrawLog& log, double left) {
  // Counts the rectangles of the frame that match a full bar exactly: 378 px wide from left,
  // between y 32 and 75. A partly drained fill would be narrower and not counted, so the expected
  // 3 holds only at full health.
  int n = 0;
  for (const auto& r : log.inFrame("rect")) n += r.x1 == left && r.y1 == 32 && r.y2 == 75 && r.x2 == left + 378;
  return n;
}

TEST_F(ImrelLyrForm, TheFormDrawsItsOwnTwoBarsAndTheOpponentItsTwo) {
  startFight();
  skyfight::DrawLog log;
  h.world().setCanvas(log);
  h.step();
  EXPECT_EQ(barRects(log, 122), 3);  // background, full fill and border of the health bar
  EXPECT_EQ(barRects(log, 796), 3);  // drawn once, not twice
  // Without the form its bars at 122 must go while those at 796 stay, which shows that each
  // fighter draws its own.
  h.first("objImrelLyr")->destroy();
  h.step();
  EXPECT_EQ(barRects(log, 122), 0);
  EXPECT_EQ(barRects(log, 796), 3);  // the opponent's own HUD handler
  // The log is local to this test, so the world gets the harness's canvas back before the log is
  // destroyed.
  h.world().setCanvas(h.canvas);
}

}  // namespace
}  // namespace stage02test
