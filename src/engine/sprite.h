#pragma once
// Sprite and sound descriptions: what the runtime needs to animate, mirror and
// collide a picture, and to time a sound. Pixels come from the platform.
#include <string>

#include "geometry.h"

namespace sky {

using SpriteId = int;
using SoundId = int;
using FontId = int;
constexpr SpriteId kNoSprite = -1;
constexpr SoundId kNoSound = -1;

struct SpriteInfo {
  std::string name;
  int frames = 1;
  int width = 1;   // one frame, px
  int height = 1;
  double originX = 0;  // px from the frame's top-left
  double originY = 0;
  Box mask;        // in frame pixels, relative to the frame's top-left
  int minFrames = 1;  // the least frame count the game relies on
};

struct SoundInfo {
  std::string name;
  double seconds = 1;  // length of one play
  bool music = false;
};

struct FontInfo {
  std::string name;
  int size = 24;  // px
};

}  // namespace sky
