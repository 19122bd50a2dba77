#pragma once
// Checks the files of the listed assets before the game starts: each sprite
// strip decodes and is frames*width x height px, each sound decodes, each font
// file is there and readable. A problem is an AssetError, one line, naming the
// file and what is wrong.
#include <SDL.h>

#include <string>

#include "engine/assets.h"

namespace sky::sdl {

void checkAssetFiles(const sky::Assets& assets, const std::string& dir);

// The decoded strip of `info` (the caller frees it); throws AssetError when the
// file is missing, unreadable or of the wrong size.
SDL_Surface* loadStrip(const sky::SpriteInfo& info, const std::string& dir);

// Throws AssetError("PATH: missing ...") unless `path` is a readable, non-empty
// file; `what` says what kind of file it should be ("sound", "font").
void checkReadable(const std::string& path, const std::string& what);

}  // namespace sky::sdl
