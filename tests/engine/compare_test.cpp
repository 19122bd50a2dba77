/*
 * Checks that the engine's comparisons of doubles absorb the drift left by repeated fractional
 * steps, so a counter meant to land on a limit is taken as there.
 */
#include "engine/compare.h"

#include <gtest/gtest.h>

namespace sky {
namespace {

TEST(Compare, FadeOfOneByTwoHundredthsReachesZeroAfterFiftySteps) {
  double alpha = 1;
  for (int i = 0; i < 50; ++i) alpha -= 0.02;
  EXPECT_NE(alpha, 0.0);  // the raw value drifts (about -6.2e-16)
  EXPECT_TRUE(eq(alpha, 0));
  EXPECT_TRUE(le(alpha, 0));
  EXPECT_TRUE(ge(alpha, 0));
  EXPECT_FALSE(lt(alpha, 0));
}

TEST(Compare, FramesAtOneThirdReachTheLastFrame) {
  double frame = 0;
  for (int i = 0; i < 6; ++i) frame += 1.0 / 3.0;
  EXPECT_LT(frame, 2.0);  // 1.9999999999999998
  EXPECT_TRUE(ge(frame, 2));
}

TEST(Compare, HealthJustAboveZeroCountsAsZero) {
  double vida = 1.3e-14;
  EXPECT_TRUE(le(vida, 0));
  EXPECT_FALSE(gt(vida, 0));
}

// A gap of 0.001 at zero must still count, which keeps the tolerance from growing too wide.
TEST(Compare, ClearDifferencesAreKept) {
  EXPECT_TRUE(lt(0, 0.001));
  EXPECT_TRUE(gt(5.3, 5));
  EXPECT_FALSE(eq(1000.0001, 1000.1));
  EXPECT_TRUE(ne(1, 2));
}

}  // namespace
}  // namespace sky
