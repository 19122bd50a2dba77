/*
 * Builds a 32x32 software target over two copies of one test strip and reads drawn pixels back for
 * comparison. The constructor writes both PNG files and registers both sprites before it creates
 * the target from the asset table and the folder path. Colours are compared channel by channel,
 * and alpha takes no part.
 */
#include "canvas_fixture.h"

#include <cstdlib>

namespace skytest {

Rgb rgbOf(std::uint32_t argb) {
  return Rgb{static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
             static_cast<int>(argb & 0xFF)};
}

::testing::AssertionResult colorNear(std::uint32_t argb, Rgb e, int tolerance) {
  Rgb a = rgbOf(argb);
  if (std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance &&
      std::abs(a.b - e.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << a.r << "," << a.g << "," << a.b
                                       << "), expected (" << e.r << "," << e.g << "," << e.b
                                       << ")";
}

CanvasTest::CanvasTest() {
  folder_.writeTestStrip("strip");
  folder_.writeTestStrip("corner");
  sky::SpriteInfo info = spriteInfo("strip", 2, 4, 4, 1, 1);
  strip_ = assets_.addSprite(info);
  info.name = "corner";
  info.originX = info.originY = 0;
  corner_ = assets_.addSprite(info);
  target_ = std::make_unique<sky::sdl::SoftwareTarget>(kHud, kHud, assets_, folder_.path());
}

std::uint32_t CanvasTest::pixel(int x, int y) {
  std::vector<std::uint32_t> p = canvas().readPixels();
  // A readback of another size gives 0, transparent black, instead of an index past the end.
  if (p.size() != static_cast<std::size_t>(kHud * kHud)) return 0;
  return p[y * kHud + x];
}

sky::SpriteDraw CanvasTest::strip(double x, double y, int frame) const {
  sky::SpriteDraw d;
  d.sprite = strip_;
  d.frame = frame;
  d.x = x;
  d.y = y;
  return d;
}

}  // namespace skytest
