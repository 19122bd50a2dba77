// What stage 2 does differently from the pattern: its thrown-back wall probe
// is measured from the player form, a lethal beam flying left ends the fight
// through the advert loader, and its form's entrance has thirteen frames.
#include "stages/stage_fight.h"

namespace skystages {
namespace {

using Stage2 = StageFight;

TEST_P(Stage2, ALethalBeamFromTheRightArmsTheAdvertTimerAndLeadsToTheAdvertLoader) {
  startFight();
  holdStill();
  standApart(600);
  opponentFires();
  form().vida = 15;
  form().special = 1;
  form().clash = 1;
  spawnOn("objVeskRhenQoru2", form());
  h.step();
  EXPECT_EQ(form().state, index(Damage1));  // for the rest of the step of the blow
  EXPECT_EQ(form().death, 1);
  EXPECT_EQ(form().timer(0), 5 * kRoomSpeed);
  EXPECT_EQ(count("objEnd2"), 0);
  h.step();
  EXPECT_EQ(form().state, index(Dead));
  Instance* end = h.first("objEnd2");
  ASSERT_NE(end, nullptr);
  EXPECT_DOUBLE_EQ(end->x, 640);
  EXPECT_DOUBLE_EQ(end->y, 310);
  EXPECT_TRUE(shows(*end, "sLose"));
  if (!registered("obj_inter")) GTEST_SKIP() << "the advert loader obj_inter is not registered yet";
  h.step(5 * kRoomSpeed - 2);
  EXPECT_FALSE(asked("Menu3"));
  h.clearEvents();
  h.step();
  EXPECT_TRUE(asked("Menu3"));
  EXPECT_TRUE(h.sawEvent("ads_load_interstitial"));  // the advert loader was made
}

struct ThrowCase {
  double formX, opponentX;
  double dx;  // the opponent's move in one step of state 7
  const char* label;
};

// The wall is probed 20 px from the player form's x, not from the opponent's.
// The walls stand outside the form's clamp, so the point lies in one only for
// a form placed past its clamp (as here, before its own step clamps it).
TEST_P(Stage2, TheThrowBackIsSkippedWhenAWallCoversThePoint20PxFromThePlayerForm) {
  const ThrowCase cases[] = {
      {4020, 3000, 0, "form right, wall at its x - 20"},
      {-20, 1000, 0, "form left, wall at its x + 20"},
      {2000, 1000, -20, "form right, no wall near it"},
      {1000, 2000, 20, "form left, no wall near it"},
      {3000, 100, -20, "opponent near a wall, the form far from one"},
  };
  for (const ThrowCase& c : cases) {
    SCOPED_TRACE(c.label);
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& f = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    f.x = c.formX;
    o.x = c.opponentX;
    o.y = f.y;
    o.state = op::kDamage;
    g.step();
    EXPECT_DOUBLE_EQ(o.x - c.opponentX, c.dx);
    EXPECT_EQ(g.spriteName(o), "veskDamage4");
    EXPECT_DOUBLE_EQ(o.xscale, c.formX > c.opponentX ? 1 : -1);
  }
}

SKY_ONE_STAGE(Stage2, Stage2);

TEST(Stage2Assets, TheEntranceHasAFrame11ToJumpBackToBeforeItsLastFrame) {
  EXPECT_GE(info("imrelLyrEntrance").frames, 13);
  EXPECT_EQ(info("imrelLyrEntrance").minFrames, 13);
}

}  // namespace
}  // namespace skystages
