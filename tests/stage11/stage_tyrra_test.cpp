// Stage 11's arena room: its walls stand beyond where the clamped form's
// body reaches, and its creation code silences what still plays before its
// music.
#include <algorithm>
#include <string>
#include <vector>

#include "stages/stage_fight.h"

namespace skystages {
namespace {

using Stage11Room = StageFight;

TEST_P(Stage11Room, TheWallsStandWhereTheClampedFormNeverTouchesThem) {
  std::vector<sky::Box> walls;
  for (Instance* i : h.world().instances())
    if (i->objectName() == "objPared") walls.push_back(i->bbox());
  ASSERT_EQ(walls.size(), 2u);
  std::sort(walls.begin(), walls.end(), [](const sky::Box& a, const sky::Box& b) { return a.left < b.left; });
  EXPECT_DOUBLE_EQ(walls[0].right, 4);
  EXPECT_DOUBLE_EQ(walls[1].left, 3996);
  for (double y : {0.0, 2000.0}) {
    EXPECT_LE(walls[0].top, y);
    EXPECT_GE(walls[0].bottom, y);
  }
  // At every corner of its clamp, with any of its sprites (their masks are one).
  startFight();
  const sky::ObjectId wall = id("objPared");
  for (const char* sprite : {formRow().idle, formRow().damage[3], "DakroQeDodge1", formRow().entranceSprite})
    for (double x : {20.0, 3980.0})
      for (double y : {20.0, 1980.0}) {
        SCOPED_TRACE(std::string(sprite) + " " + std::to_string(x) + "," + std::to_string(y));
        show(form(), sprite);
        EXPECT_FALSE(h.world().placeMeeting(form(), x, y, wall));
      }
}

TEST_P(Stage11Room, ItsCreationCodeStopsEverySoundBeforeItLoopsTheMusic) {
  const std::vector<std::string>& e = h.events();
  auto stop = std::find(e.begin(), e.end(), "stop_all");
  auto loop = std::find(e.begin(), e.end(), "loop MusicaTyrra");
  ASSERT_NE(stop, e.end());
  ASSERT_NE(loop, e.end());
  EXPECT_LT(stop - e.begin(), loop - e.begin());
}

SKY_ONE_STAGE(Stage11Room, Stage11);

}  // namespace
}  // namespace skystages
