// Pictures of stage 1 at the start and in mid-fight, kept with the build for
// a person to look at, and checked to show both fighters.
#include <filesystem>

#include "fight_support.h"
#include "platform/sdl/software_target.h"

namespace skyfight {
namespace {

namespace fs = std::filesystem;

class ArenaScreenshots : public StageOneFight {
 protected:
  ArenaScreenshots()
      : target(1280, 720, GameHarness::assets(), SKYDUEL_BUILD_ASSETS),
        folder(fs::path(SKYDUEL_BUILD_ASSETS).parent_path() / "artefacts") {
    fs::create_directories(folder);
    h.world().setCanvas(target.canvas());
  }

  // Where an instance stands on the screen, through the fight camera.
  std::pair<int, int> onScreen(const sky::Instance& i) {
    const sky::View& v = h.world().view();
    return {static_cast<int>((i.x - v.left) * 1280 / v.width),
            static_cast<int>((i.y - v.top) * 720 / v.height)};
  }
  std::vector<std::uint32_t> around(int cx, int cy) const {
    std::vector<std::uint32_t> px;
    for (int y = cy - 20; y < cy + 20; ++y)
      for (int x = cx - 10; x < cx + 10; ++x) px.push_back(target.pixel(x, y));
    return px;
  }
  // The fighter is drawn: the pixels around it change when it is hidden.
  void expectDrawn(sky::Instance& fighter, const char* what) {
    auto [cx, cy] = onScreen(fighter);
    auto shown = around(cx, cy);
    fighter.visible = false;
    h.world().step();
    auto hidden = around(cx, cy);
    fighter.visible = true;
    EXPECT_NE(shown, hidden) << what << " at " << cx << "," << cy;
  }

  sky::sdl::SoftwareTarget target;
  fs::path folder;
};

TEST_F(ArenaScreenshots, TheStartShowsBothFighters) {
  h.step();
  ASSERT_TRUE(target.savePng((folder / "stage1-start.png").string()));
  expectDrawn(opponent(), "the opponent");
  expectDrawn(player(), "the player form");
}

TEST_F(ArenaScreenshots, MidFightShowsBothFighters) {
  startFight();
  h.down(sky::key::D);
  h.step(6);
  h.up(sky::key::D);
  h.down(sky::key::X);
  h.step(20);
  ASSERT_TRUE(target.savePng((folder / "stage1-midfight.png").string()));
  expectDrawn(opponent(), "the opponent");
  expectDrawn(player(), "the player form");
}

}  // namespace
}  // namespace skyfight
