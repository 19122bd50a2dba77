// The game without a window: scripted input, traces and screenshots.
#include <cstdio>
#include <fstream>
#include <memory>

#include "engine/canvas.h"
#include "engine/canvas_gate.h"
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
  // Only the frames that are saved are drawn; the rest pass a shut gate.
  CanvasGate gate(target ? static_cast<Canvas&>(target->canvas()) : nullCanvas);
  auto saved = [&](long step) {
    return (o.screenshotEvery > 0 && step % o.screenshotEvery == 0) || (o.steps >= 0 && step == o.steps - 1);
  };
  gate.setOpen(!target || o.steps < 0 || saved(0));

  World world(g.assets, g.objects, g.rooms, Platform{&gate, &audio, &system, &ads}, o.seed);
  world.setSettings(g.settings);
  TraceOutput trace(o);
  world.start(o.room);

  headless::RunOptions run;
  run.steps = o.steps;
  run.input = g.script ? &*g.script : nullptr;
  run.trace = trace.writer();
  long last = -1;
  run.afterStep = [&](World&, long step) {
    if (target && o.screenshotEvery > 0 && step % o.screenshotEvery == 0)
      target->savePng(seriesName(o.screenshotFile, step));
    last = step;
    if (target && o.steps >= 0) gate.setOpen(saved(step + 1));
  };
  headless::run(world, run);
  // A game that ended before its last step: its final state is drawn now.
  if (target && last >= 0 && !saved(last) && o.steps >= 0) {
    gate.setOpen(true);
    world.redraw();
  }
  if (target && !target->savePng(o.screenshotFile)) {
    std::fprintf(stderr, "skyduel: %s: cannot write the screenshot\n", o.screenshotFile.c_str());
    return 1;
  }
  return 0;
}

}  // namespace sky::app
