#pragma once
// The asset manifest: every sprite, sound and font the game knows, by name,
// with the numbers the runtime relies on (frame count, size, origin, mask,
// length). Fields that only the asset generator reads are ignored here.
#include <string>

#include "assets.h"

namespace sky {

// Reads the manifest at `path` and adds every entry to `out`. Throws
// AssetError("PATH: what is wrong") for unreadable or malformed JSON, a missing
// or bad field, a frame count under its stated minimum, or a name listed twice.
void loadManifest(const std::string& path, Assets& out);

// The same on manifest text already read; `source` names it in messages.
void parseManifest(const std::string& text, const std::string& source, Assets& out);

}  // namespace sky
