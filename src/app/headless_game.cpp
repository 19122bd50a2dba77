// The game without a window: scripted input, traces and screenshots.
#include <cstdio>
#include <memory>

#include "engine/canvas.h"
#include "engine/world.h"
#include "output_files.h"
#include "platform/headless/headless_run.h"
#include "platform/headless/headless_system.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/software_target.h"
#include "run_modes.h"

namespace sky::app {

namespace {
std::string seriesName(const std::string& file, long step) {
  std::string stem = file;
  if (stem.size() > 4 && stem.substr(stem.size() - 4) == ".png") stem.resize(stem.size() - 4);
  char number[32];
  std::snprintf(number, sizeof number, "-%06ld.png", step);
  return stem + number;
}

void saveShot(const sdl::SoftwareTarget& target, const std::string& path) {
  std::string why = sdl::writePngFile(target.surface(), path);
  if (!why.empty()) throw OutputError(path + ": cannot write the screenshot (" + why + ")");
}
}  // namespace

int runHeadless(const Options& o, GameSetup& g) {
  headless::HeadlessSystem system(OsType::Linux, o.verbose);
  NullAudioBackend audio;
  DesktopAds ads(system, kRoomSpeed);
  NullCanvas nullCanvas;
  std::unique_ptr<sdl::SoftwareTarget> target;
  if (!o.screenshotFile.empty())
    target = std::make_unique<sdl::SoftwareTarget>(kScreenWidth, kScreenHeight, g.assets, g.assetDir);
  Canvas* canvas = target ? static_cast<Canvas*>(&target->canvas()) : &nullCanvas;

  World world(g.assets, g.objects, g.rooms, Platform{canvas, &audio, &system, &ads}, g.seed);
  world.setSettings(g.settings);
  TraceOutput trace(o);
  world.start(g.room);

  headless::RunOptions run;
  run.steps = o.steps;
  run.input = g.script ? &*g.script : nullptr;
  run.afterStep = [&](World& w, long step) {
    trace.write(w, step);
    if (target && o.screenshotEvery > 0 && step % o.screenshotEvery == 0)
      saveShot(*target, seriesName(o.screenshotFile, step));
  };
  headless::run(world, run);
  trace.finish();
  if (target) saveShot(*target, o.screenshotFile);
  return 0;
}

}  // namespace sky::app
