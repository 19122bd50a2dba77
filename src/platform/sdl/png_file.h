#pragma once
// Writing a surface as a PNG file, with every failure reported: the picture is
// encoded in memory first, then written and closed with each step checked, so
// a full disk or a missing folder is never taken for a saved picture.
#include <SDL.h>

#include <string>

namespace sky::sdl {

// "" when the whole file was written; otherwise what went wrong.
std::string writePngFile(SDL_Surface* surface, const std::string& path);

// The PNG file's bytes for `surface`; empty, with `why` set, when encoding fails.
std::string encodePng(SDL_Surface* surface, std::string& why);

}  // namespace sky::sdl
