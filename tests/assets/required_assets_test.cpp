// The start-up check of asset names: every name the game's code can ask for
// (the generated lists) against the manifest actually loaded.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "asset_names.h"
#include "engine/manifest.h"
#include "engine/required_assets.h"

namespace skytest {
namespace {

sky::SpriteInfo sprite(const std::string& name) {
  sky::SpriteInfo s;
  s.name = name;
  s.mask = {0, 0, 1, 1};
  return s;
}

TEST(RequiredAssets, TheFirstMissingNameIsNamedWithItsKindAndTheRestCounted) {
  sky::Assets assets;
  assets.addSprite(sprite("sHere"));
  assets.addSound({.name = "sAlsoSprite"});
  const char* sprites[] = {"sHere", "sGone", "sAlsoSprite"};
  const char* sounds[] = {"sndGone"};
  try {
    sky::requireAssets(assets, {sprites, sounds, {}}, "assets/manifest.json");
    FAIL() << "no error";
  } catch (const sky::AssetError& e) {
    // A sound of the name does not stand in for a sprite.
    EXPECT_STREQ(e.what(), "assets/manifest.json: no sprite 'sGone', which the game uses (and 2 more missing)");
  }
}

TEST(RequiredAssets, AManifestWithEveryNameAndMorePasses) {
  sky::Assets assets;
  assets.addSprite(sprite("sHere"));
  assets.addSprite(sprite("sUnused"));
  assets.addFont({.name = "font0"});
  const char* sprites[] = {"sHere"};
  const char* fonts[] = {"font0"};
  EXPECT_NO_THROW(sky::requireAssets(assets, {sprites, {}, fonts}, "m.json"));
}

// The generated lists hold every entry of the manifest, so a name added there
// is checked at the start with no list kept by hand.
TEST(RequiredAssets, TheGeneratedListsHoldEveryManifestEntry) {
  sky::Assets assets;
  sky::loadManifest(SKYDUEL_MANIFEST, assets);
  auto names = [](const auto& list) { return std::set<std::string>(list.begin(), list.end()); };
  std::set<std::string> sprites, sounds, fonts;
  for (sky::SpriteId id = 0; id < assets.spriteCount(); ++id) sprites.insert(assets.spriteInfo(id).name);
  for (sky::SoundId id = 0; id < assets.soundCount(); ++id) sounds.insert(assets.soundInfo(id).name);
  for (sky::FontId id = 0; id < assets.fontCount(); ++id) fonts.insert(assets.fontInfo(id).name);
  EXPECT_EQ(names(sky::asset_lists::kSprites), sprites);
  EXPECT_EQ(names(sky::asset_lists::kSounds), sounds);
  EXPECT_EQ(names(sky::asset_lists::kFonts), fonts);
  EXPECT_NO_THROW(sky::requireAssets(
      assets, {sky::asset_lists::kSprites, sky::asset_lists::kSounds, sky::asset_lists::kFonts}, SKYDUEL_MANIFEST));
}

}  // namespace
}  // namespace skytest
