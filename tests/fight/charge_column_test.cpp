// Stage 11's charge columns, run beside stand-in fighters.
#include <algorithm>

#include "stages/stage11/stage11_columns.h"
#include "stand_in_world.h"

namespace skyfight {
namespace {

using namespace sky::core;
using sky::stage11::kDakroQEColumn;
using sky::stage11::kTyrraColumn;
using sky::stage11::tyrraCharging;

// registerObject gets a type and no constructor arguments, so each leader and follower fixes its
// column in a default constructor. A leader and its follower must name the same column.
struct QELeader : ColumnLeader {
  QELeader() : ColumnLeader(kDakroQEColumn) {}
};
struct QEFollower : ColumnPart {
  QEFollower() : ColumnPart(kDakroQEColumn) {}
};
struct TyrraLeader : ColumnLeader {
  TyrraLeader() : ColumnLeader(kTyrraColumn) {}
};
struct TyrraFollower : ColumnPart {
  TyrraFollower() : ColumnPart(kTyrraColumn) {}
};

class FightChargeColumn : public ::testing::Test {
 protected:
  // The objects are registered before the world starts and the two fighters are made after it.
  // They stand at different places, so a column that took the wrong one would show it in its x.
  FightChargeColumn() {
    auto& r = stage.objects;
    sky::registerObject<StandInForm>({.name = "objDakroQE", .index = 210}, r);
    sky::registerObject<StandInFighter>({.name = "objTyrra", .index = 1101}, r);
    sky::registerObject<QELeader>({.name = "objParticulasDakroQECarga", .index = 26}, r);
    sky::registerObject<QEFollower>({.name = "objQECarga", .index = 27}, r);
    sky::registerObject<TyrraLeader>({.name = "objParticulasTyrraCarga", .index = 28}, r);
    sky::registerObject<TyrraFollower>({.name = "objTyrraCarga", .index = 29}, r);
    world = &stage.start();
    form = &stage.make<StandInForm>(210, 1500, 1200);
    tyrra = &stage.make<StandInFighter>(1101, 2500, 1100);
  }
  // The live instances of exactly this object; those already ended are left out, so an empty
  // result means that part of the column is gone.
  std::vector<sky::Instance*> all(sky::ObjectId object) const {
    std::vector<sky::Instance*> out;
    for (sky::Instance* i : world->instances())
      if (i->object() == object && i->isLive()) out.push_back(i);
    return out;
  }
  void steps(int n) {
    for (int k = 0; k < n; ++k) world->step();
  }

  StandInWorld stage;
  sky::World* world = nullptr;
  StandInForm* form = nullptr;
  StandInFighter* tyrra = nullptr;
};

// Five steps take the leader from 1200 to 1050 and leave followers at 1200, 1170, 1140, 1110 and
// 1080. The followers themselves stand still.
TEST_F(FightChargeColumn, ALeaderRisesThirtyPixelsAStepAndLeavesAFollowerEveryStep) {
  form->charge = 1;
  sky::Instance& leader = *world->create(26, form->x, form->y).get();
  EXPECT_DOUBLE_EQ(leader.vspeed, -30);
  steps(5);
  EXPECT_DOUBLE_EQ(leader.y, 1200 - 5 * 30);
  std::vector<sky::Instance*> followers = all(27);
  ASSERT_EQ(followers.size(), 5u);
  std::vector<double> ys;
  for (sky::Instance* f : followers) {
    ys.push_back(f->y);
    EXPECT_DOUBLE_EQ(f->vspeed, 0);
  }
  // Sorted so that the gaps can be checked whatever order the instances are listed in.
  std::sort(ys.begin(), ys.end());
  EXPECT_DOUBLE_EQ(ys.back(), 1200);  // made between steps, the leader had not risen yet
  for (std::size_t k = 1; k < ys.size(); ++k) EXPECT_DOUBLE_EQ(ys[k] - ys[k - 1], 30);
}

// The three followers left at x = 1500 must move as well, so each part reads the fighter's x again
// instead of keeping the one it was made with.
TEST_F(FightChargeColumn, TheColumnKeepsTheFightersX) {
  form->charge = 1;
  world->create(26, form->x, form->y);
  steps(3);
  form->x = 1800;
  steps(2);  // the follower the leader leaves in the first of them stands where the leader was
  for (sky::Instance* i : all(27)) EXPECT_DOUBLE_EQ(i->x, 1800);
  for (sky::Instance* i : all(26)) EXPECT_DOUBLE_EQ(i->x, 1800);
}

// The leader goes in the first step after the flag clears, but the follower it left just before
// needs one more. That is why the two are checked a step apart.
TEST_F(FightChargeColumn, ThePlayerFormsColumnVanishesOnceItsChargeFlagClears) {
  form->charge = 1;
  world->create(26, form->x, form->y);
  steps(6);
  ASSERT_FALSE(all(27).empty());
  form->charge = 0;  // H released, or a hit
  steps(1);
  EXPECT_TRUE(all(26).empty());
  steps(1);  // the follower the leader left in its last step
  EXPECT_TRUE(all(27).empty());
}

// The state the opponent changes to, and whether the column is still there two steps later.
struct TyrraCase {
  int state;
  bool stays;
};

// All the cases share one world. Each starts a new column in state 10 and lets it grow for four
// steps before the state changes.
TEST_F(FightChargeColumn, TheOpponentsColumnLastsOnlyWhileItStaysInStateTen) {
  const TyrraCase cases[] = {{10, true}, {12, false}, {15, false}, {2, false}, {7, false}};
  for (const TyrraCase& c : cases) {
    tyrra->state = 10;
    world->create(28, tyrra->x, tyrra->y);
    steps(4);
    tyrra->state = c.state;
    steps(2);
    EXPECT_EQ(all(28).empty(), !c.stays) << "state " << c.state;
    EXPECT_EQ(all(29).empty(), !c.stays) << "state " << c.state;
    // Ends the column of the case that stays, so the next one starts with none. The check is fatal
    // because leftovers would spoil the cases that follow.
    tyrra->state = 0;
    steps(2);
    ASSERT_TRUE(all(28).empty() && all(29).empty());
  }
}

// The two predicates read different things: formCharging needs a charge flag on the instance,
// while tyrraCharging looks at the state, where even the neighbouring 11 does not count.
TEST(FightChargeColumnPredicates, AFormChargesWhileItsFlagIsSetAndTyrraInStateTen) {
  StandInForm form;
  EXPECT_FALSE(formCharging(form));
  form.charge = 1;
  EXPECT_TRUE(formCharging(form));
  StandInFighter other;
  other.state = 10;
  EXPECT_FALSE(formCharging(other));  // no charge flag: not a player form
  EXPECT_TRUE(tyrraCharging(other));
  other.state = 11;
  EXPECT_FALSE(tyrraCharging(other));
}

}  // namespace
}  // namespace skyfight
