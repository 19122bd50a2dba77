#pragma once
// Off-screen drawing surfaces: render-target textures under small integer
// ids. Ids are never reused, so a stale id simply names no surface.
#include <SDL.h>

#include <vector>

#include "sdl_handles.h"

namespace sky::sdl {

class SurfacePool {
 public:
  SurfacePool(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}

  // -1 when a side is below 1 or above sky::kMaxSurfaceSide, or the renderer refuses.
  int create(int w, int h);
  bool exists(int id) const { return get(id) != nullptr; }
  SDL_Texture* get(int id) const;
  void free(int id);
  // Forgets every surface (their pixels are gone after a renderer reset).
  void dropAll();

 private:
  SDL_Renderer* renderer_;
  Uint32 format_;
  std::vector<TextureHandle> surfaces_;
};

}  // namespace sky::sdl
