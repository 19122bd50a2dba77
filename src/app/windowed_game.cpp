// The game in a window: a fixed 30-steps-a-second loop over SDL events.
#include "engine/world.h"
#include "output_files.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_window.h"
#include "run_modes.h"

namespace sky::app {

// Locals go in reverse order, so the world is destroyed before the canvas, audio, system and ads
// it points to, and the canvas before the window whose renderer it draws with.
int runWindowed(const Options& o, GameSetup& g) {
  sdl::SdlWindow window;
  sdl::SdlCanvas canvas(window.renderer(), g.assets, g.assetDir);
  sdl::SdlAudio audio(g.assets, g.assetDir);
  sdl::SdlSystem system(window.window(), o.windowed, o.verbose);
  system.debug("renderer " + window.rendererDescription());
  DesktopAds ads(system, kRoomSpeed);
  World world(g.assets, g.objects, g.rooms, Platform{&canvas, &audio, &system, &ads}, g.seed);
  world.setSettings(g.settings);
  TraceOutput trace(o);
  RecordingOutput recording(o.recordFile, g.room, g.seed);
  world.start(g.room);

  sdl::SdlEvents events;
  sdl::FrameClock clock;
  long step = 0;
  // `step` is captured by reference: an event is recorded under the number of the step about to
  // run, not the one current when the lambda was made.
  auto record = [&](const RawEvent& e) { recording.record(step, e); };
  auto other = [&](const SDL_Event& e) { canvas.handleRenderEvent(e); };
  while (!world.ended()) {
    if (events.pumpEvents(world.input(), window.letterbox(world.hudWidth(), world.hudHeight()),
                          record, other))
      break;
    int due = clock.stepsDue();
    // With 3 steps due, the first two run undrawn and the third is drawn. The end of the world and
    // the step limit are tested before each step, as either may come in mid-batch; a negative
    // limit means none.
    for (int i = 0; i < due && !world.ended() && (o.steps < 0 || step < o.steps); ++i) {
      // Fed before the step runs, so that scripted input for step N acts in step N; the trace
      // below carries the same number.
      if (g.script) g.script->feed(step, world.input());
      world.setDrawing(i == due - 1);  // catch-up steps are not drawn
      world.step();
      trace.write(world, step);
      ++step;
    }
    if (o.steps >= 0 && step >= o.steps) break;
    clock.sleepUntilNextStep();
  }
  // The recording first: the player's input is the harder one to make again.
  recording.finish();
  trace.finish();
  return 0;
}

}  // namespace sky::app
