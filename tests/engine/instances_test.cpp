// Creating, finding, visiting and destroying instances.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fixture.h"

namespace skytest {
namespace {

using ::testing::ElementsAre;
using InstancesTest = WorldTest;

// Instances are made with world.create or the fixture's make, reached through handles, queries and
// visits, and taken away with destroy. The rule behind most of the tests is that a destroyed
// instance vanishes from handles and queries at once, while its memory stays valid until the end
// of the step, so running code can finish. Handles look an instance up by id and object type, and
// give null when there is no match. Static hooks on Actor inject code into its handlers, and the
// journal records which handlers ran.
TEST_F(InstancesTest, CreateRunsTheCreateHandlerAtOnceAndReturnsAHandle) {
  journal().clear();
  sky::Ref<Actor> ref = world.create<Actor>(12, 34);
  EXPECT_THAT(journal(), ElementsAre("objActor@12 create"));  // before any step
  ASSERT_NE(ref.get(), nullptr);
  EXPECT_EQ(ref.get()->x, 12);
  EXPECT_EQ(ref.get()->y, 34);
  EXPECT_EQ(ref.get()->id(), ref.id());
  EXPECT_TRUE(ref.get()->is<Actor>());
  EXPECT_EQ(world.find(ref.id()), ref.get());

  // The same id through a handle of another object type gives nothing.
  sky::Ref<Wall> asWall(&world, ref.id());
  EXPECT_EQ(asWall.get(), nullptr);
  // Object defaults come from the registration.
  EXPECT_EQ(ref.get()->sprite, spriteId("sBox"));
}

// The hook runs inside create, after the position is set. It makes a Wall, not an Actor, so it
// does not set itself off again.
TEST_F(InstancesTest, CreateHandlerSeesItsOwnPositionAndCanCreateMore) {
  Actor::createHook = [](Actor& a) {
    if (a.x == 0) a.world().create<Wall>(a.x + 5, a.y);
  };
  world.create<Actor>(0, 0);
  EXPECT_EQ(world.count<Wall>(), 1);
  EXPECT_EQ(world.first<Wall>()->x, 5);
}

// Covers a handle without a world, one whose id was never given out, and one whose instance is
// destroyed. Each must give null, test false and skip the callback.
TEST_F(InstancesTest, HandlesToMissingOrDestroyedInstancesAreSafe) {
  sky::Ref<Actor> none;
  sky::Ref<Actor> missing(&world, 424242);
  Actor& a = make<Actor>("a");
  sky::Ref<Actor> gone(&world, a.id());
  a.destroy();

  int calls = 0;
  for (const sky::Ref<Actor>* r : {&none, &missing, &gone}) {
    EXPECT_EQ(r->get(), nullptr);
    EXPECT_FALSE(static_cast<bool>(*r));
    r->with([&](Actor&) { ++calls; });
  }
  EXPECT_EQ(calls, 0);

  steps(2);  // the destroyed instance is freed at the end of the step; the handle stays safe
  EXPECT_EQ(gone.get(), nullptr);
  gone.with([&](Actor&) { ++calls; });
  EXPECT_EQ(calls, 0);
}

TEST_F(InstancesTest, WithOnALiveHandleRunsOnce) {
  sky::Ref<Actor> r = world.create<Actor>(0, 0);
  int calls = 0;
  // The callback gets the instance itself, so the counter it sets is visible through the handle
  // afterwards.
  r.with([&](Actor& a) {
    ++calls;
    a.counter = 3;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(r.get()->counter, 3);
}

TEST_F(InstancesTest, ExistsFirstAndCountLookAtOneObject) {
  EXPECT_FALSE(world.exists<Actor>());
  EXPECT_EQ(world.first<Actor>(), nullptr);
  Actor& a = make<Actor>("a");
  // A wall between the two actors shows that the queries filter by object and do not just take the
  // next instance.
  make<Wall>("w");
  Actor& b = make<Actor>("b");
  EXPECT_TRUE(world.exists<Actor>());
  EXPECT_EQ(world.count<Actor>(), 2);
  EXPECT_EQ(world.count<Wall>(), 1);
  EXPECT_EQ(world.count<Plain>(), 0);
  EXPECT_FALSE(world.exists<Plain>());
  EXPECT_EQ(world.first<Actor>(), &a);  // the first in creation order
  a.destroy();
  EXPECT_EQ(world.first<Actor>(), &b);
  EXPECT_EQ(world.count<Actor>(), 1);
}

// The snapshot holds a, b, c and d. During the visit to a, b is destroyed and c goes inactive, so
// both are skipped when their turn comes; e is active but was made too late, and w is another
// object. That leaves a and d.
TEST_F(InstancesTest, EachVisitsASnapshotAndSkipsInstancesGoneMeanwhile) {
  Actor& a = make<Actor>("a");
  Actor& b = make<Actor>("b");
  make<Actor>("c");
  Actor& d = make<Actor>("d");
  make<Wall>("w");
  std::vector<std::string> visited;
  world.each<Actor>([&](Actor& i) {
    visited.push_back(i.label);
    if (&i == &a) {
      b.destroy();
      world.deactivateAllExcept(d);  // c (and a itself, which finishes this call) go inactive
      make<Actor>("e");              // not in the snapshot
    }
  });
  EXPECT_THAT(visited, ElementsAre("a", "d"));
}

TEST_F(InstancesTest, EachInstanceVisitsEveryActiveInstanceInCreationOrder) {
  make<Actor>("a");
  make<Wall>("w");
  make<Plain>("p");
  std::vector<std::string> visited;
  world.eachInstance([&](sky::Instance& i) { visited.push_back(labelOf(i)); });
  EXPECT_THAT(visited, ElementsAre("a", "w", "p"));
}

TEST_F(InstancesTest, DestroyHidesTheInstanceFromEveryQueryAtOnce) {
  Actor& a = make<Actor>("a", 100, 100);
  // The probe stands exactly where a is, so the meeting checks below can fail to find a only
  // because it is destroyed.
  Bumper& probe = make<Bumper>("probe", 100, 100);
  const int id = a.id();
  // These timers would run out after 1 and 10 steps; the 12 steps at the end pass both, so a timer
  // that survived would show in the journal.
  a.setTimer(0, 1);
  a.setTimer(5, 10);
  sky::Ref<Actor> ref(&world, id);

  a.destroy();
  // Reading a directly is valid just until the next step frees it. After the steps below, the test
  // goes through the handle alone.
  EXPECT_TRUE(a.isDestroyed());
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(world.find(id), nullptr);
  EXPECT_FALSE(world.exists<Actor>());
  EXPECT_EQ(world.count<Actor>(), 0);
  EXPECT_EQ(world.first<Actor>(), nullptr);
  EXPECT_FALSE(world.placeMeeting<Actor>(probe, 100, 100));
  EXPECT_FALSE(world.positionMeeting(100, 100, sky::ObjectOf<Actor>::index));
  EXPECT_EQ(world.distanceToObject<Actor>(probe), sky::World::kNoDistance);
  int visits = 0;
  world.each<Actor>([&](Actor&) { ++visits; });
  world.eachInstance([&](sky::Instance& i) { visits += &i == &a; });
  EXPECT_EQ(visits, 0);
  for (sky::Instance* i : world.instances()) EXPECT_NE(i, &a);
  // Its timers are dropped.
  EXPECT_EQ(a.timer(0), -1);
  EXPECT_EQ(a.timer(5), -1);

  steps(12);
  EXPECT_TRUE(journalWith("a timer").empty());
  EXPECT_EQ(ref.get(), nullptr);
}

// With a speed of 4, the actor would move onto the wall at x = 3 if the step went on treating it
// as live. The hook can still read its own label and position after destroy().
TEST_F(InstancesTest, AnInstanceDestroyedInItsStepHandlerFinishesItAndIsNotMovedCollidedOrDrawn) {
  Actor& a = make<Actor>("a", 0, 0);
  make<Wall>("wall", 3, 0);
  a.hspeed = 4;
  Actor::stepHook = [](Actor& self) {
    self.destroy();
    note(self.label + " still running, x=" + std::to_string(static_cast<int>(self.x)));
  };
  sky::Ref<Actor> ref(&world, a.id());
  // Drops what was drawn earlier, so the sprite count covers this step alone.
  canvas.ops.clear();
  world.step();
  EXPECT_THAT(journalWith("a "), ElementsAre("a step", "a still running, x=0"));
  EXPECT_TRUE(canvas.only("sprite").size() == 1u);  // the wall only
  EXPECT_EQ(canvas.only("sprite")[0].sprite.x, 3);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(world.instances().size(), 1u);
}

TEST_F(InstancesTest, DestroyAllTakesEveryInstanceOfOneObject) {
  make<Actor>("a");
  make<Actor>("b");
  make<Wall>("w");
  world.destroyAll<Actor>();
  EXPECT_EQ(world.count<Actor>(), 0);
  EXPECT_EQ(world.count<Wall>(), 1);
  // The wall has to outlast the step that frees the actors as well as the call itself.
  world.step();
  EXPECT_EQ(world.instances().size(), 1u);
}

}  // namespace
}  // namespace skytest
