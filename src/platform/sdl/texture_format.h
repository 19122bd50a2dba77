#pragma once
// The pixel format textures are made in: the renderer's own preferred format
// when it carries alpha, otherwise ARGB8888.
#include <SDL.h>

namespace sky::sdl {

Uint32 preferredTextureFormat(SDL_Renderer* renderer);

}  // namespace sky::sdl
