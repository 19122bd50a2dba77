// What stage 13 does differently from the pattern: its opponent's beam
// flying left lays each trail segment 10 px ahead of itself, so standing
// locked in a clash it keeps no trail, and a special or beam that strikes
// objPellan ends its oncoming beam at once, so the beam's end does not cut
// the 30-step knock-back short.
#include "stages/stage_fight.h"

namespace skystages {
namespace {

using Stage13 = StageFight;

TEST_P(Stage13, ALockedBeamFlyingLeftKeepsNoTrailWhileTheOneFlyingRightBuildsOne) {
  quietFight(300);
  opponentFires();
  Instance& left = spawn("objPellanSpecial2", kSkyX, kSkyY);  // standing still, as in a clash
  Instance& right = spawn("objPellanSpecial1", kSkyX, kSkyY + 300);
  for (int step = 1; step <= 5; ++step) {
    SCOPED_TRACE(step);
    h.step();
    ASSERT_EQ(count("objPellanAura2"), 1);  // only the one laid this step, 10 px ahead
    EXPECT_DOUBLE_EQ(h.first("objPellanAura2")->x, left.x - 10);
    EXPECT_EQ(count("objPellanAura1"), step);  // laid at its own x: none is behind it
  }
  EXPECT_DOUBLE_EQ(right.x, kSkyX);
}

TEST_P(Stage13, ASpecialHitEndsTheOncomingBeamAtOnceSoTheKnockBackRunsThirtySteps) {
  quietFight(600);  // the form on its left: its beam flies left
  sky::core::Opponent& o = opponent();
  o.state = op::kSpecial1;
  o.specialPower = 100;
  h.step(2);  // it fires, and its beam lays its first segment
  ASSERT_EQ(count("objPellanSpecial2"), 1);
  ASSERT_GT(count("objPellanAura2"), 0);
  form().special = 1;
  spawn("objZorvannSpecial1", o.x, o.y);  // the form's special, flying right, on it
  h.step();
  EXPECT_DOUBLE_EQ(o.vida, 82);
  EXPECT_EQ(o.state, op::kDamage);
  EXPECT_EQ(count("objPellanSpecial2"), 0);
  EXPECT_EQ(count("objPellanAura2"), 0);
  h.step(29);
  EXPECT_EQ(o.state, op::kDamage);
  h.step();  // countdown timer 2 puts it in Move, whose script goes on by the gap at once
  EXPECT_NE(o.state, op::kDamage);
  EXPECT_EQ(o.timer(2), -1);
}

SKY_ONE_STAGE(Stage13, Stage13);

}  // namespace
}  // namespace skystages
