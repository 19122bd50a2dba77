#pragma once
// The benchmark rooms: a fight of two fighters and 40 projectiles, and a
// stress room of 3,000 instances of which 2,000 have no collision handlers.
#include <memory>

#include "engine/canvas.h"
#include "engine/world.h"
#include "platform/headless/headless_system.h"

namespace bench {

enum class BenchRoom { Fight, Stress };

struct BenchWorld {
  sky::Assets assets;
  sky::ObjectRegistry objects;
  sky::RoomRegistry rooms;
  sky::NullCanvas nullCanvas;
  sky::NullAudioBackend audio;
  sky::headless::HeadlessSystem system;
  std::unique_ptr<sky::DesktopAds> ads;
  std::unique_ptr<sky::World> world;

  explicit BenchWorld(BenchRoom room, sky::Canvas* canvas = nullptr);
};

// Sprites the benchmark objects use (name, frames, width, height).
struct BenchSprite {
  const char* name;
  int frames, width, height;
};
extern const BenchSprite kBenchSprites[];
extern const int kBenchSpriteCount;

}  // namespace bench
