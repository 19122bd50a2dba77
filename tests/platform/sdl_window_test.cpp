// The window on SDL's dummy video driver: no display needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include "asset_fixtures.h"
#include "engine/assets.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_window.h"

namespace skytest {
namespace {

TEST(SdlWindowDummy, OpensAWindowWithARendererAndPresentsFrames) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  AssetFolder folder;
  folder.writeTestStrip("strip");
  sky::Assets assets;
  assets.addSprite(spriteInfo("strip", 2, 4, 4, 1, 1));
  sky::sdl::SdlWindow window;
  ASSERT_NE(window.window(), nullptr);
  ASSERT_NE(window.renderer(), nullptr);
  EXPECT_EQ(window.size().width, 1280);
  EXPECT_EQ(window.size().height, 720);
  EXPECT_STREQ(SDL_GetWindowTitle(window.window()), "Skyduel");
  EXPECT_TRUE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_RESIZABLE);
  sky::sdl::Letterbox box = window.letterbox(640, 720);
  EXPECT_EQ(box.destination().x, 320);
  {
    sky::sdl::SdlCanvas canvas(window.renderer(), assets, folder.path());
    canvas.beginFrame(1280, 720, sky::kRed);
    sky::SpriteDraw d;
    d.sprite = 0;
    d.x = d.y = 10;
    canvas.sprite(d);
    canvas.endFrame();
    std::vector<std::uint32_t> frame = canvas.readPixels();
    ASSERT_EQ(frame.size(), 1280u * 720u);
    EXPECT_EQ(frame[0] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(frame[9 * 1280 + 9] & 0xFFFFFF, 0xFF0000u);  // the red column of the strip
    EXPECT_EQ(frame[9 * 1280 + 10] & 0xFFFFFF, 0x00FF00u);
  }
}

}  // namespace
}  // namespace skytest
