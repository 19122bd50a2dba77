// The game without a window: scripted input, traces and screenshots.
#include <memory>

#include "engine/canvas.h"
#include "engine/canvas_gate.h"
#include "engine/message_text.h"
#include "engine/world.h"
#include "output_files.h"
#include "platform/headless/headless_run.h"
#include "platform/headless/headless_system.h"
#include "platform/sdl/software_target.h"
#include "run_modes.h"
#include "screenshot_series.h"

namespace sky::app {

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
  const ScreenshotSeries series(o.screenshotFile, o.screenshotEvery, o.steps);
  auto saved = [&](long step) { return series.saves(step) || (o.steps >= 0 && step == o.steps - 1); };
  gate.setOpen(!target || o.steps < 0 || saved(0));

  World world(g.assets, g.objects, g.rooms, Platform{&gate, &audio, &system, &ads}, g.seed);
  world.setSettings(g.settings);
  TraceOutput trace(o);
  ScreenshotOutput shots;
  world.start(g.room);

  headless::RunOptions run;
  run.steps = o.steps;
  run.input = g.script ? &*g.script : nullptr;
  long last = -1;
  run.afterStep = [&](World& w, long step) {
    trace.write(w, step);
    if (target && series.saves(step)) shots.save(target->surface(), series.name(step));
    last = step;
    if (target) gate.setOpen(saved(step + 1));
  };
  headless::run(world, run);
  // A game that ended before its last step: its final state is drawn now.
  if (target && last >= 0 && !saved(last)) {
    gate.setOpen(true);
    world.redraw();
  }
  if (target) shots.save(target->surface(), o.screenshotFile);
  // Only a run that got here puts its outputs in place.
  trace.finish();
  shots.finish();
  return 0;
}

}  // namespace sky::app
