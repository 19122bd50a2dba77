// Asset manifests from anywhere: the reader either refuses the text with an
// AssetError or gives entries whose every number lies within its bounds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/manifest.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

bool bounded(double v, double most) { return std::isfinite(v) && std::abs(v) <= most; }

void checkBounds(const sky::Assets& assets) {
  for (sky::SpriteId id = 0; id < assets.spriteCount(); ++id) {
    const sky::SpriteInfo& s = assets.spriteInfo(id);
    require(s.frames >= 1 && s.frames <= sky::kMaxFrames && s.frames >= s.minFrames);
    require(s.width >= 1 && s.width <= sky::kMaxFrameSide && s.height >= 1 && s.height <= sky::kMaxFrameSide);
    require(std::int64_t{s.frames} * s.width * s.height <= sky::kMaxStripPixels);
    for (double v : {s.originX, s.originY, s.mask.left, s.mask.top, s.mask.right, s.mask.bottom})
      require(bounded(v, sky::kMaxManifestCoordinate));
  }
  for (sky::SoundId id = 0; id < assets.soundCount(); ++id) {
    const double seconds = assets.soundInfo(id).seconds;
    require(seconds > 0 && seconds <= sky::kMaxSoundSeconds);
  }
  for (sky::FontId id = 0; id < assets.fontCount(); ++id)
    require(assets.fontInfo(id).size >= 1 && assets.fontInfo(id).size <= sky::kMaxFontSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  sky::Assets assets;
  try {
    sky::parseManifest(text, "fuzz.json", assets);
    checkBounds(assets);
  } catch (const sky::AssetError&) {
    // A refused manifest is a fine answer.
  }
  return 0;
}
