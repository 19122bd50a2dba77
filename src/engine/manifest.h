#pragma once
// The asset manifest: every sprite, sound and font the game knows, by name,
// with the numbers the runtime relies on (frame count, size, origin, mask,
// length). Fields that only the asset generator reads are ignored here.
#include <cstddef>
#include <cstdint>
#include <string>

#include "assets.h"

namespace sky {

// The bounds of every number a manifest gives; anything outside is refused.
constexpr std::size_t kMaxManifestBytes = 16 * 1024 * 1024;
constexpr int kMaxFrames = 4096;
constexpr int kMaxFrameSide = 16384;                 // a frame's width or height, px
constexpr std::int64_t kMaxStripPixels = 1 << 26;    // frames x width x height (256 MiB decoded)
constexpr double kMaxManifestCoordinate = 1e6;       // origins and mask edges, px
constexpr double kMaxSoundSeconds = 3600;
constexpr int kMaxFontSize = 1024;                   // px

// Reads the manifest at `path` and adds every entry to `out`. Throws
// AssetError("PATH: what is wrong") for an unreadable, oversized or malformed
// file, a missing or bad field, a number out of its bounds, a frame count under
// its stated minimum, or a name listed twice.
void loadManifest(const std::string& path, Assets& out);

// The same on manifest text already read; `source` names it in messages.
void parseManifest(const std::string& text, const std::string& source, Assets& out);

}  // namespace sky
