// Cost of one drawn frame of a real fight (stage 1: its 4000 x 2000
// backdrop, both fighters, the HUD and the touch keys) in SDL's software
// renderer at 1280 x 720, with the camera zoomed in as close as the fight
// camera goes and with the far camera. The target is under 5 ms a frame at
// any zoom, also with the camera past the arena's edges, where the backdrop's
// scenery goes on (the first frame there, which on the software renderer
// makes the mirrored copy of the backdrop, is left out). And the cost of entering a room: the pictures it shows decoded
// and uploaded, and its first frame drawn.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "engine/manifest.h"
#include "engine/world.h"
#include "platform/headless/headless_system.h"
#include "platform/sdl/software_target.h"

namespace {

constexpr int kStepsIntoTheFight = 200;  // past the start banner, the fighters close together

struct FightCamera {
  double width, height;
};
constexpr FightCamera kZoomedIn{200, 150};  // the near band at its closest
constexpr FightCamera kFar{480, 720};       // the far band

const sky::Assets& gameAssets() {
  static const sky::Assets loaded = [] {
    sky::Assets a;
    sky::loadManifest(SKYDUEL_MANIFEST, a);
    sky::ObjectRegistry::global().resolve(a);
    return a;
  }();
  return loaded;
}

// The frames of the fight past its start, the camera placed by `place`.
void timeFrames(benchmark::State& state, const std::function<void(sky::View&)>& place) {
  sky::sdl::SoftwareTarget target(1280, 720, gameAssets(), SKYDUEL_BUILD_ASSETS);
  sky::headless::HeadlessSystem system;
  sky::NullAudioBackend audio;
  sky::DesktopAds ads(system, sky::kRoomSpeed);
  sky::NullCanvas skipped;
  sky::World world(gameAssets(), sky::ObjectRegistry::global(), sky::RoomRegistry::global(),
                   sky::Platform{&skipped, &audio, &system, &ads}, 1);
  world.start("StageVesk1");
  for (int i = 0; i < kStepsIntoTheFight; ++i) world.step();
  world.setCanvas(target.canvas());
  place(world.view());
  world.redraw();  // loads what the frame shows
  for (auto _ : state) world.redraw();
  state.counters["sprites_MB"] = target.canvas().sprites().loadedBytes() / 1e6;
}

void fightFrame(benchmark::State& state, FightCamera camera) {
  // The camera held on the middle of the view the fight left.
  timeFrames(state, [camera](sky::View& v) {
    const double cx = v.left + v.width / 2, cy = v.top + v.height / 2;
    v.width = camera.width;
    v.height = camera.height;
    v.left = cx - camera.width / 2;
    v.top = cy - camera.height / 2;
  });
}

// The camera placed by hand, in room coordinates, as the fight leaves it at
// the walls and the floor.
struct PlacedCamera {
  double left, top, width, height;
};
constexpr PlacedCamera kFallenInTheCorner{-902, 871, 1892, 1419};  // a result banner at the left wall
constexpr PlacedCamera kUnderTheFloor{1500, 1700, 1336, 1002};
constexpr PlacedCamera kNearAtTheWall{-61, 1830, 400, 300};

void fightFrameAt(benchmark::State& state, PlacedCamera camera) {
  timeFrames(state, [camera](sky::View& v) {
    v.left = camera.left;
    v.top = camera.top;
    v.width = camera.width;
    v.height = camera.height;
  });
}

void roomEntry(benchmark::State& state, const char* room) {
  sky::headless::HeadlessSystem system;
  sky::NullAudioBackend audio;
  sky::DesktopAds ads(system, sky::kRoomSpeed);
  for (auto _ : state) {
    sky::sdl::SoftwareTarget target(1280, 720, gameAssets(), SKYDUEL_BUILD_ASSETS);
    sky::World world(gameAssets(), sky::ObjectRegistry::global(), sky::RoomRegistry::global(),
                     sky::Platform{&target.canvas(), &audio, &system, &ads}, 1);
    world.start(room);
    world.redraw();
    state.counters["sprites_MB"] = target.canvas().sprites().loadedBytes() / 1e6;
  }
}

BENCHMARK_CAPTURE(fightFrame, zoomed_in, kZoomedIn)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fightFrame, far, kFar)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fightFrameAt, fallen_in_the_corner, kFallenInTheCorner)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fightFrameAt, under_the_floor, kUnderTheFloor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fightFrameAt, near_at_the_wall, kNearAtTheWall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(roomEntry, title_menu, "Menu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(roomEntry, fight, "StageVesk1")->Unit(benchmark::kMillisecond);

}  // namespace
