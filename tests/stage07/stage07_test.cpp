// What stage 7 makes different from the pattern: its opponent's entrance has
// a frame 12 to jump back to before its last frame.
#include "stages/stage_fight.h"

namespace skystages {
namespace {

TEST(Stage7Assets, TheOpponentsEntranceHasAFrame12ToJumpBackToBeforeItsLastFrame) {
  EXPECT_GE(info("sDakroEntrance").frames, 14);
  EXPECT_GE(info("sDakroEntrance").minFrames, 14);
}

}  // namespace
}  // namespace skystages
