// Deactivating and reactivating instances.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fixture.h"

namespace skytest {
namespace {

using ::testing::ElementsAre;
using ActivationTest = WorldTest;

// Code after the deactivation still runs, but the later parts of the same step, which are motion,
// collision, animation and drawing, already pass the instance over.
TEST_F(ActivationTest, DeactivationInTheRunningHandlerTakesEffectAtOnceButTheHandlerFinishes) {
  Actor& a = make<Actor>("a", 0, 0);
  make<Wall>("wall", 4, 0);  // overlaps a: a would collide with it
  a.hspeed = 2;
  a.frameSpeed = 1;
  Actor::stepHook = [this](Actor& self) {
    world.deactivateObject<Actor>();
    note(self.label + " finishes, active=" + std::to_string(self.isActive()));
  };
  // Leaves only the draws of the coming step to be compared.
  canvas.ops.clear();
  world.step();
  EXPECT_THAT(journalWith("a "), ElementsAre("a step", "a finishes, active=0"));  // no "a hits wall"
  EXPECT_EQ(a.x, 0);      // no motion
  EXPECT_EQ(a.frame, 0);  // no animation
  EXPECT_THAT(canvas.spriteXs(), ElementsAre(4));  // only the wall drawn

  journal().clear();
  steps(3);
  // The instance stays silent in later steps too, not just in the one that deactivated it.
  EXPECT_TRUE(journal().empty());
}

TEST_F(ActivationTest, AnInstanceDeactivatedByAnEarlierOneGetsNoStepThatStep) {
  make<Actor>("first");
  make<Actor>("second");
  // The instances step in creation order, so "first" acts before "second" has had its turn. Being
  // active when the step began does not earn "second" a step.
  Actor::stepHook = [this](Actor& self) {
    if (self.label == "first") world.deactivateAllExcept(self);
  };
  journal().clear();
  world.step();
  EXPECT_THAT(journal(), ElementsAre("first step"));
}

TEST_F(ActivationTest, DeactivatingAnObjectLeavesOthersAloneAndHidesItFromQueries) {
  Actor& a = make<Actor>("a", 0, 0);
  make<Actor>("b", 50, 0);
  make<Wall>("w", 0, 0);
  Bumper& probe = make<Bumper>("probe", 0, 0);

  // Deactivation hides both actors from counting, searching and collision queries. The probe
  // stands exactly on a, so placeMeeting would find it if it were still active.
  world.deactivateObject<Actor>();
  EXPECT_EQ(world.count<Actor>(), 0);
  EXPECT_FALSE(world.exists<Actor>());
  EXPECT_EQ(world.first<Actor>(), nullptr);
  EXPECT_FALSE(world.placeMeeting<Actor>(probe, 0, 0));
  EXPECT_EQ(world.count<Wall>(), 1);
  EXPECT_TRUE(probe.isActive());
  // Still there, reachable by handle and listed for traces.
  EXPECT_EQ(world.instances().size(), 4u);
  EXPECT_FALSE(a.isActive());
  EXPECT_EQ(sky::Ref<Actor>(&world, a.id()).get(), &a);

  world.activateObject<Actor>();
  EXPECT_EQ(world.count<Actor>(), 2);
  // The order of creation survives the pause: a is again the first, not merely one of the two.
  EXPECT_EQ(world.first<Actor>(), &a);
}

TEST_F(ActivationTest, DeactivateAllExceptOneThenActivateAll) {
  make<Actor>("a");
  Wall& keep = make<Wall>("keep");
  make<Plain>("p");
  make<Actor>("b");
  world.deactivateAllExcept(keep);
  std::vector<std::string> active;
  world.eachInstance([&](sky::Instance& i) { active.push_back(labelOf(i)); });
  EXPECT_THAT(active, ElementsAre("keep"));
  EXPECT_EQ(world.count<Actor>() + world.count<Plain>(), 0);

  world.activateAll();
  active.clear();
  world.eachInstance([&](sky::Instance& i) { active.push_back(labelOf(i)); });
  // The reactivated instances return to their old places around "keep", which was never
  // deactivated. They are not appended behind it.
  EXPECT_THAT(active, ElementsAre("a", "keep", "p", "b"));
}

// The timer is set to 3 and drops to 2 in the one step before the freeze. Twenty frozen steps take
// nothing from it, and after reactivation it needs two more steps to fire. The position follows
// the same three active steps: 7, 8, 9, 10.
TEST_F(ActivationTest, DeactivatedInstancesKeepTheirVariablesAndTimerCounts) {
  Actor& a = make<Actor>("a", 7, 8);
  a.counter = 42;
  a.hspeed = 1;
  a.setTimer(3, 3);
  world.step();
  ASSERT_EQ(a.timer(3), 2);
  world.deactivateObject<Actor>();
  steps(20);
  EXPECT_EQ(a.timer(3), 2);
  EXPECT_EQ(a.counter, 42);
  EXPECT_EQ(a.x, 8);  // moved once, then frozen
  EXPECT_EQ(a.hspeed, 1);
  EXPECT_TRUE(journalWith("a timer").empty());

  world.activateObject<Actor>();
  world.step();
  EXPECT_EQ(a.timer(3), 1);
  EXPECT_TRUE(journalWith("a timer").empty());
  world.step();
  EXPECT_THAT(journalWith("a timer"), ElementsAre("a timer 3"));
  EXPECT_EQ(a.x, 10);
}

}  // namespace
}  // namespace skytest
