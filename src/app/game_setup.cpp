/*
 * Builds the GameSetup a run starts from, turning script, settings, output and asset errors into
 * StartupError. The script is loaded first because the room and seed may come from it. Names are
 * then checked against the registries, settings are layered and output paths checked; the assets
 * come last, and the objects are resolved against them.
 */
#include "game_setup.h"

#include <filesystem>

#include "asset_folder.h"
#include "asset_names.h"
#include "engine/manifest.h"
#include "engine/message_text.h"
#include "engine/required_assets.h"
#include "output_files.h"
#include "output_guard.h"
#include "platform/sdl/asset_files.h"

namespace sky::app {

namespace {
// Every asset name the game's code can ask for, from the generated header.
constexpr AssetNameLists kGameAssets{asset_lists::kSprites, asset_lists::kSounds, asset_lists::kFonts};

void loadAssets(GameSetup& g) {
  const std::string manifest = g.assetDir + "/" + kManifestFile;
  try {
    loadManifest(manifest, g.assets);
    requireAssets(g.assets, kGameAssets, manifest);
    sdl::checkAssetFiles(g.assets, g.assetDir);
    // Resolving needs the loaded manifest, so it follows the checks of the required names and
    // files.
    g.objects.resolve(g.assets);
  } catch (const AssetError& e) {
    throw StartupError(e.what());
  }
}

void loadAllSettings(GameSetup& g, const Options& o) {
  try {
    std::string defaults = g.assetDir + "/" + kDefaultSettingsFile;
    // The defaults may be absent, but a file named in the options is loaded without that test, and
    // second, so that it goes over them.
    if (std::filesystem::exists(defaults)) loadSettings(defaults, g.settings);
    if (!o.settingsFile.empty()) loadSettings(o.settingsFile, g.settings);
  } catch (const SettingsError& e) {
    throw StartupError(e.what());
  }
}

// The command line's room and seed, or else a replayed script's own.
void chooseStart(GameSetup& g, const Options& o) {
  g.room = o.room;
  g.seed = o.seed;
  // Room and seed are chosen separately: with --seed 7 and a script holding both, the room is the
  // script's and the seed is 7.
  if (g.script && g.script->room() && !o.roomGiven) g.room = *g.script->room();
  if (g.script && g.script->seed() && !o.seedGiven) g.seed = *g.script->seed();
  if (g.rooms.find(g.room)) return;
  std::string known;
  for (const auto& [name, room] : g.rooms.all()) known += (known.empty() ? "" : ", ") + name;
  // The script is named as the source only when the unknown room came from it, not from --room or
  // the default.
  const std::string from = o.roomGiven || !g.script || !g.script->room() ? "" : " (from " + echoed(o.inputFile) + ")";
  throw StartupError("unknown room " + inQuotes(g.room) + from + "; the rooms are " + known);
}

// A name that is no object of the game would leave the trace listing nothing.
void checkTraceObjects(const GameSetup& g, const Options& o) {
  for (const std::string& name : o.traceObjects)
    if (!g.objects.byName(name)) throw StartupError("--trace-objects: the game has no object " + inQuotes(name));
}
}  // namespace

std::unique_ptr<GameSetup> prepareGame(const Options& o) {
  auto g = std::make_unique<GameSetup>();
  g->assetDir = o.assetDir.empty() ? std::string(SKYDUEL_ASSET_DIR) : o.assetDir;
  if (!o.inputFile.empty()) {
    try {
      g->script = InputScript::load(o.inputFile);
    } catch (const ScriptError& e) {
      throw StartupError(e.what());
    }
  }
  chooseStart(*g, o);
  checkTraceObjects(*g, o);
  loadAllSettings(*g, o);
  try {
    checkOutputs(o, g->assetDir);
  } catch (const OutputError& e) {
    throw StartupError(e.what());
  }
  loadAssets(*g);
  return g;
}

}  // namespace sky::app
