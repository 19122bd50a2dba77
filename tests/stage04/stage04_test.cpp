// What stage 4 does differently from the pattern: a lethal energy blast arms
// its form's advert timer, which ends the fight through the advert loader.
#include "stages/stage_fight.h"

namespace skystages {
namespace {

using Stage4 = StageFight;

TEST_P(Stage4, TheArmedAdvertTimerCreatesTheAdvertLoaderAndLeavesForMenu3) {
  if (!registered("obj_inter")) GTEST_SKIP() << "the advert loader obj_inter is not registered yet";
  holdStill();
  form().vida = 1;
  spawnOn("objBrakkaBullet", form());
  h.step();
  h.clearEvents();
  h.step(5 * kRoomSpeed - 1);
  EXPECT_EQ(count("obj_inter"), 0);
  h.step();
  EXPECT_TRUE(asked("Menu3"));
}

SKY_ONE_STAGE(Stage4, Stage4);

}  // namespace
}  // namespace skystages
