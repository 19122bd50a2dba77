// What stage 5 does differently from the pattern: its form's specials and
// beams lock with stage 6's oncoming beams too (stage 10's form fires them
// against stage 6's opponent beams), and the hit animation its opponent's
// blast leaves on the form.
#include <string>

#include "stages/stage_fight.h"

namespace skystages {
namespace {

using Stage5 = StageFight;

struct MeetCase {
  const char* player;
  const char* opponent;
  bool locks;
};

TEST_P(Stage5, TheFormsProjectilesLockWithStage6sOncomingBeamsToo) {
  const MeetCase cases[] = {{"objDakroLyrnSpecial1", "objQuellarSpecial2", true},
                            {"objDakroLyrnSpecial3", "objQuellarSpecial2", true},
                            {"objDakroLyrnSpecial2", "objQuellarSpecial1", true},
                            {"objDakroLyrnSpecial4", "objQuellarSpecial1", true},
                            {"objDakroLyrnSpecial1", "objQuellarSpecial1", false},
                            {"objDakroLyrnSpecial4", "objQuellarSpecial2", false}};
  for (const MeetCase& c : cases) {
    SCOPED_TRACE(std::string(c.player) + " " + c.opponent);
    form().special = 1;
    form().clash = 0;
    Instance& mine = spawn(c.player, kSkyX, kSkyY, 5);
    Instance& theirs = spawn(c.opponent, kSkyX, kSkyY, -5);
    h.step();
    EXPECT_EQ(mine.hspeed == 0, c.locks);
    EXPECT_EQ(form().clash, c.locks ? 1 : 0);
    removeAll(mine.objectName());
    removeAll(theirs.objectName());
    h.step();
  }
}

TEST_P(Stage5, TheHitAnimationPlaysOnceAtOneSixthFrameAStep) {
  Instance& mark = spawn("objSivoDamage", kSkyX, kSkyY);
  int markId = mark.id();
  int frames = mark.frameCount();
  ASSERT_GT(frames, 1);
  h.step();
  EXPECT_DOUBLE_EQ(mark.frameSpeed, 1.0 / 6);
  int steps = 1;
  for (; steps < 100 && alive(markId); ++steps) h.step();
  EXPECT_FALSE(alive(markId));
  EXPECT_NEAR(steps, 6 * (frames - 1) + 1, 1);
}

SKY_ONE_STAGE(Stage5, Stage5);

}  // namespace
}  // namespace skystages
