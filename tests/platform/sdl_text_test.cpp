// Text through the SDL canvas: alignment and "#" line breaks, measured by
// where the glyphs' pixels land.
#include <gtest/gtest.h>

#include <memory>

#include "asset_fixtures.h"
#include "engine/assets.h"
#include "platform/sdl/software_target.h"
#include "platform/sdl/text_cache.h"

namespace skytest {
namespace {

// Draws text around the middle of a small black target and finds the box that the lit pixels fill.
// The tests compare such boxes instead of exact glyph shapes, since the font is whatever the
// system offers. Splitting a string into lines is tested by itself, without a font or a target.
constexpr int kW = 200, kH = 120;

struct Ink {
  // The bounds start inside out, so the first lit pixel sets all four through min and max. With no
  // lit pixel, right stays -1 and any() is false.
  int left = kW, right = -1, top = kH, bottom = -1;  // inclusive bounds
  bool any() const { return right >= 0; }
};

class SdlTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also skips the test's body, so no test gets to use the target_ that is still
    // null here.
    if (!folder_.copySystemFont("font0")) GTEST_SKIP() << "no system font to test with";
    font_ = assets_.addFont(sky::FontInfo{"font0", 16});
    target_ = std::make_unique<sky::sdl::SoftwareTarget>(kW, kH, assets_, folder_.path());
  }

  Ink draw(const std::string& text, sky::HAlign h, sky::VAlign v) {
    sky::sdl::SdlCanvas& c = target_->canvas();
    c.beginFrame(kW, kH, sky::kBlack);
    c.text(100, 60, text, font_, sky::kWhite, 1, h, v);
    std::vector<std::uint32_t> p = c.readPixels();
    Ink ink;
    // The mask leaves out the alpha byte, so the black background counts as empty whatever its
    // alpha is.
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if ((p[y * kW + x] & 0xFFFFFF) != 0) {
          ink.left = std::min(ink.left, x);
          ink.right = std::max(ink.right, x);
          ink.top = std::min(ink.top, y);
          ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
  }

  AssetFolder folder_;
  sky::Assets assets_;
  sky::FontId font_ = 0;
  // Declared last, so it is destroyed before the assets and the folder it was built from.
  std::unique_ptr<sky::sdl::SoftwareTarget> target_;
};

// Glyphs carry some blank space at their sides, so the ink need not touch x = 100. The sides are
// therefore checked as bounds, and the centre with 3 px to spare.
TEST_F(SdlTextTest, HorizontalAlignmentPlacesTheLineAroundX) {
  Ink left = draw("HHHH", sky::HAlign::Left, sky::VAlign::Top);
  Ink right = draw("HHHH", sky::HAlign::Right, sky::VAlign::Top);
  Ink centre = draw("HHHH", sky::HAlign::Center, sky::VAlign::Top);
  ASSERT_TRUE(left.any() && right.any() && centre.any());
  EXPECT_GE(left.left, 100);
  EXPECT_LE(right.right, 100);
  EXPECT_LT(centre.left, 100);
  EXPECT_GT(centre.right, 100);
  EXPECT_NEAR((centre.left + centre.right) / 2.0, 100, 3);
}

// Two lines show that the block is aligned as a whole: if only the first line were set above y =
// 60 for Bottom, the second would reach below it.
TEST_F(SdlTextTest, VerticalAlignmentPlacesTheBlockAroundY) {
  Ink top = draw("HH#HH", sky::HAlign::Left, sky::VAlign::Top);
  Ink bottom = draw("HH#HH", sky::HAlign::Left, sky::VAlign::Bottom);
  Ink middle = draw("HH#HH", sky::HAlign::Left, sky::VAlign::Middle);
  ASSERT_TRUE(top.any() && bottom.any() && middle.any());
  EXPECT_GE(top.top, 60);
  EXPECT_LE(bottom.bottom, 60);
  EXPECT_LT(middle.top, 60);
  EXPECT_GT(middle.bottom, 60);
}

TEST_F(SdlTextTest, HashBreaksTheLine) {
  Ink one = draw("HH", sky::HAlign::Left, sky::VAlign::Top);
  Ink two = draw("HH#HH", sky::HAlign::Left, sky::VAlign::Top);
  ASSERT_TRUE(one.any() && two.any());
  EXPECT_EQ(two.left, one.left);
  EXPECT_EQ(two.right, one.right);  // no wider: the "#" is not drawn
  // The bounds are inclusive, so letters 12 px high measure 11 here. Two lines measure 11 plus the
  // line step, which must then be at least 11: the lines may not overlap.
  EXPECT_GE(two.bottom - two.top, 2 * (one.bottom - one.top));
}

TEST_F(SdlTextTest, ColourAndEmptyText) {
  Ink none = draw("", sky::HAlign::Left, sky::VAlign::Top);
  EXPECT_FALSE(none.any());
  sky::sdl::SdlCanvas& c = target_->canvas();
  c.beginFrame(kW, kH, sky::kBlack);
  c.text(10, 10, "#", font_, sky::kWhite, 1, sky::HAlign::Left, sky::VAlign::Top);
  c.text(10, 10, "HHHH", font_, sky::kRed, 1, sky::HAlign::Left, sky::VAlign::Top);
  c.text(10, 10, "x", 99, sky::kRed, 1, sky::HAlign::Left, sky::VAlign::Top);  // no such font
  // White ink has green in it and red ink has none, so a "#" drawn as a glyph would show up in the
  // green count.
  int green = 0, red = 0;
  for (std::uint32_t px : c.readPixels()) {
    green += ((px >> 8) & 0xFF) != 0;
    red += ((px >> 16) & 0xFF) != 0;
  }
  EXPECT_GT(red, 0);
  EXPECT_EQ(green, 0);
}

// There is one piece more than there are hashes, empty ones included: "a##b#" has three hashes and
// gives four pieces. Empty text still gives one empty line.
TEST(SdlTextLines, SplitsAtEveryHash) {
  using sky::sdl::splitLines;
  EXPECT_EQ(splitLines("ab"), (std::vector<std::string>{"ab"}));
  EXPECT_EQ(splitLines("a#b"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(splitLines("#"), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(splitLines("a##b#"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(splitLines(""), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace skytest
