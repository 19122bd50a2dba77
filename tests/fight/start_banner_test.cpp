// The start banner: Ready, then Begin, then the fight.
#include "fight_support.h"

namespace skyfight {
namespace {

// Follows the start banner step by step from the moment the room starts, so these tests step by
// hand instead of calling startFight(). The banner loses 0.02 opacity a step, first as sReady and
// then as sBegin. Step 99 removes it, creates these touch pictures and moves the player from state
// 17 to 18 and the opponent from 0 to 2. Until then a punch is ignored, but the exit key works.
const char* const kTouchPictures[] = {"objAtacar", "objCargar", "objPatear", "objDefender",
                                      "objEspecial1", "objEspecial2", "objPausa", "objSalir",
                                      "objDisparo", "objPad"};

using FightStartBanner = StageOneFight;

TEST_F(FightStartBanner, ShowsReadyAtFullOpacityOnTheHudWhenTheRoomStarts) {
  sky::Instance* banner = h.first("objStart1");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(h.spriteName(*banner), "sReady");
  EXPECT_DOUBLE_EQ(banner->alpha, 1);
  EXPECT_DOUBLE_EQ(banner->x, 640);
  EXPECT_DOUBLE_EQ(banner->y, 360);
  EXPECT_EQ(h.count("objStart1"), 1);
}

TEST_F(FightStartBanner, HidesTheTenTouchPicturesUntilItEnds) {
  for (const char* picture : kTouchPictures) EXPECT_EQ(h.count(picture), 0) << picture;
  h.step(kBannerSteps - 1);
  for (const char* picture : kTouchPictures) EXPECT_EQ(h.count(picture), 0) << picture;
  h.step();
  for (const char* picture : kTouchPictures) EXPECT_EQ(h.count(picture), 1) << picture;
}

struct FadePoint {
  int steps;
  const char* sprite;
  double alpha;
};

// Step 50 already shows sBegin at 0.98, so the swap and its first fade share a step. At step 98 it
// has faded 49 times: 1 - 49 * 0.02 = 0.02.
TEST_F(FightStartBanner, FadesReadyOverFiftyStepsThenBegin) {
  const FadePoint points[] = {{1, "sReady", 0.98}, {25, "sReady", 0.5},  {49, "sReady", 0.02},
                              {50, "sBegin", 0.98}, {51, "sBegin", 0.96}, {98, "sBegin", 0.02}};
  int done = 0;
  for (const FadePoint& p : points) {
    // The table counts from the room's start, so only the difference is run: from point 1 to point
    // 25 that is 24 steps.
    h.step(p.steps - done);
    done = p.steps;
    sky::Instance* banner = h.first("objStart1");
    ASSERT_NE(banner, nullptr) << "step " << p.steps;
    EXPECT_EQ(h.spriteName(*banner), p.sprite) << "step " << p.steps;
    EXPECT_NEAR(banner->alpha, p.alpha, 1e-9) << "step " << p.steps;
  }
}

TEST_F(FightStartBanner, KeepsTheFightersInTheirEntranceUntilStepNinetyNine) {
  h.step(kBannerSteps - 1);
  EXPECT_EQ(player().state, 17);
  EXPECT_EQ(opponent().state, 0);
  h.step();
  EXPECT_EQ(h.count("objStart1"), 0);
  EXPECT_EQ(player().state, 18);
  EXPECT_EQ(opponent().state, 2);
}

TEST_F(FightStartBanner, ThePunchKeyDoesNothingDuringTheBanner) {
  h.step(10);
  h.tap(sky::key::F);
  // Two more steps would reveal a punch that was merely delayed.
  h.step(2);
  EXPECT_EQ(player().state, 17);
  EXPECT_EQ(h.count("objHitbox"), 0);
}

TEST_F(FightStartBanner, TheExitKeyLeavesTheFightDuringTheBanner) {
  h.step(10);
  press(sky::key::Escape);
  EXPECT_TRUE(asked("Menu"));
  EXPECT_EQ(h.countEvents("ads_show_interstitial"), 1);
  EXPECT_TRUE(h.sawEvent("stop_all"));
}

}  // namespace
}  // namespace skyfight
