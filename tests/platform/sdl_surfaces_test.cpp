// Off-screen surfaces of the SDL canvas.
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "engine/canvas.h"

namespace skytest {
namespace {

// Exercises the canvas's off-screen surfaces from creation to loss: a test makes a surface, fills
// it by clearing it or by making it the target, draws it onto the screen and reads pixels back.
// Surfaces are known by integer ids, with -1 standing for the screen as a target and for a refused
// creation. The current target and the screen transform are state shared by these calls, so
// several tests check that one call leaves the other's state as it was. The rest cover ids that
// name no surface, and resets of the renderer.
const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlack{0, 0, 0};

using SurfaceTest = CanvasTest;

// An 8 x 8 surface drawn at (4, 4) covers 4..11 both ways, so (11, 11) is its last pixel and (3,
// 3) and (12, 12) lie just outside.
TEST_F(SurfaceTest, ClearedSurfaceDrawsItsColourAtItsPlace) {
  begin();
  int s = canvas().createSurface(8, 8);
  ASSERT_GE(s, 0);
  EXPECT_TRUE(canvas().surfaceExists(s));
  canvas().clearSurface(s, sky::kRed, 1);
  canvas().drawSurface(s, 4, 4, 1);
  EXPECT_TRUE(colorNear(pixel(4, 4), kRed));
  EXPECT_TRUE(colorNear(pixel(11, 11), kRed));
  EXPECT_TRUE(colorNear(pixel(3, 3), kBlack));
  EXPECT_TRUE(colorNear(pixel(12, 12), kBlack));
}

// A surface must start out fully transparent without a clear. Clearing with alpha 0 must do the
// same: if the red showed through, (14, 14), inside the second surface's 10..17, would not stay
// green.
TEST_F(SurfaceTest, NewAndTransparentSurfacesLeaveTheScreenAlone) {
  begin(sky::kGreen);
  int fresh = canvas().createSurface(8, 8);
  int cleared = canvas().createSurface(8, 8);
  canvas().clearSurface(cleared, sky::kRed, 0);
  canvas().drawSurface(fresh, 0, 0, 1);
  canvas().drawSurface(cleared, 10, 10, 1);
  EXPECT_TRUE(colorNear(pixel(4, 4), kGreen));
  EXPECT_TRUE(colorNear(pixel(14, 14), kGreen));
}

// The alpha given when drawing scales the whole surface: white at 0.5 over black gives 255 * 0.5,
// about 128.
TEST_F(SurfaceTest, SurfaceAlphaBlends) {
  begin(sky::kBlack);
  int s = canvas().createSurface(8, 8);
  canvas().clearSurface(s, sky::kWhite, 1);
  canvas().drawSurface(s, 0, 0, 0.5);
  EXPECT_TRUE(colorNear(pixel(4, 4), Rgb{128, 128, 128}));
}

// Had the zoom applied inside the surface, the sprite at (1, 1) would land at (1 - 50) * 3 = -147,
// far outside its 8 x 8 pixels, and nothing red or green would show. The transform is reset before
// the surface is drawn, so that (20, 20) means plain screen pixels.
TEST_F(SurfaceTest, DrawingIntoASurfaceIgnoresTheScreenTransform) {
  begin();
  sky::Transform zoom;
  zoom.originX = zoom.originY = 50;
  zoom.scaleX = zoom.scaleY = 3;
  canvas().setTransform(zoom);
  int s = canvas().createSurface(8, 8);
  canvas().setTarget(s);
  canvas().sprite(strip(1, 1));  // surface pixels (0..3, 0..3)
  canvas().setTarget(-1);
  canvas().setTransform(sky::Transform{});
  canvas().drawSurface(s, 20, 20, 1);
  EXPECT_TRUE(colorNear(pixel(20, 20), kRed));
  // Screen (21, 23) is surface pixel (1, 3), in the strip's second column.
  EXPECT_TRUE(colorNear(pixel(21, 23), kGreen));
  EXPECT_TRUE(colorNear(pixel(24, 20), kBlack));  // the surface's transparent part
}

// The transform is set once, before the detour through the surface, and not again: the rectangle
// at x 0 must still be shifted to x 10.
TEST_F(SurfaceTest, BackToTheScreenRestoresTheScreenTransform) {
  begin();
  sky::Transform shift;
  shift.offsetX = 10;
  canvas().setTransform(shift);
  int s = canvas().createSurface(4, 4);
  canvas().setTarget(s);
  canvas().setTarget(-1);
  canvas().rect(0, 0, 2, 2, sky::kRed, 1, false);
  EXPECT_TRUE(colorNear(pixel(10, 0), kRed));
  EXPECT_TRUE(colorNear(pixel(0, 0), kBlack));
}

// A surface's place and its size both go through the transform: x is (12 - 10) * 2 = 4, y is 2 * 2
// = 4, and the 4 px sides become 8.
TEST_F(SurfaceTest, DrawSurfaceUsesTheScreenTransform) {
  begin();
  sky::Transform t;
  t.originX = 10;
  t.scaleX = t.scaleY = 2;
  canvas().setTransform(t);
  int s = canvas().createSurface(4, 4);
  canvas().clearSurface(s, sky::kRed, 1);
  canvas().drawSurface(s, 12, 2, 1);  // at (4, 4), 8 x 8 px
  EXPECT_TRUE(colorNear(pixel(4, 4), kRed));
  EXPECT_TRUE(colorNear(pixel(11, 11), kRed));
  EXPECT_TRUE(colorNear(pixel(12, 12), kBlack));
  EXPECT_TRUE(colorNear(pixel(3, 4), kBlack));
}

// Clearing b has to switch to it and back to a. If b stayed the target, the red rectangle would
// cover b's green, and a would be drawn empty.
TEST_F(SurfaceTest, ClearingASurfaceKeepsTheCurrentTarget) {
  begin();
  int a = canvas().createSurface(4, 4);
  int b = canvas().createSurface(4, 4);
  canvas().setTarget(a);
  canvas().clearSurface(b, sky::kGreen, 1);
  canvas().rect(0, 0, 4, 4, sky::kRed, 1, false);  // into a
  canvas().setTarget(-1);
  canvas().drawSurface(a, 0, 0, 1);
  canvas().drawSurface(b, 10, 0, 1);
  EXPECT_TRUE(colorNear(pixel(1, 1), kRed));
  EXPECT_TRUE(colorNear(pixel(11, 1), kGreen));
}

// A side of zero or less, or one above kMaxSurfaceSide, gives -1 instead of an id. One bad side is
// enough, whatever the other is.
TEST_F(SurfaceTest, SizesOutsideTheLimitsAreRefused) {
  struct Case {
    int w, h;
  } refused[] = {{0, 0},   {100000, 10}, {10, 100000}, {-1, 5},
                 {5, 0},   {sky::kMaxSurfaceSide + 1, 1}};
  for (const Case& c : refused) EXPECT_EQ(canvas().createSurface(c.w, c.h), -1) << c.w << "x" << c.h;
  EXPECT_GE(canvas().createSurface(1, 1), 0);
}

// Freeing an id twice, or one that was never given out, changes nothing. Ids are not used again,
// so a caller still holding a freed id can't reach a surface made later.
TEST_F(SurfaceTest, FreeingRemovesOnlyThatSurface) {
  int a = canvas().createSurface(4, 4);
  int b = canvas().createSurface(4, 4);
  canvas().freeSurface(a);
  EXPECT_FALSE(canvas().surfaceExists(a));
  EXPECT_TRUE(canvas().surfaceExists(b));
  canvas().freeSurface(a);  // twice
  canvas().freeSurface(12345);
  canvas().freeSurface(-1);
  EXPECT_TRUE(canvas().surfaceExists(b));
  int c = canvas().createSurface(4, 4);
  EXPECT_NE(c, a);  // an old id never names a new surface
  EXPECT_FALSE(canvas().surfaceExists(a));
}

TEST_F(SurfaceTest, MissingSurfacesAreIgnored) {
  begin(sky::kGreen);
  canvas().clearSurface(7, sky::kRed, 1);
  canvas().drawSurface(7, 0, 0, 1);
  // An unknown id leaves the target as it was, here the screen, so the rectangle that follows is
  // still seen.
  canvas().setTarget(7);
  canvas().rect(0, 0, 4, 4, sky::kRed, 1, false);  // still onto the screen
  EXPECT_FALSE(canvas().surfaceExists(7));
  EXPECT_FALSE(canvas().surfaceExists(-1));
  EXPECT_TRUE(colorNear(pixel(1, 1), kRed));
  EXPECT_TRUE(colorNear(pixel(10, 10), kGreen));
}

// Freeing the current target must also switch away from it, or the rectangle would be aimed at a
// surface that is gone.
TEST_F(SurfaceTest, FreeingTheTargetGoesBackToTheScreen) {
  begin();
  int s = canvas().createSurface(4, 4);
  canvas().setTarget(s);
  canvas().freeSurface(s);
  canvas().rect(0, 0, 4, 4, sky::kRed, 1, false);
  EXPECT_TRUE(colorNear(pixel(1, 1), kRed));
}

// Both events drop the surfaces, even the one that is the target at that moment. The sprite at
// (10, 10) has its origin at (1, 1), so its red column starts at (9, 9).
TEST_F(SurfaceTest, RendererResetDropsEverySurface) {
  for (Uint32 type : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
    begin();
    int a = canvas().createSurface(4, 4);
    int b = canvas().createSurface(4, 4);
    canvas().setTarget(a);
    SDL_Event e{};
    e.type = type;
    canvas().handleRenderEvent(e);
    EXPECT_FALSE(canvas().surfaceExists(a));
    EXPECT_FALSE(canvas().surfaceExists(b));
    // Drawing goes on, to the screen, with the sprites still there.
    begin();
    canvas().sprite(strip(10, 10));
    EXPECT_TRUE(colorNear(pixel(9, 9), kRed));
  }
}

}  // namespace
}  // namespace skytest
