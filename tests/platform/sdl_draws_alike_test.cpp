// Which sprite draws the SDL canvas places exactly alike, so that
// RepeatedDraws may take one for the other: only those whose pictures land
// on the same rectangle of the target in the renderer's own numbers, with
// the same frame, mirroring, colour and alpha byte. And reading the target
// back: what the software renderer drew, cut to the target.
#include <gtest/gtest.h>

#include "canvas_fixture.h"

namespace skytest {
namespace {

TEST_F(CanvasTest, DrawsAlikeOnlyWhereTheRendererGetsTheSameNumbers) {
  sky::Transform zoomed;
  zoomed.originX = 3;
  zoomed.scaleX = zoomed.scaleY = 1.5;
  canvas().setTransform(zoomed);
  const sky::SpriteDraw d = strip(10.25, 10);
  auto with = [&](auto change) {
    sky::SpriteDraw e = d;
    change(e);
    return e;
  };
  struct Case {
    const char* name;
    sky::SpriteDraw other;
    bool alike;
  };
  const Case cases[] = {
      {"the same draw", d, true},
      {"a sum's last bits off", with([](auto& e) { e.x = 10.25 - 4.4e-13; }), true},
      {"a tenth of a target pixel off", with([](auto& e) { e.x = 10.25 + 0.1 / 1.5; }), false},
      {"another frame", with([](auto& e) { e.frame = 1; }), false},
      {"the same frame a strip later", with([](auto& e) { e.frame = 2; }), true},  // the strip has two
      {"mirrored", with([](auto& e) { e.xscale = -1; }), false},
      {"alpha within the same byte", with([](auto& e) { e.alpha = 1 - 0.1 / 255; }), true},
      {"another alpha byte", with([](auto& e) { e.alpha = 254.0 / 255; }), false},
      {"another colour", with([](auto& e) { e.color = sky::kRed; }), false},
      {"a whole turn", with([](auto& e) { e.angle = 360; }), true},
      {"turned, bits off", with([](auto& e) { e.angle = 90, e.x = 10.25 - 4.4e-13; }), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(canvas().drawsAlike(d, c.other), c.alike);
    EXPECT_EQ(canvas().drawsAlike(c.other, d), c.alike);
  }
}

TEST_F(CanvasTest, ReadsBackThePixelsOfTheTargetCutToIt) {
  begin(sky::kGreen);
  canvas().rect(0, 0, 2, 1, sky::kRed, 1, false);
  std::vector<std::uint32_t> pixels;
  ASSERT_TRUE(canvas().readTargetPixels({-1, -1, 4, 3}, pixels));
  ASSERT_EQ(pixels.size(), 3u * 2u);  // (0, 0) to (2, 1)
  EXPECT_TRUE(colorNear(pixels[0], {255, 0, 0}));
  EXPECT_TRUE(colorNear(pixels[1], {255, 0, 0}));
  EXPECT_TRUE(colorNear(pixels[2], {0, 255, 0}));
  EXPECT_TRUE(colorNear(pixels[3], {0, 255, 0}));
  ASSERT_TRUE(canvas().readTargetPixels({kHud, 0, 4, 4}, pixels));
  EXPECT_TRUE(pixels.empty());
}

}  // namespace
}  // namespace skytest
