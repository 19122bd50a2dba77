// Pictures of every built stage at the start and in mid-fight, kept with the
// build for a person to look at, and checked to show both fighters (and the
// ally, in a stage with one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "platform/sdl/software_target.h"
#include "stage_profile.h"
#include "support/game_harness.h"

namespace skystages {
namespace {

namespace fs = std::filesystem;
using sky::testing::GameHarness;

constexpr int kBannerSteps = 99;

class StageScreenshots : public ::testing::TestWithParam<StageProfile> {
 protected:
  StageScreenshots()
      : h(GetParam().room),
        target(1280, 720, GameHarness::assets(), SKYDUEL_BUILD_ASSETS),
        folder(fs::path(SKYDUEL_BUILD_ASSETS).parent_path() / "artefacts") {
    fs::create_directories(folder);
    h.world().setCanvas(target.canvas());
  }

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
  void expectDrawn(const char* object) {
    sky::Instance& fighter = *h.first(object);
    auto [cx, cy] = onScreen(fighter);
    auto shown = around(cx, cy);
    fighter.visible = false;
    h.world().step();
    auto hidden = around(cx, cy);
    fighter.visible = true;
    EXPECT_NE(shown, hidden) << object << " at " << cx << "," << cy;
  }
  void expectAllDrawn() {
    expectDrawn(GetParam().opponent.object);
    expectDrawn(GetParam().form.object);
    if (GetParam().ally) expectDrawn(GetParam().ally->object);
  }
  void save(const std::string& moment) {
    std::string stage = GetParam().name;  // stage1-start.png
    std::transform(stage.begin(), stage.end(), stage.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string file = stage + "-" + moment + ".png";
    ASSERT_TRUE(target.savePng((folder / file).string()));
  }

  GameHarness h;
  sky::sdl::SoftwareTarget target;
  fs::path folder;
};

TEST_P(StageScreenshots, TheStartShowsBothFighters) {
  h.step();
  save("start");
  expectAllDrawn();
}

TEST_P(StageScreenshots, MidFightShowsBothFighters) {
  h.step(kBannerSteps);
  h.down(sky::key::D);
  h.step(6);
  h.up(sky::key::D);
  h.down(sky::key::X);
  h.step(20);
  save("midfight");
  expectAllDrawn();
}

INSTANTIATE_TEST_SUITE_P(BuiltStages, StageScreenshots, ::testing::ValuesIn(kStageProfiles), StageName());

}  // namespace
}  // namespace skystages
