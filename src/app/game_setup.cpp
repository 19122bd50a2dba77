#include "game_setup.h"

#include <filesystem>

#include "engine/manifest.h"
#include "platform/sdl/asset_files.h"

namespace sky::app {

namespace {
constexpr const char* kManifestFile = "manifest.json";
constexpr const char* kDefaultSettingsFile = "settings.json";

void loadAssets(GameSetup& g) {
  try {
    loadManifest(g.assetDir + "/" + kManifestFile, g.assets);
    sdl::checkAssetFiles(g.assets, g.assetDir);
    g.objects.resolve(g.assets);
  } catch (const AssetError& e) {
    throw StartupError(e.what());
  }
}

void loadAllSettings(GameSetup& g, const Options& o) {
  try {
    std::string defaults = g.assetDir + "/" + kDefaultSettingsFile;
    if (std::filesystem::exists(defaults)) loadSettings(defaults, g.settings);
    if (!o.settingsFile.empty()) loadSettings(o.settingsFile, g.settings);
  } catch (const SettingsError& e) {
    throw StartupError(e.what());
  }
}
}  // namespace

std::unique_ptr<GameSetup> prepareGame(const Options& o) {
  auto g = std::make_unique<GameSetup>();
  g->assetDir = o.assetDir.empty() ? std::string(SKYDUEL_ASSET_DIR) : o.assetDir;
  if (!g->rooms.find(o.room)) throw StartupError("unknown room '" + o.room + "'");
  loadAllSettings(*g, o);
  if (!o.inputFile.empty()) {
    try {
      g->script = InputScript::load(o.inputFile);
    } catch (const ScriptError& e) {
      throw StartupError(e.what());
    }
  }
  loadAssets(*g);
  return g;
}

}  // namespace sky::app
