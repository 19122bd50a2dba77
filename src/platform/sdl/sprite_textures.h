#pragma once
// The pixels of every sprite, loaded from the asset folder when the canvas is
// made. Each strip is cut into one texture per frame, so smooth scaling never
// samples the neighbouring frame's edge.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/assets.h"
#include "sdl_handles.h"

namespace sky::sdl {

class SpriteTextures {
 public:
  // Throws sky::AssetError naming the file for a missing, unreadable or
  // wrongly sized strip.
  SpriteTextures(SDL_Renderer* renderer, const sky::Assets& assets, const std::string& assetDir);

  // nullptr for an id or frame that has no texture.
  SDL_Texture* texture(sky::SpriteId id, int frame) const;
  // Loads every strip again (after the renderer lost its textures).
  void reload();

 private:
  using Frames = std::vector<TextureHandle>;
  Frames load(const sky::SpriteInfo& info) const;
  TextureHandle frameTexture(SDL_Surface* strip, const sky::SpriteInfo& info, int frame) const;

  SDL_Renderer* renderer_;
  const sky::Assets& assets_;
  std::string dir_;
  Uint32 format_;
  std::vector<Frames> sprites_;
};

}  // namespace sky::sdl
