// Motion: speeds, moving towards a point.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/fixture.h"

namespace skytest {
namespace {

using MotionTest = WorldTest;

// A target point, a direction or gravity is turned into hspeed and vspeed, which each step then
// adds to the position. Y grows downwards while angles count anticlockwise, so 90 degrees means a
// negative vspeed.
TEST_F(MotionTest, MoveTowardsSetsTheSpeedAlongTheLineToThePoint) {
  Plain& p = make<Plain>("p", 10, 20);
  world.moveTowards(p, 13, 24, 10);  // a 3-4-5 line
  // The offset (3, 4) has length 5, so speed 10 splits into 10 * 3/5 = 6 and 10 * 4/5 = 8.
  EXPECT_DOUBLE_EQ(p.hspeed, 6);
  EXPECT_DOUBLE_EQ(p.vspeed, 8);
  EXPECT_DOUBLE_EQ(p.speed(), 10);
  world.step();
  EXPECT_DOUBLE_EQ(p.x, 16);
  EXPECT_DOUBLE_EQ(p.y, 28);

  world.moveTowards(p, 16, 0, 2.5);  // straight up
  EXPECT_NEAR(p.hspeed, 0, 1e-12);
  EXPECT_DOUBLE_EQ(p.vspeed, -2.5);
  EXPECT_NEAR(p.direction(), 90, 1e-9);
}

// A zero distance has no direction, and dividing by it would give NaN. The old speed must be
// cleared too, or the instance would drift on.
TEST_F(MotionTest, MoveTowardsItsOwnPositionStopsWithoutNaN) {
  Plain& p = make<Plain>("p", 50, 60);
  p.hspeed = 3;
  p.vspeed = -2;
  world.moveTowards(p, 50, 60, 4);
  EXPECT_EQ(p.hspeed, 0);
  EXPECT_EQ(p.vspeed, 0);
  world.step();
  EXPECT_EQ(p.x, 50);
  EXPECT_EQ(p.y, 60);
  EXPECT_FALSE(std::isnan(p.direction()));
}

TEST_F(MotionTest, SpeedsMoveTheInstanceEveryStep) {
  Plain& p = make<Plain>("p", 0, 0);
  p.setMotion(0, 2);  // right
  steps(3);
  EXPECT_NEAR(p.x, 6, 1e-9);
  EXPECT_NEAR(p.y, 0, 1e-9);
}

}  // namespace
}  // namespace skytest

namespace skytest {
namespace {

// Compared exactly, since a tiny sideways rest from rounded trigonometry would add up over 40
// steps.
TEST_F(MotionTest, StraightDownGravityNeverMovesSideways) {
  Plain& p = make<Plain>("p", 100, 0);
  p.gravity = 50;  // default direction: straight down
  steps(40);
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.hspeed, 0);
  EXPECT_DOUBLE_EQ(p.vspeed, 50 * 40);
}

TEST(Heading, QuarterTurnsAreExact) {
  struct Case {
    double degrees, dx, dy;
  };
  // Angles outside a full turn wrap: -90 acts as 270 and 450 as 90.
  const Case cases[] = {{0, 1, 0}, {90, 0, -1}, {180, -1, 0}, {270, 0, 1}, {-90, 0, 1}, {450, 0, -1}};
  for (const Case& c : cases) {
    sky::Heading h = sky::heading(c.degrees);
    EXPECT_EQ(h.dx, c.dx) << c.degrees;
    EXPECT_EQ(h.dy, c.dy) << c.degrees;
  }
  sky::Heading diag = sky::heading(45);
  EXPECT_NEAR(diag.dx, std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(diag.dy, -std::sqrt(0.5), 1e-12);
}

}  // namespace
}  // namespace skytest
