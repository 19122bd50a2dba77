// What stage 16's form objDakroVaun does differently from the pattern: it
// stands idle at the frame speed its last state set, and it fires stage 11's
// energy blasts, which end its cool-down 5 steps after a shot to the right
// and 10 after one to the left. The 90-px knock-aside of an opponent beam is
// checked with stage 11's (StageFormKnockedAside).
#include <vector>

#include "stages/stage_fight.h"

namespace skystages {
namespace {

using Stage16Form = StageFight;

TEST_P(Stage16Form, IdleItKeepsTheFrameSpeedItsLastStateSet) {
  startFight();
  form().vida = 100;
  holdStill();
  standApart(600);
  h.step();
  ASSERT_TRUE(shows(form(), "DakroVaunIdle"));
  EXPECT_DOUBLE_EQ(form().frameSpeed, 1.0 / 3);  // the entrance's pace
  h.down(key::H);
  h.step(3);
  h.up(key::H);
  h.step();
  h.step();
  ASSERT_TRUE(shows(form(), "DakroVaunIdle"));
  EXPECT_DOUBLE_EQ(form().frameSpeed, 11.0 / 30);  // the charge's
}

struct CooldownCase {
  double opponentAt;  // px from the form
  const char* blast;
  std::vector<int> shots;
};

TEST_P(Stage16Form, XHeldFiresStage11sBlastsEveryFiveStepsToTheRightAndEveryTenToTheLeft) {
  const CooldownCase cases[] = {{2200, "objDakroQEBullet1", {1, 6, 11, 16, 21, 26}},
                                {-1600, "objDakroQEBullet2", {1, 11, 21}}};
  for (const CooldownCase& c : cases) {
    SCOPED_TRACE(c.blast);
    QuietFight q(stage(), c.opponentAt);
    q.opponent().y -= 400;  // off the blasts' row
    EXPECT_EQ(shotsWhileXIsHeld(q, 30), c.shots);
    EXPECT_EQ(q.g.count(c.blast), static_cast<int>(c.shots.size()));
  }
}

SKY_ONE_STAGE(Stage16Form, Stage16);

}  // namespace
}  // namespace skystages
