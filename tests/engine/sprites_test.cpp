// Sprite animation, mirrored masks and alpha.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fixture.h"

namespace skytest {
namespace {

using ::testing::ElementsAre;
using SpritesTest = WorldTest;

// Checks how a sprite's state moves on with each step, and what drawing and collision tests make
// of it. A step adds frameSpeed to frame and wraps the sum into the sprite's frame count: with 3
// frames, 2.8 + 0.4 = 3.2 becomes 0.2. The instance keeps fractions and out-of-range alpha, and
// whole frames and clamped alpha appear only in the draw ops. The mask tests use Lopsided because
// its origin is off centre, so mirroring really moves the box.
TEST_F(SpritesTest, FrameAdvancesByTheFrameSpeedAndWrapsKeepingTheFraction) {
  Plain& p = make<Plain>("p");  // sBox: 3 frames
  p.frameSpeed = 0.4;
  const double expected[] = {0.4, 0.8, 1.2, 1.6, 2.0, 2.4, 2.8, 0.2, 0.6, 1.0};
  for (double e : expected) {
    world.step();
    EXPECT_NEAR(p.frame, e, 1e-9);
  }
}

TEST_F(SpritesTest, ANegativeFrameSpeedWrapsBackToTheLastFrame) {
  Plain& p = make<Plain>("p");
  p.frameSpeed = -0.5;
  // Exactly 0.0 is still in range and stays. The step after it gives -0.5, which wraps to -0.5 + 3
  // = 2.5.
  const double expected[] = {2.5, 2.0, 1.5, 1.0, 0.5, 0.0, 2.5};
  for (double e : expected) {
    world.step();
    EXPECT_NEAR(p.frame, e, 1e-9);
  }
}

// Taking off the frame count once would not do: 7.5 - 3 = 4.5 is still too large. In the second
// step 1.5 + 7.5 = 9 must give 0 and not 3, as valid frames lie below 3.
TEST_F(SpritesTest, ASpeedOverTheFrameCountWrapsSeveralTimes) {
  Plain& p = make<Plain>("p");
  p.frameSpeed = 7.5;  // 3 frames: 7.5 -> 1.5 -> 9 -> 0 ...
  world.step();
  EXPECT_NEAR(p.frame, 1.5, 1e-9);
  world.step();
  EXPECT_NEAR(p.frame, 0.0, 1e-9);
}

TEST_F(SpritesTest, SettingASpriteKeepsTheFrame) {
  Plain& p = make<Plain>("p");
  p.frameSpeed = 0;
  p.frame = 1.5;
  p.setSprite(spriteId("sStrip"));
  EXPECT_EQ(p.frame, 1.5);
  EXPECT_EQ(p.frameCount(), 5);
  p.frameSpeed = 1;
  steps(3);  // 4.5 stays within the 5 frames of the new sprite
  EXPECT_NEAR(p.frame, 4.5, 1e-9);
}

TEST_F(SpritesTest, TheDrawnFrameIsTheWholeFrameWrappedWithTolerance) {
  struct Case {
    double frame;
    int drawn;
  };
  // The fraction is dropped, so 1.7 draws frame 1, but a value a hair below a whole number counts
  // as that number. So 1.9999999 draws 2, and 2.9999999 becomes 3, which wraps to 0. For -0.5 the
  // whole frame is -1, which wraps to 2.
  const Case cases[] = {{0.0, 0}, {1.7, 1}, {1.9999999, 2}, {2.9999999, 0}, {3.2, 0}, {-0.5, 2}};
  for (const Case& c : cases) {
    canvas.ops.clear();
    world.drawSprite(spriteId("sBox"), c.frame, 0, 0);
    ASSERT_EQ(canvas.only("sprite").size(), 1u);
    EXPECT_EQ(canvas.only("sprite")[0].sprite.frame, c.drawn) << "frame " << c.frame;
  }
}

struct MaskCase {
  double xscale, yscale;
  sky::Box box;  // at (100, 50)
};

// WorldTest already brings in the GoogleTest base class, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class MirroredMasks : public WorldTest, public ::testing::WithParamInterface<MaskCase> {};

// sLopsided: origin (5,5), mask x 0..8, y 2..10 — so x-5..x+3 and y-3..y+5 unscaled.
TEST_P(MirroredMasks, ScaleMirrorsAndStretchesTheMaskAboutTheOrigin) {
  const MaskCase c = GetParam();
  Lopsided& l = make<Lopsided>("l", 100, 50);
  l.xscale = c.xscale;
  l.yscale = c.yscale;
  sky::Box b = l.bbox();
  EXPECT_DOUBLE_EQ(b.left, c.box.left);
  EXPECT_DOUBLE_EQ(b.top, c.box.top);
  EXPECT_DOUBLE_EQ(b.right, c.box.right);
  EXPECT_DOUBLE_EQ(b.bottom, c.box.bottom);
}

// A negative scale swaps the edges, and the box must still come out with left below right. For -2
// the x offsets -5 and +3 become +10 and -6, giving 94 to 110. For 0.5 the y offsets -3 and +5
// become -1.5 and +2.5, giving 48.5 to 52.5.
INSTANTIATE_TEST_SUITE_P(Scales, MirroredMasks,
                         ::testing::Values(MaskCase{1, 1, {95, 47, 103, 55}}, MaskCase{-1, 1, {97, 47, 105, 55}},
                                           MaskCase{1, -1, {95, 45, 103, 53}}, MaskCase{-1, -1, {97, 45, 105, 53}},
                                           MaskCase{2, 1, {90, 47, 106, 55}}, MaskCase{-2, 0.5, {94, 48.5, 110, 52.5}}));

TEST_F(SpritesTest, AMirroredMaskCollidesOnTheMirroredSide) {
  Lopsided& l = make<Lopsided>("l", 100, 50);
  // A point just right of the unmirrored mask (x+3) but inside the mirrored one (x+5).
  const sky::ObjectId obj = sky::ObjectOf<Lopsided>::index;
  EXPECT_FALSE(world.positionMeeting(104, 50, obj));
  EXPECT_TRUE(world.positionMeeting(96, 50, obj));
  // No step runs before the next checks, so the new scale must count at once. The box moves from
  // 95..103 to 97..105, which takes in 104 and leaves out 96.
  l.xscale = -1;
  EXPECT_TRUE(world.positionMeeting(104, 50, obj));
  EXPECT_FALSE(world.positionMeeting(96, 50, obj));
}

TEST_F(SpritesTest, AlphaIsClampedOnlyWhenDrawn) {
  Plain& high = make<Plain>("high", 10, 0);
  Plain& low = make<Plain>("low", 20, 0);
  high.alpha = 1.8;
  low.alpha = -0.3;
  canvas.ops.clear();
  steps(3);
  EXPECT_EQ(high.alpha, 1.8);
  EXPECT_EQ(low.alpha, -0.3);
  auto sprites = canvas.only("sprite");
  // Two instances drawn in each of three steps. "high" was made first and is drawn first, so the
  // ops alternate between high and low.
  ASSERT_EQ(sprites.size(), 6u);
  EXPECT_EQ(sprites[0].sprite.alpha, 1.0);
  EXPECT_EQ(sprites[1].sprite.alpha, 0.0);
}

}  // namespace
}  // namespace skytest
