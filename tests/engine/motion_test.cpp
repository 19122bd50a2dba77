// Motion: speeds, moving towards a point.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/fixture.h"

namespace skytest {
namespace {

using MotionTest = WorldTest;

TEST_F(MotionTest, MoveTowardsSetsTheSpeedAlongTheLineToThePoint) {
  Plain& p = make<Plain>("p", 10, 20);
  world.moveTowards(p, 13, 24, 10);  // a 3-4-5 line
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
