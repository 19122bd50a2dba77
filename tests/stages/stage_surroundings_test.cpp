// Past the arena's edges every stage shows its own scenery continued, never
// the room's clear colour: the backdrop mirrored about each side wall, the
// ground reflected below the floor and the sky carried up above the top.
// The pictures are kept with the build for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/sdl/software_target.h"
#include "stage_profile.h"
#include "support/game_harness.h"

namespace skystages {
namespace {

namespace fs = std::filesystem;
using sky::testing::GameHarness;

constexpr int kScreenW = 1280, kScreenH = 720;
constexpr std::uint32_t kClearColour = 0xFF102040;  // (16, 32, 64)
constexpr double kArenaW = 4000, kArenaH = 2000;
constexpr int kGroundBand = 200;  // the picture rows reflected below the floor
constexpr int kBlock = 16;        // a "region" of the screen, in px

fs::path artefacts() {
  fs::path folder = fs::path(SKYDUEL_BUILD_ASSETS).parent_path() / "artefacts";
  fs::create_directories(folder);
  return folder;
}

std::string lowerCase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// How many kBlock x kBlock squares of the screen are all the clear colour.
int clearBlocks(const sky::sdl::SoftwareTarget& target) {
  int n = 0;
  for (int by = 0; by + kBlock <= kScreenH; by += kBlock)
    for (int bx = 0; bx + kBlock <= kScreenW; bx += kBlock) {
      bool clear = true;
      for (int y = by; clear && y < by + kBlock; ++y)
        for (int x = bx; clear && x < bx + kBlock; ++x) clear = target.pixel(x, y) == kClearColour;
      n += clear;
    }
  return n;
}

int clearPixels(const sky::sdl::SoftwareTarget& target) {
  int n = 0;
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) n += target.pixel(x, y) == kClearColour;
  return n;
}

// Every stage with nothing but its backdrop drawn, the camera placed by hand.
class StageSurroundings : public ::testing::TestWithParam<StageProfile> {
 protected:
  StageSurroundings() : h(GetParam().room), target(kScreenW, kScreenH, GameHarness::assets(), SKYDUEL_BUILD_ASSETS) {
    h.world().setCanvas(target.canvas());
    for (auto& i : h.world().instances()) i->visible = false;
  }
  // One room px to one screen px, the screen's top-left corner at (left, top).
  void look(double left, double top, double width = kScreenW, double height = kScreenH) {
    sky::View& v = h.world().view();
    v.left = left;
    v.top = top;
    v.width = width;
    v.height = height;
    h.world().redraw();
  }
  void save(const std::string& where) {
    std::string file = lowerCase(GetParam().name) + "-beyond-" + where + ".png";
    ASSERT_TRUE(target.savePng((artefacts() / file).string()));
  }
  std::uint32_t at(int x, int y) const { return target.pixel(x, y); }

  GameHarness h;
  sky::sdl::SoftwareTarget target;
};

// Screen column 640 is room x 0 (or 4000): the columns left of it mirror those right of it.
TEST_P(StageSurroundings, TheLeftWallMirrorsTheScenery) {
  look(-kScreenW / 2, 1000);
  save("left-wall");
  EXPECT_EQ(clearPixels(target), 0);
  int differ = 0;
  for (int y = 0; y < kScreenH; ++y)
    for (int j = 0; j < kScreenW / 2; ++j) differ += at(639 - j, y) != at(640 + j, y);
  EXPECT_EQ(differ, 0);
}

TEST_P(StageSurroundings, TheRightWallMirrorsTheScenery) {
  look(kArenaW - kScreenW / 2, 700);
  save("right-wall");
  EXPECT_EQ(clearPixels(target), 0);
  int differ = 0;
  for (int y = 0; y < kScreenH; ++y)
    for (int j = 0; j < kScreenW / 2; ++j) differ += at(640 + j, y) != at(639 - j, y);
  EXPECT_EQ(differ, 0);
}

// Screen row 360 is room y 2000: the ground band above it is reflected
// below it, and past the band the band shows upright again.
TEST_P(StageSurroundings, BelowTheFloorTheGroundIsReflected) {
  look(1500, kArenaH - kScreenH / 2);
  save("floor");
  EXPECT_EQ(clearPixels(target), 0);
  int differ = 0;
  for (int x = 0; x < kScreenW; ++x) {
    for (int j = 0; j < kGroundBand; ++j) differ += at(x, 360 + j) != at(x, 359 - j);
    for (int m = 0; 360 + 2 * kGroundBand + m < kScreenH; ++m)
      differ += at(x, 360 + kGroundBand + m) != at(x, 360 - kGroundBand + m);
  }
  EXPECT_EQ(differ, 0);
}

TEST_P(StageSurroundings, AboveTheTopTheSkyGoesOn) {
  look(2000, -kScreenH / 2);
  save("sky");
  EXPECT_EQ(clearPixels(target), 0);
  int differ = 0;
  for (int x = 0; x < kScreenW; ++x)
    for (int y = 0; y < 360; ++y) differ += at(x, y) != at(x, 360);
  EXPECT_EQ(differ, 0);
}

// Screen (640, 360) is the room's bottom-left corner.
TEST_P(StageSurroundings, TheCornerIsMirroredBothWays) {
  look(-kScreenW / 2, kArenaH - kScreenH / 2);
  save("corner");
  EXPECT_EQ(clearPixels(target), 0);
  int differ = 0;
  for (int i = 0; i < kScreenW / 2; ++i)
    for (int j = 0; j < kGroundBand; ++j) differ += at(639 - i, 360 + j) != at(640 + i, 359 - j);
  EXPECT_EQ(differ, 0);
}

// Fight cameras at uneven places and zooms, as the near band, the far band,
// the clash camera and its jitter leave them: not one pixel is left uncovered.
struct Camera {
  double left, top, width, height;
};
constexpr Camera kCameras[] = {
    {-902.1, 871.4, 1892.3, 1419.2},   // the fallen fighter at the left wall
    {3123.7, 1377.9, 1336.6, 1002.5},  // low at the right wall
    {-61.3, 1931.7, 200.4, 150.3},     // the near band at its closest, in the corner
    {3905.55, -44.45, 231.1, 173.3},   // high at the right wall
    {-2500.5, -1200.5, 9000.3, 6750.7},  // a clash camera grown past every edge
    {1733.3, 1999.5, 480, 720},        // the far band under the floor
};

TEST_P(StageSurroundings, NoCameraLeavesAGapInTheScenery) {
  for (const Camera& c : kCameras) {
    look(c.left, c.top, c.width, c.height);
    EXPECT_EQ(clearPixels(target), 0) << "camera at " << c.left << ", " << c.top << " size " << c.width;
  }
  look(kCameras[4].left, kCameras[4].top, kCameras[4].width, kCameras[4].height);
  save("everywhere");
}

INSTANTIATE_TEST_SUITE_P(BuiltStages, StageSurroundings, ::testing::ValuesIn(kStageProfiles), StageName());

// The fight of the report: stage 3 left idle, seed 3, on its result banner
// the camera follows the fallen player form into the bottom-left corner.
TEST(StageSurroundingsInAFight, TheResultBannerInTheCornerShowsScenery) {
  constexpr int kStepsToTheBanner = 2904;
  GameHarness h("StageMordu3", 3);
  h.step(kStepsToTheBanner);
  ASSERT_EQ(h.count("objEnd3"), 1);
  const sky::View& v = h.world().view();
  ASSERT_LT(v.left, 0);                        // past the left wall
  ASSERT_GT(v.top + v.height, kArenaH);        // and under the floor
  sky::sdl::SoftwareTarget target(kScreenW, kScreenH, GameHarness::assets(), SKYDUEL_BUILD_ASSETS);
  h.world().setCanvas(target.canvas());
  h.world().redraw();
  ASSERT_TRUE(target.savePng((artefacts() / "stage3-result-banner-corner.png").string()));
  EXPECT_EQ(clearBlocks(target), 0);
}

// The renderer places pictures on whole pixels: at every zoom and place the
// copies, the rows past the edges and the room's own picture leave no pixel
// between them uncovered. (The seams depend on where the edges fall, not on
// the picture, so one stage stands for all.)
TEST(StageSurroundingsSeams, NoZoomLeavesAPixelUncovered) {
  GameHarness h("StageVesk1");
  sky::sdl::SoftwareTarget target(kScreenW, kScreenH, GameHarness::assets(), SKYDUEL_BUILD_ASSETS);
  h.world().setCanvas(target.canvas());
  for (auto& i : h.world().instances()) i->visible = false;
  enum Where { LeftWallLow, RightWallLow, MiddleHigh };
  for (double width : {200.7, 600.3, 1336.7, 2200.1, 3000.3, 4100.7, 5000.9, 6000.1, 8000.3, 12000.1})
    for (double off : {0.13, 0.37, 0.55, 0.71, 0.93})
      for (Where where : {LeftWallLow, RightWallLow, MiddleHigh}) {
        sky::View& v = h.world().view();
        v.width = width;
        v.height = width * 0.75;
        v.left = where == LeftWallLow ? -width / 3 + off * 7 : where == RightWallLow ? kArenaW - width * 0.6 + off * 3 : 1000 + off;
        v.top = where == MiddleHigh ? -v.height / 3 + off : kArenaH - v.height / 2 + off * 5;
        h.world().redraw();
        EXPECT_EQ(clearPixels(target), 0) << "camera at " << v.left << ", " << v.top << " width " << width;
      }
}

}  // namespace
}  // namespace skystages
