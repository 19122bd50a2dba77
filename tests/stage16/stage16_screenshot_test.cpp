// A picture of stage 16's beam clash, kept with the build for a person to
// look at: the form's beam and the opponent's beam locked, each with the
// trail segments that draw its body.
#include <filesystem>

#include "platform/sdl/software_target.h"
#include "stages/stage_fight.h"

namespace skystages {
namespace {

namespace fs = std::filesystem;

using Stage16Picture = StageFight;

TEST_P(Stage16Picture, AScreenshotOfTheBeamClash) {
  sky::sdl::SoftwareTarget target(1280, 720, GameHarness::assets(), SKYDUEL_BUILD_ASSETS);
  h.world().setCanvas(target.canvas());
  quietFight(900);
  show(opponent(), opponentRow().move);
  h.down(key::V);
  h.step(52);  // charge level 100
  h.up(key::V);
  h.step();
  ASSERT_EQ(count("objDakroVaunSpecial3"), 1);
  opponent().state = op::kSpecial1;
  opponent().specialPower = 80;
  for (int i = 0; i < 40 && form().clash == 0; ++i) h.step();
  ASSERT_EQ(form().clash, 1);
  h.step(10);
  EXPECT_EQ(opponent().state, op::kClash);
  EXPECT_GT(count("objObraxAura2"), 0);
  EXPECT_GT(count("objDakroVaunSpecialAura3"), 0);
  const fs::path folder = fs::path(SKYDUEL_BUILD_ASSETS).parent_path() / "artefacts";
  fs::create_directories(folder);
  ASSERT_TRUE(target.savePng((folder / "stage16-beam-clash.png").string()));
  h.world().setCanvas(h.canvas);
}

SKY_ONE_STAGE(Stage16Picture, Stage16);

}  // namespace
}  // namespace skystages
