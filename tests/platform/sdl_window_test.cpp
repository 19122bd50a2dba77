// The window on SDL's dummy video driver: no display needed. The dummy
// display is 1024 x 768, too narrow for a 1280 x 720 window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "asset_fixtures.h"
#include "engine/assets.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_fit.h"

namespace skytest {
namespace {

using sky::sdl::WindowFrame;

// Tests the window from its size rule up to the pixels it presents. The table of cases checks
// fitWindow as plain arithmetic; the other tests open a real SdlWindow, partly with an SdlSystem
// to switch full screen and an SdlCanvas to draw. Each of those calls this function before it
// makes a window, because SDL reads the driver hints when it starts video and audio. After a
// full-screen switch the events are pumped before sizes are read.
void useDummyDrivers() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

// Lets SDL hand the window and renderer the events of a resize.
void pumpWindowEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
}

// The usable rectangle is the display's area for windows, and frame holds the widths of the
// window's borders, the top one first. The expected window is the inner area, without its borders.
struct FitCase {
  const char* name;
  SDL_Rect usable;
  WindowFrame frame;
  SDL_Rect window;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in FitCase's namespace.
// Failures then show the case's name instead of raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class WindowFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, TheLargestSixteenByNineWindowUpTo1280x720ThatFitsCentred) {
  const FitCase& c = GetParam();
  SDL_Rect r = sky::sdl::fitWindow(c.usable, c.frame, 1280, 720);
  EXPECT_EQ(r.x, c.window.x);
  EXPECT_EQ(r.y, c.window.y);
  EXPECT_EQ(r.w, c.window.w);
  EXPECT_EQ(r.h, c.window.h);
}

// With borders, 720 - 30 - 4 leaves 686 px of height, and 686 * 16 / 9 is 1219 rounded down. The
// 1272 px between the side borders leave 53 over, half of which puts x at 4 + 26 = 30. The tiny
// display can't hold the least size of 320 x 180, so centring gives negative corners: (200 - 320)
// / 2 = -60. The names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Displays, WindowFit,
    ::testing::Values(
        FitCase{"FullHd", {0, 0, 1920, 1080}, {}, {320, 180, 1280, 720}},
        FitCase{"Hd", {0, 0, 1280, 720}, {}, {0, 0, 1280, 720}},
        FitCase{"SvgaIsNarrow", {0, 0, 800, 600}, {}, {0, 75, 800, 450}},
        FitCase{"XgaIsNarrow", {0, 0, 1024, 768}, {}, {0, 96, 1024, 576}},
        // A panel of 32 px at the top and a title bar of 30 px: 1366 x 706 left.
        FitCase{"LaptopWithPanelAndTitleBar", {0, 32, 1366, 736}, {30, 0, 0, 0}, {55, 62, 1255, 706}},
        FitCase{"TitleBarAndSideFrames", {0, 0, 1280, 720}, {30, 4, 4, 4}, {30, 30, 1219, 686}},
        FitCase{"SecondDisplayOnTheRight", {1920, 0, 800, 600}, {}, {1920, 75, 800, 450}},
        FitCase{"TinyDisplayKeepsTheLeastSize", {0, 0, 200, 100}, {}, {-60, -40, 320, 180}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SdlWindowDummy, OpensAWindowWithARendererAndPresentsFrames) {
  useDummyDrivers();
  AssetFolder folder;
  folder.writeTestStrip("strip");
  sky::Assets assets;
  assets.addSprite(spriteInfo("strip", 2, 4, 4, 1, 1));
  sky::sdl::SdlWindow window;
  ASSERT_NE(window.window(), nullptr);
  ASSERT_NE(window.renderer(), nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window.window()), "Skyduel");
  EXPECT_TRUE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_RESIZABLE);
  sky::sdl::Letterbox box = window.letterbox(640, 720);
  EXPECT_EQ(box.destination().x, 256);  // 512 x 576 in the middle of 1024 x 576
  {
    sky::sdl::SdlCanvas canvas(window.renderer(), assets, folder.path());
    canvas.beginFrame(1280, 720, sky::kRed);
    sky::SpriteDraw d;
    d.sprite = 0;
    d.x = d.y = 10;
    canvas.sprite(d);
    canvas.endFrame();
    // The frame is read back at its own 1280 x 720, though the window is only 1024 x 576.
    std::vector<std::uint32_t> frame = canvas.readPixels();
    ASSERT_EQ(frame.size(), 1280u * 720u);
    EXPECT_EQ(frame[0] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(frame[9 * 1280 + 9] & 0xFFFFFF, 0xFF0000u);  // the red column of the strip
    // The strip's red column can't be told from the red background, so the green column beside it
    // is what proves the sprite's place: x 10 with origin 1 starts at 9, and the second column is
    // at 10.
    EXPECT_EQ(frame[9 * 1280 + 10] & 0xFFFFFF, 0x00FF00u);
  }
}

TEST(SdlWindowDummy, OnADisplayTooSmallTheWindowFitsItInSixteenByNine) {
  useDummyDrivers();
  sky::sdl::SdlWindow window;
  SDL_Rect display;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &display), 0) << SDL_GetError();
  // The numbers below hold only for this display size, so the test stops here if the driver
  // reports another. A width of 1024 gives a height of 576, and (768 - 576) / 2 = 96 is left
  // above.
  ASSERT_EQ(display.w, 1024);
  ASSERT_EQ(display.h, 768);
  EXPECT_EQ(window.size().width, 1024);
  EXPECT_EQ(window.size().height, 576);
  int x = -1, y = -1;
  SDL_GetWindowPosition(window.window(), &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 96);
  int w = 0, h = 0;
  ASSERT_EQ(SDL_GetRendererOutputSize(window.renderer(), &w, &h), 0);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 576);
}

TEST(SdlWindowDummy, FullScreenCoversTheDisplayAndLetterboxesInTheRenderersOutput) {
  useDummyDrivers();
  AssetFolder folder;
  sky::Assets assets;
  sky::sdl::SdlWindow window;
  sky::sdl::SdlSystem system(window.window(), false, false);
  // The second constructor argument is false here, which lets the call reach the window;
  // AWindowedRunNeverGoesFullScreen passes true.
  system.setFullscreen(true);
  pumpWindowEvents();
  EXPECT_TRUE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_FULLSCREEN);
  EXPECT_EQ(window.size().width, 1024);
  EXPECT_EQ(window.size().height, 768);
  int w = 0, h = 0;
  ASSERT_EQ(SDL_GetRendererOutputSize(window.renderer(), &w, &h), 0);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  // The scale is the smaller of 1024 / 1280 = 0.8 and 768 / 720, so the picture is 1024 x 576 with
  // 96 px left above and below.
  SDL_Rect dst = window.letterbox(1280, 720).destination();
  EXPECT_EQ(dst.x, 0);
  EXPECT_EQ(dst.y, 96);
  EXPECT_EQ(dst.w, 1024);
  EXPECT_EQ(dst.h, 576);

  // The presented picture: black bars above and below a red frame.
  sky::sdl::SdlCanvas canvas(window.renderer(), assets, folder.path());
  canvas.beginFrame(1280, 720, sky::kRed);
  canvas.endFrame();
  // The bars lie outside the canvas's own frame, so the picture is read from the window's surface.
  SDL_Surface* shown = SDL_GetWindowSurface(window.window());
  ASSERT_NE(shown, nullptr) << SDL_GetError();
  ASSERT_EQ(shown->w, 1024);
  ASSERT_EQ(shown->h, 768);
  // Returns 0xRRGGBB whatever the surface's pixel format is. Rows are pitch bytes apart, which can
  // be more than width times pixel size, and only BytesPerPixel bytes are copied so that the read
  // stays within the pixel.
  auto pixel = [&](int px, int py) {
    Uint32 v = 0;
    SDL_LockSurface(shown);
    const auto* row = static_cast<const Uint8*>(shown->pixels) + py * shown->pitch;
    std::memcpy(&v, row + px * shown->format->BytesPerPixel, shown->format->BytesPerPixel);
    SDL_UnlockSurface(shown);
    Uint8 r, g, b;
    SDL_GetRGB(v, shown->format, &r, &g, &b);
    return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
  };
  EXPECT_EQ(pixel(512, 48), 0x000000u);   // the bar above
  EXPECT_EQ(pixel(512, 384), 0xFF0000u);  // the picture
  // Row 100 is just below the upper bar, rows 0..95, and x 5 shows that no bar stands at the side.
  EXPECT_EQ(pixel(5, 100), 0xFF0000u);
  EXPECT_EQ(pixel(512, 720), 0x000000u);  // the bar below

  // Leaving full screen must bring back the fitted 16:9 size, not keep the display's 1024 x 768.
  system.setFullscreen(false);
  pumpWindowEvents();
  EXPECT_FALSE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_FULLSCREEN);
  EXPECT_EQ(window.size().width, 1024);
  EXPECT_EQ(window.size().height, 576);
}

// The wish is still recorded, so fullscreen() answers true while the window keeps its flags and
// size.
TEST(SdlWindowDummy, AWindowedRunNeverGoesFullScreen) {
  useDummyDrivers();
  sky::sdl::SdlWindow window;
  sky::sdl::SdlSystem system(window.window(), true, false);
  system.setFullscreen(true);
  pumpWindowEvents();
  EXPECT_TRUE(system.fullscreen());
  EXPECT_FALSE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_FULLSCREEN);
  EXPECT_EQ(window.size().width, 1024);
  EXPECT_EQ(window.size().height, 576);
}

}  // namespace
}  // namespace skytest
