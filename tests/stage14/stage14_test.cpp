// What stage 14 does differently from the pattern: its form starts its
// punches from Normal by the attack cycle its kicks advance too (the shared
// suite runs the cycle; here F and G in one step, and the cool-down), and its
// opponent's leftward beam lays each trail segment 10 px ahead of itself, so
// that beam builds no lasting body while it stands in a clash.
#include <algorithm>
#include <vector>

#include "stages/stage_fight.h"

namespace skystages {
namespace {

constexpr int kNormal = 412, kAttack2 = 417;

struct CyclePress {
  std::vector<int> keys;  // pressed in one step from Normal
  int state;              // the state it starts
  int attack;             // the cycle's place afterwards
};

class Stage14 : public StageFight {
 protected:
  // Each press from Normal, the combo cool-down over, then released.
  void expectCycle(const std::vector<CyclePress>& presses) {
    for (const CyclePress& p : presses) {
      SCOPED_TRACE(p.state);
      form().state = kNormal;
      form().waitAttack = 0;
      for (int k : p.keys) h.down(k);
      h.step();
      EXPECT_EQ(form().state, p.state);
      EXPECT_EQ(form().attack, p.attack);
      for (int k : p.keys) h.up(k);
      h.step();
    }
  }
};

TEST_P(Stage14, FAndGInOneStepStartThePunchOfTheCycle) {
  quietFight(400);
  form().attack = 2;
  expectCycle({{{key::F, key::G}, kAttack2, 3}});
}

TEST_P(Stage14, APunchWaitsForTheComboCooldownAndLeavesTheCycleWhereItIs) {
  quietFight(400);
  form().state = kNormal;
  form().waitAttack = 1;
  form().attack = 3;
  h.down(key::F);
  h.step();
  EXPECT_EQ(form().state, kNormal);
  EXPECT_EQ(form().attack, 3);
}

// Both beams of the opponent locked in a clash, creeping 1 px a step toward
// the form: the rightward one lays its segments where it stands and keeps
// them, the leftward one lays each 10 px ahead, where its next step passes it.
TEST_P(Stage14, InAClashOnlyTheRightwardBeamOfTheOpponentBuildsABody) {
  struct Case {
    const char* theirs;
    const char* trail;
    const char* mine;
    double gap;  // the opponent's x minus the form's
    int segments;  // after ten steps of the clash
  };
  const Case cases[] = {{"objZorvan2Special1", "objZorvan2Aura1", "objPellan2Special4", -600, 10},
                        {"objZorvan2Special2", "objZorvan2Aura2", "objPellan2Special3", 600, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theirs);
    QuietFight q(stage(), c.gap);
    GameHarness& g = q.g;
    q.opponent().show("ZorvannSpecial3");  // its beam lives on
    q.form().special = 1;
    Instance& theirs = *g.world().create(g.objectIndex(c.theirs), 2000, 600).get();
    g.world().create(g.objectIndex(c.mine), 2000, 600);
    g.step();
    ASSERT_EQ(q.opponent().state, 14);
    ASSERT_EQ(q.form().clash, 1);
    for (int i = 0; i < 9; ++i) g.step();
    EXPECT_EQ(g.count(c.trail), c.segments);
    EXPECT_DOUBLE_EQ(theirs.x, 2000 + (c.gap < 0 ? 9 : -9));  // crept from the lock's step on
    if (c.segments == 1) {
      EXPECT_DOUBLE_EQ(g.first(c.trail)->x, theirs.x - 10);  // the one laid this step
    }
  }
}

TEST_P(Stage14, FlyingFreeTheLeftwardBeamLeavesItsSegmentsBehindIt) {
  quietFight(600);
  opponentFires();
  form().special = 1;
  Instance& beam = spawn("objZorvan2Special2", 2000, 300, -35);
  h.step(4);
  ASSERT_EQ(count("objZorvan2Aura2"), 4);  // each laid 10 px ahead, then passed by 35
  std::vector<double> xs;
  for (Instance* i : h.world().instances())
    if (i->objectName() == "objZorvan2Aura2") xs.push_back(i->x);
  for (double x : xs) EXPECT_GT(x, beam.x);
  EXPECT_DOUBLE_EQ(*std::min_element(xs.begin(), xs.end()), beam.x + 35 - 10);
}

SKY_ONE_STAGE(Stage14, Stage14);

}  // namespace
}  // namespace skystages
