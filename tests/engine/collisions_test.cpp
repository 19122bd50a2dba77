// The collision phase and the collision probes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fixture.h"

namespace skytest {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using CollisionsTest = WorldTest;

// Every fixture object with sBox has a 10x10 box centred on its position.

TEST_F(CollisionsTest, BothHandlersOfAnOverlappingPairRunOncePerStepWhileTheyTouch) {
  Bumper& a = make<Bumper>("a", 0, 0);
  make<Bumper>("b", 6, 3);
  steps(3);
  EXPECT_EQ(journalCount("a hits b"), 3);
  EXPECT_EQ(journalCount("b hits a"), 3);
  a.x = -100;  // apart: no more collisions
  journal().clear();
  steps(2);
  EXPECT_TRUE(journalWith("hits").empty());
}

struct TouchCase {
  double dx, dy;
  bool collide;
};
void PrintTo(const TouchCase& c, std::ostream* os) { *os << "offset (" << c.dx << ", " << c.dy << ")"; }

class TouchingBoxes : public WorldTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchingBoxes, OnlyPositiveAreaOverlapCollides) {
  const TouchCase c = GetParam();
  make<Bumper>("a", 100, 100);
  make<Bumper>("b", 100 + c.dx, 100 + c.dy);
  world.step();
  EXPECT_EQ(journalCount("a hits b"), c.collide ? 1 : 0);
  EXPECT_EQ(journalCount("b hits a"), c.collide ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Offsets, TouchingBoxes,
                         ::testing::Values(TouchCase{10, 0, false}, TouchCase{-10, 0, false},
                                           TouchCase{0, 10, false}, TouchCase{0, -10, false},
                                           TouchCase{10, 10, false}, TouchCase{9.5, 0, true},
                                           TouchCase{0, -9.99, true}, TouchCase{9, 9, true},
                                           TouchCase{0, 0, true}, TouchCase{30, 0, false}));

TEST_F(CollisionsTest, OnlyTheSideWithAHandlerForTheOtherRuns) {
  make<Bumper>("bumper", 0, 0);
  make<Wall>("wall", 2, 0);       // the bumper handles walls, walls have no handlers
  make<Sensor>("sensor", -2, 0);  // the sensor handles bumpers, and the bumper handles sensors
  make<Plain>("plain", 0, 2);     // nobody handles plains
  make<Wall>("wall2", 0, -2);     // sensor overlaps walls but has no handler for them
  world.step();
  EXPECT_THAT(journalWith("hits"), UnorderedElementsAre("bumper hits wall", "bumper hits sensor", "sensor hits bumper",
                                                        "bumper hits wall2"));
}

TEST_F(CollisionsTest, ObjectsWithoutHandlersNeverPair) {
  make<Wall>("w1", 0, 0);
  make<Wall>("w2", 1, 0);
  make<Plain>("p", 0, 1);
  make<Sensor>("s1", 0, 0);
  make<Sensor>("s2", 1, 1);  // sensors only handle bumpers
  world.step();
  EXPECT_TRUE(journalWith("hits").empty());
}

struct PhaseCase {
  const char* name;
  bool destroy;  // else deactivate
  std::vector<std::string> expected;
};
void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

class ChangesDuringThePhase : public WorldTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(ChangesDuringThePhase, PairsWithAnInstanceGoneEarlierInThePhaseAreSkipped) {
  // Three overlapping bumpers: pairs (a,b), (a,c), (b,c) in instance order.
  // a's handler for b removes b. Both handlers of (a,b) still run when b is destroyed;
  // a deactivated b gets no further events at all.
  const PhaseCase c = GetParam();
  make<Bumper>("a", 0, 0);
  Bumper& b = make<Bumper>("b", 1, 0);
  make<Bumper>("c", 2, 0);
  Bumper::collideHook = [&](Bumper& self, sky::Instance& other) {
    if (self.label == "a" && &other == &b) {
      if (c.destroy)
        b.destroy();
      else
        world.deactivateAllExcept(self);  // b and c go inactive
    }
  };
  world.step();
  EXPECT_EQ(journalWith("hits"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Removals, ChangesDuringThePhase,
    ::testing::Values(PhaseCase{"Destroy", true, {"a hits b", "b hits a", "a hits c", "c hits a"}},
                      PhaseCase{"Deactivate", false, {"a hits b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollisionsTest, InstancesDestroyedBeforeThePhaseDoNotCollide) {
  make<Actor>("actor", 0, 0);  // handles walls; destroys the first one in its step
  make<Wall>("gone", 1, 0);
  make<Wall>("kept", -1, 0);
  Actor::stepHook = [this](Actor&) { world.first<Wall>()->destroy(); };
  world.step();
  EXPECT_THAT(journalWith("hits"), ElementsAre("actor hits kept"));
}

TEST_F(CollisionsTest, AnInstanceCollidesWithItsOwnObjectButNotWithItself) {
  make<Bumper>("solo", 0, 0);
  world.step();
  EXPECT_TRUE(journalWith("hits").empty());
}

struct PlaceCase {
  double x, y;
  bool meets;
};

TEST_F(CollisionsTest, PlaceMeetingTestsTheMaskAtAnotherPosition) {
  Bumper& self = make<Bumper>("self", 0, 0);  // box -5..5
  make<Wall>("wall", 20, 0);                  // box 15..25
  const PlaceCase cases[] = {{0, 0, false},  {10, 0, false}, {10.5, 0, true}, {20, 0, true},
                             {30, 0, false}, {20, 10, false}, {20, 9.9, true}};
  for (const PlaceCase& c : cases)
    EXPECT_EQ(world.placeMeeting<Wall>(self, c.x, c.y), c.meets) << c.x << "," << c.y;
  EXPECT_EQ(self.x, 0);  // probing does not move it
  // Another object's instances do not count, nor does the instance itself.
  EXPECT_FALSE(world.placeMeeting<Bumper>(self, 0, 0));
}

TEST_F(CollisionsTest, PositionMeetingUsesHalfOpenBoxes) {
  make<Wall>("wall", 20, 0);  // box [15, 25) x [-5, 5)
  const PlaceCase cases[] = {{15, 0, true},  {24.99, 0, true}, {25, 0, false}, {14.99, 0, false},
                             {20, -5, true}, {20, 5, false}};
  for (const PlaceCase& c : cases)
    EXPECT_EQ(world.positionMeeting(c.x, c.y, sky::ObjectOf<Wall>::index), c.meets) << c.x << "," << c.y;
  EXPECT_FALSE(world.positionMeeting(20, 0, sky::ObjectOf<Plain>::index));
}

TEST_F(CollisionsTest, DistanceToObjectIsTheGapBetweenBoxes) {
  Bumper& self = make<Bumper>("self", 0, 0);  // box -5..5
  EXPECT_EQ(world.distanceToObject<Wall>(self), sky::World::kNoDistance);
  struct Case {
    double x, y, gap;
  };
  const Case cases[] = {
      {20, 0, 10},  // side by side
      {0, -30, 20},
      {13, 14, 5},  // corner to corner: 3 across, 4 down
      {10, 0, 0},   // edges touch
      {3, 3, 0},    // overlapping
  };
  for (const Case& c : cases) {
    Wall& w = make<Wall>("w", c.x, c.y);
    EXPECT_DOUBLE_EQ(world.distanceToObject<Wall>(self), c.gap) << c.x << "," << c.y;
    w.destroy();
  }
  // The nearest counts.
  make<Wall>("far", 100, 0);
  make<Wall>("near", -20, 0);
  EXPECT_DOUBLE_EQ(world.distanceToObject<Wall>(self), 10);
}

}  // namespace
}  // namespace skytest
