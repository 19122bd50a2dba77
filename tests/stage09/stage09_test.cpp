// What stage 9 does differently from the pattern: objYaska's two hurt states
// arm the form's advert timer once its health has run out, which ends the
// fight through the advert loader; its energy blast flies on until it hits
// the form.
#include "stages/stage_fight.h"

namespace skystages {
namespace {

using Stage9 = StageFight;

constexpr int kAdvertSteps = 5 * kRoomSpeed;

TEST_P(Stage9, EitherHurtStateArmsTheFormsAdvertTimerOnceItsHealthHasRunOut) {
  for (int hurt : {op::kDamage, op::kDamage1}) {
    SCOPED_TRACE(hurt);
    QuietFight q(stage(), 600);
    auto& o = q.opponent();
    o.state = hurt;
    o.vida = 0;
    q.g.step();
    EXPECT_EQ(o.state, op::kWeek);
    EXPECT_EQ(q.form().timer(0), kAdvertSteps);
    EXPECT_EQ(q.form().death, 0);  // no handler of this stage sets it
  }
}

TEST_P(Stage9, AHurtStateWithHealthLeftArmsNothing) {
  for (int hurt : {op::kDamage, op::kDamage1}) {
    SCOPED_TRACE(hurt);
    QuietFight q(stage(), 600);
    q.opponent().state = hurt;
    q.opponent().vida = 0.1;
    q.g.step(3);
    EXPECT_EQ(q.opponent().state, hurt);
    EXPECT_EQ(q.form().timer(0), -1);
  }
}

TEST_P(Stage9, ALethalSpecialArmsTheTimerInTheNextStepAndEveryLaterHurtArmsItAgain) {
  quietFight(600);
  opponent().vida = 10;
  spawnOn("objDakroLyrSpecial1", opponent());
  form().special = 1;
  h.step();
  EXPECT_EQ(opponent().state, op::kDamage);
  EXPECT_EQ(form().timer(0), -1);
  h.step();  // its own step runs before the form's: Damage arms the timer, then Week
  EXPECT_EQ(opponent().state, op::kWeek);
  EXPECT_EQ(form().timer(0), kAdvertSteps);
  h.step(10);
  EXPECT_EQ(form().timer(0), kAdvertSteps - 10);
  spawnOn("objDakroLyrBullet1", opponent());  // a blast on the fallen opponent: Damage1 again
  h.step();
  EXPECT_EQ(opponent().state, op::kDamage1);
  h.step();
  EXPECT_EQ(form().timer(0), kAdvertSteps);
}

TEST_P(Stage9, TheArmedAdvertTimerCreatesTheAdvertLoaderAndLeavesForMenu3) {
  quietFight(600);
  form().setTimer(0, kAdvertSteps);
  h.step(kAdvertSteps - 1);
  EXPECT_EQ(count("obj_inter"), 0);
  EXPECT_FALSE(asked("Menu3"));
  h.clearEvents();
  h.step();
  EXPECT_TRUE(h.sawEvent("ads_load_interstitial"));  // the advert loader's request
  EXPECT_TRUE(asked("Menu3"));
}

TEST_P(Stage9, ItsEnergyBlastThatMissesFliesOnPastTheArenaAndIsNeverRemoved) {
  quietFight(600);
  Instance& right = spawn("objYaskaBullet", 3900, kSkyY, 45);
  Instance& left = spawn("objYaskaBullet", 100, kSkyY, -45);
  int rightId = right.id(), leftId = left.id();
  h.step(400);
  ASSERT_TRUE(alive(rightId));
  ASSERT_TRUE(alive(leftId));
  EXPECT_DOUBLE_EQ(right.x, 3900 + 400 * 45);
  EXPECT_DOUBLE_EQ(left.x, 100 - 400 * 45);
}

TEST_P(Stage9, ItsEnergyBlastEndsOnlyOnTheForm) {
  quietFight(600);
  Instance& blast = spawnOn("objYaskaBullet", form());
  int blastId = blast.id();
  h.step();
  EXPECT_FALSE(alive(blastId));
  EXPECT_NEAR(form().vida, 99, 1e-9);
}

SKY_ONE_STAGE(Stage9, Stage9);

}  // namespace
}  // namespace skystages
