#include "sprite_textures.h"

#include "asset_files.h"
#include "engine/asset_paths.h"
#include "texture_format.h"

namespace sky::sdl {

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const sky::Assets& assets,
                               const std::string& assetDir)
    : renderer_(renderer), assets_(assets), dir_(assetDir), format_(preferredTextureFormat(renderer)) {
  reload();
}

SDL_Texture* SpriteTextures::texture(sky::SpriteId id, int frame) const {
  if (id < 0 || id >= static_cast<int>(sprites_.size())) return nullptr;
  const Frames& frames = sprites_[id];
  if (frame < 0 || frame >= static_cast<int>(frames.size())) return nullptr;
  return frames[frame].get();
}

void SpriteTextures::reload() {
  std::vector<Frames> fresh;
  fresh.reserve(assets_.spriteCount());
  for (int id = 0; id < assets_.spriteCount(); ++id) fresh.push_back(load(assets_.spriteInfo(id)));
  sprites_ = std::move(fresh);
}

SpriteTextures::Frames SpriteTextures::load(const sky::SpriteInfo& info) const {
  std::string path = sky::spritePath(dir_, info.name);
  SurfaceHandle loaded(loadStrip(info, dir_));
  SurfaceHandle native(SDL_ConvertSurfaceFormat(loaded.get(), format_, 0));
  if (!native) throw sky::AssetError("cannot convert sprite strip " + path + ": " + SDL_GetError());
  Frames frames;
  for (int f = 0; f < info.frames; ++f) {
    frames.push_back(frameTexture(native.get(), info, f));
    if (!frames.back())
      throw sky::AssetError("cannot make a texture of " + path + ": " + SDL_GetError());
  }
  return frames;
}

TextureHandle SpriteTextures::frameTexture(SDL_Surface* strip, const sky::SpriteInfo& info,
                                           int frame) const {
  SurfaceHandle cut(SDL_CreateRGBSurfaceWithFormat(0, info.width, info.height,
                                                   SDL_BITSPERPIXEL(format_), format_));
  if (!cut) return nullptr;
  SDL_Rect src{frame * info.width, 0, info.width, info.height};
  SDL_SetSurfaceBlendMode(strip, SDL_BLENDMODE_NONE);  // copy alpha as it is
  SDL_BlitSurface(strip, &src, cut.get(), nullptr);
  TextureHandle tex(SDL_CreateTextureFromSurface(renderer_, cut.get()));
  if (tex) SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  return tex;
}

}  // namespace sky::sdl
