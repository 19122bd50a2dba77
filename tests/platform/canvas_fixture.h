#pragma once
// A software-rendered canvas over two test strips, for drawing tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "asset_fixtures.h"
#include "engine/assets.h"
#include "platform/sdl/software_target.h"

namespace skytest {

struct Rgb {
  int r, g, b;
};
Rgb rgbOf(std::uint32_t argb);
// Each channel within `tolerance` of the expected one.
::testing::AssertionResult colorNear(std::uint32_t argb, Rgb expected, int tolerance = 2);

class CanvasTest : public ::testing::Test {
 protected:
  static constexpr int kHud = 32;
  CanvasTest();

  sky::sdl::SdlCanvas& canvas() { return target_->canvas(); }
  void begin(sky::Color backdrop = sky::kBlack) { canvas().beginFrame(kHud, kHud, backdrop); }
  // The pixel of the frame being drawn.
  std::uint32_t pixel(int x, int y);
  sky::SpriteDraw strip(double x, double y, int frame = 0) const;

  AssetFolder folder_;
  sky::Assets assets_;
  sky::SpriteId strip_ = sky::kNoSprite;   // origin (1, 1)
  sky::SpriteId corner_ = sky::kNoSprite;  // origin (0, 0)
  std::unique_ptr<sky::sdl::SoftwareTarget> target_;
};

}  // namespace skytest
