/*
 * Keeps each render target in a vector slot whose index is its id; freeing empties the slot but
 * leaves it in place, so later ids keep counting up.
 */
#include "surface_pool.h"

#include "engine/canvas.h"

namespace sky::sdl {

namespace {

bool validSide(int side) { return side >= 1 && side <= sky::kMaxSurfaceSide; }

}  // namespace

int SurfacePool::create(int w, int h) {
  if (!validSide(w) || !validSide(h)) return -1;
  TextureHandle t(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!t) {
    // The refusal is reported by -1 alone, without leaving SDL's error text behind for a later
    // SDL_GetError.
    SDL_ClearError();
    return -1;
  }
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  surfaces_.push_back(std::move(t));
  return static_cast<int>(surfaces_.size()) - 1;
}

SDL_Texture* SurfacePool::get(int id) const {
  if (id < 0 || id >= static_cast<int>(surfaces_.size())) return nullptr;
  return surfaces_[id].get();
}

void SurfacePool::free(int id) {
  if (exists(id)) surfaces_[id].reset();
}

void SurfacePool::dropAll() {
  for (auto& s : surfaces_) s.reset();
}

}  // namespace sky::sdl
