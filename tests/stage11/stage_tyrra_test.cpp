// Stage 11's arena room: its creation code silences what still plays before
// its music.
#include <algorithm>
#include <string>
#include <vector>

#include "stages/stage_fight.h"

namespace skystages {
namespace {

using Stage11Room = StageFight;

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
