// Cost of one drawn frame in the software renderer at 1280 x 720, for the
// fight room and the stress room.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_world.h"
#include "engine/asset_paths.h"
#include "platform/sdl/software_target.h"

namespace {

// Plain coloured strips for the benchmark sprites, written once.
std::string benchAssetDir() {
  static const std::string dir = [] {
    auto d = std::filesystem::temp_directory_path() / "skyduel-bench-assets";
    std::filesystem::create_directories(d / "sprites");
    for (int i = 0; i < bench::kBenchSpriteCount; ++i) {
      const auto& s = bench::kBenchSprites[i];
      SDL_Surface* surf =
          SDL_CreateRGBSurfaceWithFormat(0, s.frames * s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_FillRect(surf, nullptr, SDL_MapRGBA(surf->format, 40 + 50 * i, 200, 255 - 40 * i, 255));
      IMG_SavePNG(surf, sky::spritePath(d.string(), s.name).c_str());
      SDL_FreeSurface(surf);
    }
    return d.string();
  }();
  return dir;
}

void drawnFrame(benchmark::State& state, bench::BenchRoom room) {
  bench::BenchWorld probe(room);  // for the assets
  sky::sdl::SoftwareTarget target(1280, 720, probe.assets, benchAssetDir());
  bench::BenchWorld b(room, &target.canvas());
  b.world->setDrawing(true);
  for (auto _ : state) b.world->step();
}

BENCHMARK_CAPTURE(drawnFrame, fight, bench::BenchRoom::Fight)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawnFrame, stress, bench::BenchRoom::Stress)->Unit(benchmark::kMillisecond);

}  // namespace
