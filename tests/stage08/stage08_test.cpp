// What stage 8 does differently from the pattern: its form makes stage 2's
// charge cloud whenever no cloud object exists, and its opponent's volley
// keeps the horizontal speed it entered with.
#include "stages/stage_fight.h"

namespace skystages {
namespace {

using Stage8 = StageFight;

TEST_P(Stage8, TheCloudIsMadeWheneverNoneExistsEvenWhileItsSystemIsLeftBehind) {
  quietFight(400);
  h.world().particles().createSystem(6, 0, -2);  // a system left without its object
  form().state = index(Charge);
  h.step();
  EXPECT_EQ(count("objParticulasImrelCarga"), 1);
}

TEST_P(Stage8, TheVolleyKeepsTheHorizontalSpeedItEnteredWith) {
  quietFight(1000);
  sky::core::Opponent& o = opponent();
  o.hspeed = -15;
  o.vspeed = 7;
  o.state = op::kKi;
  double x = o.x;
  h.step();
  EXPECT_DOUBLE_EQ(o.hspeed, -15);
  EXPECT_DOUBLE_EQ(o.vspeed, 0);
  EXPECT_DOUBLE_EQ(o.x, x - 15);
  EXPECT_TRUE(shows(o, "sCalvexKi1"));
  h.step(3);
  EXPECT_DOUBLE_EQ(o.x, x - 60);
}

SKY_ONE_STAGE(Stage8, Stage8);

}  // namespace
}  // namespace skystages
