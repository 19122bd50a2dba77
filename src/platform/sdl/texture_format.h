#pragma once
// The pixel format textures are made in: the renderer's own preferred format
// when it carries alpha, otherwise ARGB8888. And which kind of renderer it is.
#include <SDL.h>

namespace sky::sdl {

Uint32 preferredTextureFormat(SDL_Renderer* renderer);

// SDL's own software renderer (it scales, mirrors and blends on the CPU).
bool isSoftwareRenderer(SDL_Renderer* renderer);

}  // namespace sky::sdl
