#pragma once
// Small asset files written at test time into a fresh folder that is removed
// again afterwards.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/sprite.h"

namespace skytest {

// ARGB8888 pixel values.
constexpr std::uint32_t kArgbRed = 0xFFFF0000;
constexpr std::uint32_t kArgbGreen = 0xFF00FF00;
constexpr std::uint32_t kArgbBlue = 0xFF0000FF;
constexpr std::uint32_t kArgbWhite = 0xFFFFFFFF;
constexpr std::uint32_t kArgbYellow = 0xFFFFFF00;
constexpr std::uint32_t kArgbBlack = 0xFF000000;

// A sprite description with the given strip layout and origin.
inline sky::SpriteInfo spriteInfo(const std::string& name, int frames, int width, int height,
                                  double originX = 0, double originY = 0) {
  sky::SpriteInfo info;
  info.name = name;
  info.frames = frames;
  info.width = width;
  info.height = height;
  info.originX = originX;
  info.originY = originY;
  return info;
}

// Turns the image data of the PNG file at `path` into a deflate stream that
// cannot be decoded, its chunk's CRC rewritten to match: the file still walks
// as whole chunks, and only decoding its pixels fails.
void breakImageData(const std::string& path);

class AssetFolder {
 public:
  AssetFolder();
  ~AssetFolder();
  AssetFolder(const AssetFolder&) = delete;
  AssetFolder& operator=(const AssetFolder&) = delete;

  const std::string& path() const { return dir_; }
  // sprites/NAME.png, width x height, each pixel from colorAt(x, y) (ARGB8888).
  void writePng(const std::string& name, int width, int height,
                const std::function<std::uint32_t(int, int)>& colorAt) const;
  // The test strip: two 4x4 frames. Frame 0 has columns red, green, blue,
  // white; frame 1 is yellow.
  void writeTestStrip(const std::string& name) const;
  // sounds/NAME.wav: silence of the given length.
  void writeWav(const std::string& name, double seconds) const;
  // fonts/NAME.ttf copied from a system font; false when there is none.
  bool copySystemFont(const std::string& name) const;

 private:
  std::string dir_;
};

}  // namespace skytest
