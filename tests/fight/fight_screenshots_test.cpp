// Pictures of a fight for a person to look at, kept with the build: the
// touch controls over the arena, the pause overlay over its snapshot, and a
// fight at the left wall.
#include <filesystem>
#include <set>

#include "fight_support.h"
#include "platform/sdl/software_target.h"

namespace skyfight {
namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};
Rgb rgb(std::uint32_t argb) { return {int(argb >> 16 & 0xff), int(argb >> 8 & 0xff), int(argb & 0xff)}; }

class FightScreenshots : public StageOneFight {
 protected:
  FightScreenshots()
      : target(1280, 720, GameHarness::assets(), SKYDUEL_BUILD_ASSETS),
        folder(fs::path(SKYDUEL_BUILD_ASSETS).parent_path() / "artefacts") {
    fs::create_directories(folder);
    h.world().setCanvas(target.canvas());
  }
  int distinctColours() const {
    std::set<std::uint32_t> seen;
    for (int y = 0; y < 720; y += 4)
      for (int x = 0; x < 1280; x += 4) seen.insert(target.pixel(x, y));
    return static_cast<int>(seen.size());
  }
  // Any near-white pixel in the box?
  bool whiteIn(int x1, int y1, int x2, int y2) const {
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) {
        Rgb c = rgb(target.pixel(x, y));
        if (c.r > 220 && c.g > 220 && c.b > 220) return true;
      }
    return false;
  }
  std::uint32_t sum(int x1, int y1, int x2, int y2) const {
    std::uint32_t s = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) s = s * 31 + target.pixel(x, y);
    return s;
  }

  sky::sdl::SoftwareTarget target;
  fs::path folder;
};

TEST_F(FightScreenshots, TouchControlsAndThePausedFight) {
  startFight();
  h.step(5);
  ASSERT_TRUE(target.savePng((folder / "touch_controls.png").string()));
  EXPECT_GT(distinctColours(), 16);
  const std::uint32_t padArea = sum(40, 440, 264, 664);
  const std::uint32_t punchArea = sum(1020, 527, 1097, 604);

  h.tap(sky::key::Pause);
  h.step();
  ASSERT_TRUE(target.savePng((folder / "paused.png").string()));
  EXPECT_GT(distinctColours(), 16);
  EXPECT_TRUE(whiteIn(560, 340, 720, 380)) << "PAUSED";
  EXPECT_TRUE(whiteIn(520, 378, 760, 404)) << "'Tap' to continue";
  EXPECT_NE(sum(40, 440, 264, 664), padArea) << "the pictures are off while paused";
  EXPECT_NE(sum(1020, 527, 1097, 604), punchArea);
  EXPECT_TRUE(fs::file_size(folder / "paused.png") > 0);
}

// The arena room's own colour, shown wherever the camera reaches past the arena.
bool roomColour(std::uint32_t argb) {
  Rgb c = rgb(argb);
  return c.r == 0x10 && c.g == 0x20 && c.b == 0x40;
}

TEST_F(FightScreenshots, AFightAtTheLeftWallShowsTheArenaUpToTheScreensEdge) {
  h.world().setDrawing(false);  // only the last frame is looked at
  startFight();
  // Far apart once, so the camera follows the player form from then on.
  player().x = 1500;
  opponent().x = 3100;
  h.step();
  ASSERT_EQ(h.world().view().followObject, player().object());
  h.down(sky::key::A);
  h.step(150);
  h.up(sky::key::A);
  h.step(10);
  h.world().setDrawing(true);
  h.step();
  ASSERT_LT(player().x, 100);
  ASSERT_TRUE(target.savePng((folder / "stage1-left-wall.png").string()));
  EXPECT_GE(h.world().view().left, 0);
  EXPECT_GT(distinctColours(), 16);
  int pastTheArena = 0;
  for (int y = 0; y < 720; y += 4)
    for (int x = 0; x < 1280; x += 4) pastTheArena += roomColour(target.pixel(x, y));
  EXPECT_EQ(pastTheArena, 0);
}

}  // namespace
}  // namespace skyfight
