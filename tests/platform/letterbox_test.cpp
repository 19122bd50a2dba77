// Fitting the HUD picture into windows of every shape, and mapping points
// both ways through the fit.
#include <gtest/gtest.h>

#include "platform/sdl/letterbox.h"

namespace skytest {
namespace {

using sky::sdl::Letterbox;

// The smaller of the two axis scales decides the size, and the rest becomes bars. For 2560x1000
// the scales are 2 and 1.3889, so the picture is 1777.8 wide, rounded to 1778, and each side bar
// is (2560 - 1778) / 2 = 391.
TEST(SdlLetterbox, DestinationKeepsTheAspectRatioCentred) {
  struct Case {
    int ww, wh, hw, hh;
    SDL_Rect dst;
  } cases[] = {
      {1280, 720, 1280, 720, {0, 0, 1280, 720}},      // same shape
      {1920, 720, 1280, 720, {320, 0, 1280, 720}},    // wide: bars left and right
      {1280, 1440, 1280, 720, {0, 360, 1280, 720}},   // tall: bars above and below
      {640, 360, 1280, 720, {0, 0, 640, 360}},        // smaller, same shape
      {2560, 1000, 1280, 720, {391, 0, 1778, 1000}},  // wide, scaled up
      {800, 800, 400, 200, {0, 200, 800, 400}},
  };
  for (const Case& c : cases) {
    SDL_Rect d = Letterbox{c.ww, c.wh, c.hw, c.hh}.destination();
    EXPECT_EQ(d.x, c.dst.x) << c.ww << "x" << c.wh;
    EXPECT_EQ(d.y, c.dst.y) << c.ww << "x" << c.wh;
    EXPECT_EQ(d.w, c.dst.w) << c.ww << "x" << c.wh;
    EXPECT_EQ(d.h, c.dst.h) << c.ww << "x" << c.wh;
  }
}

// The bar is taken off before the scale is undone: (1600 - 320) / 1 = 1280, and 10 / 0.5 = 20 in
// the half-size window. Points on a bar are not clamped, so they come out negative or past the HUD
// size.
TEST(SdlLetterbox, WindowPointsMapToHudPixels) {
  struct Case {
    int ww, wh;
    double wx, wy, hx, hy;
  } cases[] = {
      {1920, 720, 320, 0, 0, 0},           {1920, 720, 1600, 720, 1280, 720},
      {1920, 720, 960, 360, 640, 360},     {1920, 720, 0, 0, -320, 0},  // on a bar
      {1280, 1440, 0, 360, 0, 0},          {1280, 1440, 640, 1080, 640, 720},
      {640, 360, 320, 180, 640, 360},      {640, 360, 10, 20, 20, 40},
  };
  for (const Case& c : cases) {
    sky::sdl::HudPoint p = Letterbox{c.ww, c.wh, 1280, 720}.toHud(c.wx, c.wy);
    EXPECT_NEAR(p.x, c.hx, 1e-9) << c.ww << "x" << c.wh << " at " << c.wx << "," << c.wy;
    EXPECT_NEAR(p.y, c.hy, 1e-9) << c.ww << "x" << c.wh << " at " << c.wx << "," << c.wy;
  }
}

TEST(SdlLetterbox, HudPixelsMapToWindowPoints) {
  struct Case {
    int ww, wh;
    double hx, hy, wx, wy;
  } cases[] = {
      {1920, 720, 0, 0, 320, 0},
      {1920, 720, 1280, 720, 1600, 720},
      {1280, 1440, 640, 0, 640, 360},
      {640, 360, 1280, 720, 640, 360},
  };
  for (const Case& c : cases) {
    sky::sdl::HudPoint p = Letterbox{c.ww, c.wh, 1280, 720}.toWindow(c.hx, c.hy);
    EXPECT_NEAR(p.x, c.wx, 1e-9);
    EXPECT_NEAR(p.y, c.wy, 1e-9);
  }
}

// The last two windows scale the HUD height to 562.5 and 187.3125, so a whole-pixel rounding used
// in one direction only would break the round trip.
TEST(SdlLetterbox, MappingThereAndBackIsTheSamePoint) {
  for (Letterbox box : {Letterbox{1920, 720, 1280, 720}, Letterbox{1000, 1500, 1280, 720},
                        Letterbox{333, 777, 1280, 720}}) {
    sky::sdl::HudPoint w = box.toWindow(123.5, 456.25);
    sky::sdl::HudPoint h = box.toHud(w.x, w.y);
    EXPECT_NEAR(h.x, 123.5, 1e-9);
    EXPECT_NEAR(h.y, 456.25, 1e-9);
  }
}

// Without a HUD size the picture takes the window's width. The zero window is compared exactly, so
// a NaN or infinity from a division would fail.
TEST(SdlLetterbox, EmptySizesDoNotDivideByZero) {
  Letterbox noHud{640, 480, 0, 0};
  EXPECT_EQ(noHud.destination().w, 640);
  Letterbox noWindow{0, 0, 1280, 720};
  sky::sdl::HudPoint p = noWindow.toHud(10, 10);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
}

}  // namespace
}  // namespace skytest
