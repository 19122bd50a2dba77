#pragma once
// Decoding a PNG file into a surface with libpng, its messages caught: a
// broken picture gives the reason as text for the game's one error line, and
// libpng never prints a line of its own (warnings are dropped: the picture
// decoded).
#include <SDL.h>

#include <string>

namespace sky::sdl {

struct DecodedPng {
  SDL_Surface* surface = nullptr;  // RGBA32, owned by the caller; null on failure
  std::string problem;             // why there is no surface
};

DecodedPng decodePngFile(const std::string& path);

}  // namespace sky::sdl
