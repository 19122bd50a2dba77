// Pictures of the menu rooms drawn by the real renderer over the built
// assets, kept in build/artefacts/ for a person to look at.
#include <filesystem>
#include <set>

#include "menu_support.h"
#include "platform/sdl/software_target.h"

namespace skymenu {
namespace {

namespace fs = std::filesystem;

fs::path artefacts() {
  fs::path dir = fs::path(SKYDUEL_BUILD_ASSETS).parent_path() / "artefacts";
  fs::create_directories(dir);
  return dir;
}

// Distinct colours on a coarse grid: a blank or single-colour frame has one or two.
int colours(const sky::sdl::SoftwareTarget& t) {
  std::set<std::uint32_t> seen;
  for (int y = 0; y < 720; y += 8)
    for (int x = 0; x < 1280; x += 8) seen.insert(t.pixel(x, y));
  return static_cast<int>(seen.size());
}

struct Shot {
  const char* room;
  sky::OsType os;
  int steps;
  const char* file;
};

TEST(MenuScreenshots, MenuMenu3AndCreditsAreDrawnAndSaved) {
  const Shot shots[] = {{"Menu", sky::OsType::Linux, 60, "menu.png"},
                        {"Menu", sky::OsType::Android, 60, "menu-android.png"},
                        {"Menu3", sky::OsType::Linux, 5, "menu3.png"},
                        {"Credits", sky::OsType::Linux, 500, "credits.png"}};
  for (const Shot& s : shots) {
    GameHarness h(s.room, 1, s.os);
    sky::sdl::SoftwareTarget target(1280, 720, GameHarness::assets(), SKYDUEL_BUILD_ASSETS);
    h.world().setCanvas(target.canvas());
    h.step(s.steps);
    EXPECT_GT(colours(target), 50) << s.file;
    fs::path out = artefacts() / s.file;
    ASSERT_TRUE(target.savePng(out.string())) << out;
    EXPECT_GT(fs::file_size(out), 10000u) << out;
    h.world().setCanvas(h.canvas);
  }
}

TEST(MenuScreenshots, TheStageOneCardAndAHoveredButtonAreSaved) {
  GameHarness h("Menu3");
  sky::sdl::SoftwareTarget target(1280, 720, GameHarness::assets(), SKYDUEL_BUILD_ASSETS);
  h.world().setCanvas(target.canvas());
  for (int i = 0; i < 3; ++i) clickOn(h, "objBoton9");
  ASSERT_EQ(h.spriteName(*h.first("objMisiones")), "sRender4");
  ASSERT_EQ(h.spriteName(*h.first("objBoton9")), "sBoton9Hover");
  EXPECT_GT(colours(target), 50);
  ASSERT_TRUE(target.savePng((artefacts() / "menu3-stage1.png").string()));
  h.world().setCanvas(h.canvas);
}

}  // namespace
}  // namespace skymenu
