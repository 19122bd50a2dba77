// The game without a window: scripted input, traces and screenshots.
#include <cstdio>
#include <memory>

#include "engine/canvas.h"
#include "engine/canvas_gate.h"
#include "engine/message_text.h"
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
  if (!why.empty()) throw OutputError(echoed(path) + ": cannot write the screenshot (" + why + ")");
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

  World world(g.assets, g.objects, g.rooms, Platform{&gate, &audio, &system, &ads}, g.seed);
  world.setSettings(g.settings);
  TraceOutput trace(o);
  world.start(g.room);

  headless::RunOptions run;
  run.steps = o.steps;
  run.input = g.script ? &*g.script : nullptr;
  long last = -1;
  run.afterStep = [&](World& w, long step) {
    trace.write(w, step);
    if (target && o.screenshotEvery > 0 && step % o.screenshotEvery == 0)
      saveShot(*target, seriesName(o.screenshotFile, step));
    last = step;
    if (target) gate.setOpen(saved(step + 1));
  };
  headless::run(world, run);
  trace.finish();
  // A game that ended before its last step: its final state is drawn now.
  if (target && last >= 0 && !saved(last)) {
    gate.setOpen(true);
    world.redraw();
  }
  if (target) saveShot(*target, o.screenshotFile);
  return 0;
}

}  // namespace sky::app
