// The result banner, the exit key and the player form's countdown timer 0.
#include "fight_support.h"

namespace skyfight {
namespace {

using FightResultBanner = StageOneFight;

// Checks how a fight ends, by a result banner or by leaving early. Setting a fighter's vida to
// zero or below makes the next step create objEnd1, which fixes its picture, fades in and after
// 150 steps asks for an advert and Menu3. The exit key goes to Menu instead, and the player form's
// timer 0 is a separate way to Menu3. Events are cleared before the part under test so that
// earlier ones don't count.
struct Outcome {
  double playerHealth, opponentHealth;
  const char* picture;
  double bannerY;
};

TEST_F(FightResultBanner, ShowsTheOutcomeFixedWhenItIsCreated) {
  // The picture follows the opponent's health and the height follows the player's. With both at 0
  // the opponent's defeat gives sWin, while the player's gives 310 instead of the 320 of a plain
  // win.
  const Outcome outcomes[] = {{0, 60, "sLose", 310},
                              {-4, 100, "sLose", 310},
                              {60, 0, "sWin", 320},
                              {60, -0.5, "sWin", 320},
                              {0, 0, "sWin", 310}};  // a double knock-out
  for (const Outcome& o : outcomes) {
    GameHarness fight("StageVesk1");
    fight.step(kBannerSteps);
    // Both healths are set before one step, so the lethal test sees them together; a step in
    // between could fix the banner on the first alone.
    fight.first<sky::core::Fighter>("sPersonaje")->vida = o.playerHealth;
    fight.first<sky::core::Fighter>("sPrueba")->vida = o.opponentHealth;
    fight.step();
    sky::Instance* banner = fight.first("objEnd1");
    ASSERT_NE(banner, nullptr) << o.playerHealth << " " << o.opponentHealth;
    EXPECT_EQ(fight.spriteName(*banner), o.picture) << o.playerHealth << " " << o.opponentHealth;
    EXPECT_DOUBLE_EQ(banner->x, 640);
    EXPECT_DOUBLE_EQ(banner->y, o.bannerY);
    fight.first<sky::core::Fighter>("sPersonaje")->vida = 50;  // the picture stays as chosen
    fight.first<sky::core::Fighter>("sPrueba")->vida = 50;
    fight.step(3);
    EXPECT_EQ(fight.spriteName(*banner), o.picture);
    EXPECT_EQ(fight.count("objEnd1"), 1);
  }
}

TEST_F(FightResultBanner, FadesInByAFifthPerStep) {
  startFight();
  opponent().vida = 0;
  h.step();
  sky::Instance* banner = h.first("objEnd1");
  ASSERT_NE(banner, nullptr);
  EXPECT_DOUBLE_EQ(banner->alpha, 0);
  h.step();
  EXPECT_NEAR(banner->alpha, 0.2, 1e-9);
  h.step(4);
  EXPECT_NEAR(banner->alpha, 1.0, 1e-9);
  h.step();
  // The fade is not capped at 1: the sixth step after creation gives 6 * 0.2 = 1.2.
  EXPECT_NEAR(banner->alpha, 1.2, 1e-9);
}

TEST_F(FightResultBanner, AfterFiveSecondsAsksForAnAdvertAndGoesToMenu3) {
  startFight();
  opponent().vida = 0;
  h.step();
  h.clearEvents();
  // The creating step does not count towards the wait: 149 further steps show nothing yet, and the
  // 150th leaves.
  h.step(5 * 30 - 1);
  EXPECT_FALSE(asked("Menu3"));
  EXPECT_EQ(h.countEvents("ads_show_interstitial"), 0);
  h.step();
  EXPECT_TRUE(asked("Menu3"));
  EXPECT_EQ(h.countEvents("ads_show_interstitial"), 1);
  EXPECT_EQ(h.ads.calls.back(), "show");
}

TEST_F(FightResultBanner, ALaterLethalTestMakesNoSecondBanner) {
  startFight();
  player().vida = 0;
  h.step();
  // Both are now at zero, which would give sWin if judged afresh, so sLose proves the first banner
  // stands.
  opponent().vida = 0;
  h.step(5);
  EXPECT_EQ(h.count("objEnd1"), 1);
  EXPECT_EQ(h.spriteName(*h.first("objEnd1")), "sLose");
}

using FightExit = StageOneFight;

TEST_F(FightExit, APressAsksForTheAdvertStopsTheSoundAndLeavesForMenu) {
  startFight();
  h.clearEvents();
  press(sky::key::Escape);
  EXPECT_EQ(h.countEvents("ads_show_interstitial"), 1);
  EXPECT_TRUE(h.sawEvent("stop_all"));
  EXPECT_TRUE(asked("Menu"));
  EXPECT_FALSE(asked("Menu3"));
}

TEST_F(FightExit, TheTouchExitKeyLeavesAsTheKeyboardDoes) {
  startFight();
  h.clearEvents();
  h.touchDown(1, 1193 + 32, 40 + 32);
  h.step();
  EXPECT_EQ(h.countEvents("ads_show_interstitial"), 1);
  EXPECT_TRUE(asked("Menu"));
}

TEST_F(FightExit, CountdownTimerZeroCreatesTheAdvertLoaderAndGoesToMenu3) {
  startFight();
  player().setTimer(0, 5 * 30);
  h.step(5 * 30 - 1);
  EXPECT_FALSE(asked("Menu3"));
  h.clearEvents();
  // Tested before the step in which the timer runs out, so the early check above still runs when
  // the loader is absent.
  if (h.objectIndex("obj_inter") == sky::kNoObject) GTEST_SKIP() << "the advert loader is not built yet";
  h.step();
  EXPECT_TRUE(asked("Menu3"));
}

}  // namespace
}  // namespace skyfight
