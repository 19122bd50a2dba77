// The two animated menu decorations.
#include <cmath>

#include "menu_support.h"

namespace skymenu {
namespace {

TEST(MenuDecorations, TheCometPlaysOnceThenLoopsFromFrameThirteenMirroredAndWide) {
  GameHarness h("Menu");
  sky::Instance& comet = *h.first("objMenuExtra");
  ASSERT_EQ(comet.frameCount(), 20);
  h.step(30);
  EXPECT_NEAR(comet.frame, 10, 1e-9);
  EXPECT_DOUBLE_EQ(comet.xscale, -3);
  EXPECT_DOUBLE_EQ(comet.frameSpeed, 1.0 / 3);
  int loops = 0;
  int lastLoop = -1;
  double last = comet.frame;
  for (int s = 0; s < 300; ++s) {
    h.step();
    if (comet.frame < last) {
      ++loops;
      EXPECT_NEAR(comet.frame, 13 + 1.0 / 3, 1e-9) << "step " << 31 + s;
      // Frames 13 to 19 at a third of a frame a step, though a third summed
      // 18 times from 13 comes to 18.999999999999993.
      if (lastLoop >= 0) {
        EXPECT_EQ(s - lastLoop, 18) << "step " << 31 + s;
      }
      lastLoop = s;
    }
    if (loops > 0) {
      EXPECT_GE(comet.frame, 13);
    }
    EXPECT_LT(comet.frame, 20);
    last = comet.frame;
  }
  EXPECT_GE(loops, 10);  // 300 steps at a third of a frame, 6 frames a loop
}

TEST(MenuDecorations, TheSparkleLoopsItsWholeSprite) {
  GameHarness h("Menu");
  sky::Instance& sparkle = *h.first("objMenuExtra2");
  ASSERT_EQ(sparkle.frameCount(), 8);
  h.step(12);
  EXPECT_NEAR(sparkle.frame, 4, 1e-9);
  h.step(12);
  EXPECT_NEAR(std::fmod(sparkle.frame + 1e-9, 8), 0, 1e-6);
  h.step(3);
  EXPECT_NEAR(sparkle.frame, 1, 1e-6);
  EXPECT_DOUBLE_EQ(sparkle.xscale, 1);
}

}  // namespace
}  // namespace skymenu
