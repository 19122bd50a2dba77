// The game's own asset set as the build made it: it loads whole, and its
// numbers keep the limits the fight relies on.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "asset_names.h"
#include "engine/manifest.h"
#include "platform/sdl/asset_files.h"

namespace skytest {
namespace {

class GameAssets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    assets_ = new sky::Assets;
    sky::loadManifest(std::string(SKYDUEL_BUILD_ASSETS) + "/manifest.json", *assets_);
  }
  static void TearDownTestSuite() { delete assets_; }

  static const sky::SpriteInfo& sprite(const char* name) { return assets_->spriteInfo(assets_->sprite(name)); }
  static double maskWidth(const char* name) { return sprite(name).mask.width(); }

  static sky::Assets* assets_;
};
sky::Assets* GameAssets::assets_ = nullptr;

TEST_F(GameAssets, EveryListedFileLoads) {
  EXPECT_NO_THROW(sky::sdl::checkAssetFiles(*assets_, SKYDUEL_BUILD_ASSETS));
  EXPECT_GT(assets_->spriteCount(), 100);
  EXPECT_GT(assets_->soundCount(), 20);
  EXPECT_EQ(assets_->fontCount(), 1);
}

TEST_F(GameAssets, NamesAreCheckedIdentifiers) {
  EXPECT_STREQ(sky::asset::sPersonajeIDLE, "sPersonajeIDLE");
  EXPECT_STREQ(sky::asset::soundKi, "soundKi");
  EXPECT_STREQ(sky::asset::MusicaMenu, "MusicaMenu");
  EXPECT_STREQ(sky::asset::font0, "font0");
  EXPECT_TRUE(assets_->hasSprite(sky::asset::sRender20));
}

// Collisions are tested once a step, so two things closing at `speed` px a
// step must between them be wider than that along x.
TEST_F(GameAssets, MasksAreTooWideForFastThingsToPassThrough) {
  struct Case {
    const char* a;
    const char* b;
    double closing;  // px a step
  } cases[] = {
      {"sSpecial", "sVeskQoru", 70}, {"sQoru", "sVeskQoru", 70}, {"sBullet", "sVeskQoru", 80},
      {"sBullet2", "sSpecial", 80},  {"sBullet2", "sQoru", 80},  {"sQoru", "sPared", 35},
      {"sSpecial", "sPared", 35},    {"sVeskQoru", "sPared", 35},
  };
  for (const Case& c : cases) EXPECT_GT(maskWidth(c.a) + maskWidth(c.b), c.closing) << c.a << " + " << c.b;
}

TEST_F(GameAssets, TrailSegmentsJoinAtBeamSpeed) {
  for (const char* name : {"sSpecialAura", "sAura", "sVeskAura"}) EXPECT_GE(sprite(name).width, 35) << name;
}

TEST_F(GameAssets, WallIsThickAndAsTallAsTheArena) {
  EXPECT_GE(maskWidth("sPared"), 64);
  EXPECT_EQ(sprite("sPared").mask.height(), 2000);
}

TEST_F(GameAssets, StatedFrameMinimumsAreKept) {
  struct Case {
    const char* name;
    int least;
  } cases[] = {{"sEnemigoEntrance", 24}, {"sCombo1Attack1", 2}, {"sCombo1Attack4", 2}, {"sCombo2Attack3", 2},
               {"sEnemigoCombo1Attack1", 2}, {"sEnemigoCombo1Attack4", 2}, {"sMenuExtra", 15}};
  for (const Case& c : cases) {
    EXPECT_GE(sprite(c.name).frames, c.least) << c.name;
    EXPECT_EQ(sprite(c.name).minFrames, c.least) << c.name;
  }
}

// One fixed mask per fighter, with the origin on the frame's centre line, so
// flipping the facing never moves the mask.
TEST_F(GameAssets, FighterMasksAreFixedAndCentred) {
  for (const char* prefix : {"sPersonaje", "sEnemigo", "sCombo", "sDakroDov"}) {
    for (sky::SpriteId id = 0; id < assets_->spriteCount(); ++id) {
      const sky::SpriteInfo& s = assets_->spriteInfo(id);
      if (s.name.rfind(prefix, 0) != 0) continue;
      const sky::SpriteInfo& idle = sprite("sPersonajeIDLE");
      EXPECT_EQ(s.originX * 2, s.width) << s.name;
      EXPECT_EQ(s.mask.left + s.mask.right, s.width) << s.name;
      EXPECT_EQ(s.mask.left, idle.mask.left) << s.name;
      EXPECT_EQ(s.mask.right, idle.mask.right) << s.name;
      EXPECT_EQ(s.mask.top, idle.mask.top) << s.name;
      EXPECT_EQ(s.mask.bottom, idle.mask.bottom) << s.name;
    }
  }
}

TEST_F(GameAssets, EighteenStageCards) {
  int cards = 0;
  for (int n = 1; n <= 20; ++n)
    if (assets_->hasSprite("sRender" + std::to_string(n))) ++cards;
  EXPECT_EQ(cards, 18);
  EXPECT_FALSE(assets_->hasSprite("sRender12"));
  EXPECT_FALSE(assets_->hasSprite("sRender14"));
}

// The menu objects that do nothing must not look like buttons that act.
TEST(GameAssetLooks, TheHoverOnlyMenuPicturesAreSignsNotButtons) {
  std::ifstream in(SKYDUEL_MANIFEST);
  const nlohmann::json manifest = nlohmann::json::parse(in);
  int seen = 0;
  for (const auto& entry : manifest.at("sprites")) {
    const std::string name = entry.at("name").get<std::string>();
    if (name.rfind("sBoton5", 0) != 0 && name.rfind("sBoton6", 0) != 0) continue;
    ++seen;
    EXPECT_NE(entry.at("look").at("kind").get<std::string>(), "button") << name;
  }
  EXPECT_EQ(seen, 4);  // each with its hover picture
}

TEST_F(GameAssets, ArenaBackdropIsArenaSized) {
  EXPECT_EQ(sprite("sFondoVesk1").width, 4000);
  EXPECT_EQ(sprite("sFondoVesk1").height, 2000);
}

}  // namespace
}  // namespace skytest
