/*
 * Asks SDL about the renderer on every call and keeps nothing; a failed query yields ARGB8888 or
 * false.
 */
#include "texture_format.h"

#include <string>

namespace sky::sdl {

Uint32 preferredTextureFormat(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return SDL_PIXELFORMAT_ARGB8888;
  for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
    Uint32 f = info.texture_formats[i];
    // The first listed format with alpha wins, so opaque ones ahead of it are passed over.
    if (SDL_ISPIXELFORMAT_ALPHA(f) && !SDL_ISPIXELFORMAT_FOURCC(f)) return f;
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

bool isSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name) == "software";
}

}  // namespace sky::sdl
