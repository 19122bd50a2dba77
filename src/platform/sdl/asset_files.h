#pragma once
// Checks the files of the listed assets before the game starts, from their
// headers alone (nothing is decoded): each sprite strip is a PNG of
// frames*width x height px, each sound a WAVE file with samples, each font
// file is there and readable. A problem is an AssetError, one line, naming the
// file and what is wrong.
#include <SDL.h>

#include <string>

#include "engine/assets.h"

namespace sky::sdl {

void checkAssetFiles(const sky::Assets& assets, const std::string& dir);

// The decoded strip of `info` (the caller frees it); throws AssetError when the
// file is missing, unreadable or of the wrong size (the size is checked from
// the header first, so a picture of the wrong size is never decoded).
SDL_Surface* loadStrip(const sky::SpriteInfo& info, const std::string& dir);

// Throws AssetError("PATH: missing ...") unless `path` is a readable, non-empty
// file; `what` says what kind of file it should be ("sound", "font").
void checkReadable(const std::string& path, const std::string& what);

}  // namespace sky::sdl
