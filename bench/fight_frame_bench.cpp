// Cost of drawing one frame of each stage's fight, and of each menu, in SDL's
// software renderer at 1280 x 720 (CPU time of World::redraw: the backdrop,
// the instances, the HUD and the touch keys, fitted into the target).
//
// Each fight is run 200 steps with nothing drawn, then its frame is drawn
// again and again with the camera held on the middle of the view the fight
// left, at three sizes: the near band at its closest (zoomed), the clash
// camera at a short gap (clash: the camera's size only, the fighters are not
// in a clash; clash_bench runs one), and the far band (far). The pictures the
// frame shows are loaded by a first draw that is not measured, so these are
// the costs of frames drawn from loaded textures, the same frame each time;
// roomEntry measures a room's loading and first frame.
//
// fightFrameAt holds stage 1's camera where a fight leaves it past the
// arena's edges (a result banner in a corner, below the floor, near a wall),
// where the backdrop's scenery goes on; the first frame there, which on the
// software renderer makes the mirrored copy of the backdrop, is not measured.
//
//   skyduel_bench --benchmark_filter=fightFrame/StageQuellar
#include <benchmark/benchmark.h>

#include <string>

#include "core/arena_rooms.h"
#include "engine/manifest.h"
#include "engine/world.h"
#include "menus/menu_objects.h"
#include "platform/headless/headless_system.h"
#include "platform/sdl/software_target.h"

namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 720;
constexpr int kStepsIntoTheFight = 200;  // past the start banner, the fighters close together

struct FightCamera {
  const char* name;
  double width, height;
};
constexpr FightCamera kCameras[] = {
    {"zoomed", 200, 150},  // the near band at its closest
    {"clash", 100, 175},   // the clash camera at a gap of 50 px
    {"far", 480, 720},     // the far band
};

const char* const kMenuRooms[] = {sky::menus::kRoomMenu, sky::menus::kRoomMenu3, sky::menus::kRoomCredits};

const sky::Assets& gameAssets() {
  static const sky::Assets loaded = [] {
    sky::Assets a;
    sky::loadManifest(SKYDUEL_MANIFEST, a);
    sky::ObjectRegistry::global().resolve(a);
    return a;
  }();
  return loaded;
}

// A world of the game's rooms that steps without drawing until it is handed
// the software target's canvas.
struct BenchGame {
  sky::sdl::SoftwareTarget target{kScreenWidth, kScreenHeight, gameAssets(), SKYDUEL_BUILD_ASSETS};
  sky::headless::HeadlessSystem system;
  sky::NullAudioBackend audio;
  sky::DesktopAds ads{system, sky::kRoomSpeed};
  sky::NullCanvas skipped;
  sky::World world{gameAssets(), sky::ObjectRegistry::global(), sky::RoomRegistry::global(),
                   sky::Platform{&skipped, &audio, &system, &ads}, 1};

  BenchGame(const char* room, int steps) {
    world.start(room);
    for (int i = 0; i < steps; ++i) world.step();
    world.setCanvas(target.canvas());
  }

  void measureRedraw(benchmark::State& state) {
    world.redraw();  // loads what the frame shows
    for (auto _ : state) world.redraw();
    state.counters["sprites_MB"] = target.canvas().sprites().loadedBytes() / 1e6;
  }
};

void fightFrame(benchmark::State& state, const char* room, FightCamera camera) {
  BenchGame game(room, kStepsIntoTheFight);
  sky::View& v = game.world.view();
  const double cx = v.left + v.width / 2, cy = v.top + v.height / 2;
  v.width = camera.width;
  v.height = camera.height;
  v.left = cx - camera.width / 2;
  v.top = cy - camera.height / 2;
  game.measureRedraw(state);
}

// A menu's frame as it shows once its room has begun.
void menuFrame(benchmark::State& state, const char* room) { BenchGame(room, 1).measureRedraw(state); }

// The camera placed by hand, in room coordinates, as the fight leaves it at
// the walls and the floor.
struct PlacedCamera {
  double left, top, width, height;
};
constexpr PlacedCamera kFallenInTheCorner{-902, 871, 1892, 1419};  // a result banner at the left wall
constexpr PlacedCamera kUnderTheFloor{1500, 1700, 1336, 1002};
constexpr PlacedCamera kNearAtTheWall{-61, 1830, 400, 300};

void fightFrameAt(benchmark::State& state, PlacedCamera camera) {
  BenchGame game("StageVesk1", kStepsIntoTheFight);
  sky::View& v = game.world.view();
  v.left = camera.left;
  v.top = camera.top;
  v.width = camera.width;
  v.height = camera.height;
  game.measureRedraw(state);
}

void roomEntry(benchmark::State& state, const char* room) {
  sky::headless::HeadlessSystem system;
  sky::NullAudioBackend audio;
  sky::DesktopAds ads(system, sky::kRoomSpeed);
  for (auto _ : state) {
    sky::sdl::SoftwareTarget target(kScreenWidth, kScreenHeight, gameAssets(), SKYDUEL_BUILD_ASSETS);
    sky::World world(gameAssets(), sky::ObjectRegistry::global(), sky::RoomRegistry::global(),
                     sky::Platform{&target.canvas(), &audio, &system, &ads}, 1);
    world.start(room);
    world.redraw();
    state.counters["sprites_MB"] = target.canvas().sprites().loadedBytes() / 1e6;
  }
}

const bool kRegistered = [] {
  for (const sky::core::ArenaRoomEntry& stage : sky::core::kArenaRooms)
    for (const FightCamera& camera : kCameras)
      benchmark::RegisterBenchmark((std::string("fightFrame/") + stage.room + "/" + camera.name).c_str(), fightFrame,
                                   stage.room, camera)
          ->Unit(benchmark::kMillisecond);
  for (const char* room : kMenuRooms)
    benchmark::RegisterBenchmark((std::string("menuFrame/") + room).c_str(), menuFrame, room)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

BENCHMARK_CAPTURE(roomEntry, title_menu, sky::menus::kRoomMenu)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fightFrameAt, fallen_in_the_corner, kFallenInTheCorner)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fightFrameAt, under_the_floor, kUnderTheFloor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fightFrameAt, near_at_the_wall, kNearAtTheWall)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(roomEntry, fight, "StageVesk1")->Unit(benchmark::kMillisecond);

}  // namespace
