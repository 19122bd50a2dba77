// The game without a window: scripted input, traces and screenshots.
#include <cstdio>
#include <fstream>
#include <memory>

#include "engine/canvas.h"
#include "engine/trace.h"
#include "engine/world.h"
#include "platform/headless/headless_run.h"
#include "platform/headless/headless_system.h"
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

  World world(g.assets, g.objects, g.rooms, Platform{canvas, &audio, &system, &ads}, o.seed);
  world.setSettings(g.settings);
  TraceOutput trace(o);
  world.start(o.room);

  headless::RunOptions run;
  run.steps = o.steps;
  run.input = g.script ? &*g.script : nullptr;
  run.trace = trace.writer();
  run.afterStep = [&](World&, long step) {
    if (target && o.screenshotEvery > 0 && step % o.screenshotEvery == 0)
      target->savePng(seriesName(o.screenshotFile, step));
  };
  headless::run(world, run);
  if (target && !target->savePng(o.screenshotFile)) {
    std::fprintf(stderr, "skyduel: %s: cannot write the screenshot\n", o.screenshotFile.c_str());
    return 1;
  }
  return 0;
}

}  // namespace sky::app
