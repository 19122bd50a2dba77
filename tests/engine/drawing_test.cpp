// The draw phase, value bars and surfaces.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fixture.h"

namespace skytest {
namespace {

using ::testing::ElementsAre;
using DrawingTest = WorldTest;

TEST_F(DrawingTest, HigherDepthIsDrawnFirstAndTiesKeepInstanceOrder) {
  // Pairs of x and depth; x serves as the name of an instance in the recorded draws. Depth 10 puts
  // 4 first, the three at depth 5 follow as created (1, 3, 6), then 5 at depth 0 and 2 at depth
  // -3.
  const std::pair<double, int> placed[] = {{1, 5}, {2, -3}, {3, 5}, {4, 10}, {5, 0}, {6, 5}};
  for (auto [x, depth] : placed) make<Plain>("p", x, 0).depth = depth;
  // Drops whatever was recorded before the step, so the list holds this step's draws only.
  canvas.ops.clear();
  world.step();
  EXPECT_THAT(canvas.spriteXs(), ElementsAre(4, 1, 3, 6, 5, 2));
}

TEST_F(DrawingTest, InvisibleAndInactiveInstancesAreNotDrawn) {
  make<Plain>("shown", 1, 0);
  make<Plain>("hidden", 2, 0).visible = false;
  make<Wall>("parked", 3, 0);
  canvas.ops.clear();
  // Takes every Wall out of play, here just the parked one. The hidden Plain stays active, so each
  // reason for not drawing is tested on an instance of its own.
  world.deactivateObject<Wall>();
  world.step();
  EXPECT_THAT(canvas.spriteXs(), ElementsAre(1));
}

TEST_F(DrawingTest, AnObjectWithoutItsOwnDrawHandlerIsDrawnAsItsSprite) {
  Plain& p = make<Plain>("p", 30, 40);
  // With a speed of 0 the step cannot advance the animation, so the frame set next is still 2 when
  // it is drawn.
  p.frameSpeed = 0;
  p.frame = 2;
  p.xscale = -2;
  p.yscale = 0.5;
  p.angle = 45;
  p.blend = sky::kRed;
  p.alpha = 0.25;
  canvas.ops.clear();
  world.step();
  auto sprites = canvas.only("sprite");
  ASSERT_EQ(sprites.size(), 1u);
  const sky::SpriteDraw& d = sprites[0].sprite;
  EXPECT_EQ(d.sprite, spriteId("sBox"));
  EXPECT_EQ(d.frame, 2);
  EXPECT_EQ(d.x, 30);
  EXPECT_EQ(d.y, 40);
  EXPECT_EQ(d.xscale, -2);
  EXPECT_EQ(d.yscale, 0.5);
  EXPECT_EQ(d.angle, 45);
  EXPECT_EQ(d.color, sky::kRed);
  EXPECT_EQ(d.alpha, 0.25);
}

TEST_F(DrawingTest, AnObjectWithItsOwnDrawHandlerIsNotDrawnAutomatically) {
  make<Painter>("painter", 50, 60);
  Painter::drawHook = [this](Painter& p) { world.drawRect(p.x, p.y, p.x + 1, p.y + 1, sky::kGreen, 1); };
  canvas.ops.clear();
  world.step();
  EXPECT_TRUE(canvas.only("sprite").empty());
  auto rects = canvas.only("rect");
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects[0].x1, 50);
  EXPECT_EQ(rects[0].color, sky::kGreen);
  // One step runs both handlers, the world one before the HUD one, and each exactly once.
  EXPECT_THAT(journalWith("painter"), ElementsAre("painter draw", "painter hud"));
}

TEST_F(DrawingTest, TheHudIsDrawnAfterTheWorldWithoutTheViewTransform) {
  make<Painter>("painter", 0, 0);
  make<Plain>("plain", 5, 0).depth = -100;  // drawn last of the world
  world.view().enabled = true;
  world.view().width = 640;
  world.view().height = 360;
  Painter::hudHook = [this](Painter&) { world.drawText(1, 2, "HUD", 0, sky::kWhite); };
  canvas.ops.clear();
  world.step();
  std::vector<std::string> kinds;
  for (const auto& op : canvas.ops) kinds.push_back(op.kind);
  // The first transform is the view's, the second puts the plain one back for the HUD. The
  // painter's drawHook is unset, so it adds nothing between them and the one sprite is the
  // Plain's.
  EXPECT_THAT(kinds, ElementsAre("begin", "transform", "sprite", "transform", "text", "end"));
  EXPECT_EQ(canvas.ops[3].transform.scaleX, 1);
  EXPECT_EQ(canvas.ops[3].transform.originX, 0);
}

TEST_F(DrawingTest, HudHandlersRunInDepthOrderToo) {
  make<Painter>("low", 0, 0).depth = -5;
  make<Painter>("high", 0, 0).depth = 5;
  world.step();
  // "high" is made second yet runs first, so the order comes from depth and not from creation.
  EXPECT_THAT(journalWith(" hud"), ElementsAre("high hud", "low hud"));
}

TEST_F(DrawingTest, AnInvisibleInstanceDrawsNoHudEither) {
  make<Painter>("shown", 0, 0);
  make<Painter>("hidden", 0, 0).visible = false;
  world.step();
  EXPECT_THAT(journalWith(" hud"), ElementsAre("shown hud"));
}

// The bar is 100 wide, so a fill ends at 10 plus the clamped amount: 50 gives 60, while 100.3 and
// 250 both give 110.
struct BarCase {
  double amount;
  bool filled;
  double fillRight;  // of a bar from x 10 to 110
  sky::Color fillColor;
};

class Bars : public WorldTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(Bars, TheValueIsClampedToZeroToAHundred) {
  const BarCase c = GetParam();
  canvas.ops.clear();
  world.drawBar(10, 20, 110, 30, c.amount, sky::kBlack, sky::kRed, sky::kGreen);
  auto rects = canvas.only("rect");
  // At zero or below the fill is left out altogether, not drawn with no width, which leaves the
  // background and the border.
  ASSERT_EQ(rects.size(), c.filled ? 3u : 2u);
  // Background first, border (an outline) last, fill in between.
  EXPECT_FALSE(rects.front().outline);
  EXPECT_EQ(rects.front().x2, 110);
  EXPECT_TRUE(rects.back().outline);
  if (c.filled) {
    EXPECT_EQ(rects[1].x1, 10);
    EXPECT_DOUBLE_EQ(rects[1].x2, c.fillRight);
    EXPECT_EQ(rects[1].color, c.fillColor);
    EXPECT_FALSE(rects[1].outline);
  }
}

// Where nothing is filled, the last two values are placeholders that the test does not read. At 50
// the colour lies halfway between the low one, red, and the high one, green.
INSTANTIATE_TEST_SUITE_P(Amounts, Bars,
                         ::testing::Values(BarCase{-5, false, 0, 0}, BarCase{0, false, 0, 0},
                                           BarCase{100, true, 110, sky::kGreen},
                                           BarCase{100.3, true, 110, sky::kGreen},
                                           BarCase{250, true, 110, sky::kGreen},
                                           BarCase{50, true, 60, sky::makeColor(128, 128, 0)}));

TEST_F(DrawingTest, DrawingCallsClampAlpha) {
  canvas.ops.clear();
  world.drawRect(0, 0, 1, 1, sky::kWhite, 3);
  world.drawText(0, 0, "x", 0, sky::kWhite, sky::HAlign::Left, sky::VAlign::Top, -1);
  // Out of range alpha does not drop the draw: both calls are recorded, 3 brought down to 1 and -1
  // up to 0.
  ASSERT_EQ(canvas.ops.size(), 2u);
  EXPECT_EQ(canvas.ops[0].alpha, 1);
  EXPECT_EQ(canvas.ops[1].alpha, 0);
}

TEST_F(DrawingTest, SurfacesAreMadeWithinTheSizeLimitOnly) {
  sky::World& w = rig_.world;
  struct Case {
    int w, h;
    bool made;
  };
  // Each side is checked by itself and the limit is inclusive: kMaxSurfaceSide works for both
  // sides at once, one more on either side fails.
  const Case cases[] = {{0, 10, false},  {10, 0, false}, {-4, 10, false},
                        {sky::kMaxSurfaceSide + 1, 10, false}, {10, sky::kMaxSurfaceSide + 1, false},
                        {1, 1, true},    {sky::kMaxSurfaceSide, sky::kMaxSurfaceSide, true}};
  for (const Case& c : cases) {
    int id = w.createSurface(c.w, c.h);
    if (c.made) {
      EXPECT_GE(id, 0) << c.w << "x" << c.h;
      EXPECT_TRUE(w.surfaceExists(id));
    } else {
      EXPECT_EQ(id, -1) << c.w << "x" << c.h;
      EXPECT_FALSE(w.surfaceExists(id));
    }
  }
}

TEST_F(DrawingTest, FreeingAMissingSurfaceDoesNothingAndDroppedSurfacesAreGone) {
  int a = world.createSurface(64, 32);
  int b = world.createSurface(16, 16);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_NE(a, b);
  // -1 is what a failed createSurface returns, so a caller may free its id without looking at it
  // first.
  world.freeSurface(-1);
  world.freeSurface(9999);
  world.freeSurface(a);
  world.freeSurface(a);  // twice
  EXPECT_FALSE(world.surfaceExists(a));
  // Freeing the first surface twice must not touch the other one.
  EXPECT_TRUE(world.surfaceExists(b));
  EXPECT_FALSE(world.surfaceExists(9999));

  // The loss happens in the canvas and the world is not told, so its answer has to follow the
  // canvas's own state.
  canvas.dropSurfaces();  // the platform lost every surface
  EXPECT_FALSE(world.surfaceExists(b));
  EXPECT_EQ(canvas.liveSurfaces(), 0);
  // Drawing on or with a lost surface is ignored.
  canvas.ops.clear();
  world.setSurfaceTarget(b);
  world.clearSurface(b, sky::kBlack, 1);
  world.drawSurface(b, 0, 0);
  EXPECT_TRUE(canvas.ops.empty());
}

TEST_F(DrawingTest, NothingIsDrawnWhenDrawingIsOff) {
  make<Plain>("p", 1, 1);
  make<Painter>("painter");
  world.setDrawing(false);
  canvas.ops.clear();
  world.step();
  EXPECT_TRUE(canvas.ops.empty());
  // The handlers are not even called, so anything an object does in its draw or HUD handler stops
  // as well.
  EXPECT_TRUE(journalWith("painter").empty());
}

}  // namespace
}  // namespace skytest
