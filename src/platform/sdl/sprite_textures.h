#pragma once
// The pixels of the sprites, loaded by need. A sprite's strip is decoded and
// uploaded the first time one of its frames is drawn, or when a room that
// shows it begins; it is released again once a room has begun and drawn its
// first frame without it. So the menus hold the menus' art and a fight its
// stage's, and no list of sprites per room is kept anywhere.
//
// Each frame is its own texture (smooth scaling never samples the
// neighbouring frame's edge), cut into tiles when the renderer limits the
// size of a texture. On SDL's software renderer pictures are scaled by the
// nearest pixel, as its blending path always did, and the textures can be
// locked so the canvas reads their pixels (see scaled_copy.h).
#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "sdl_handles.h"

namespace sky::sdl {

// One texture of a frame and the part of the frame it holds.
struct FrameTile {
  TextureHandle texture;
  SDL_Rect area;  // in frame pixels
  // The smallest rectangle (in tile pixels) that holds every pixel with
  // some alpha; empty when the whole tile is clear.
  SDL_Rect content{0, 0, 0, 0};
  // Mirrored copies, made when first asked for (index: the SDL flip - 1).
  mutable TextureHandle mirrored[3];
};

struct FramePicture {
  std::vector<FrameTile> tiles;
  bool opaque = false;  // every pixel of the frame has full alpha
};

class SpriteTextures {
 public:
  SpriteTextures(SDL_Renderer* renderer, const sky::Assets& assets, const std::string& assetDir);

  // The frame, its strip loaded on first use; nullptr for an id or frame
  // that has none. Throws sky::AssetError naming the file for a missing,
  // unreadable or wrongly sized strip.
  const FramePicture* frame(sky::SpriteId id, int frame);

  // A room begins: the sprites it is known to show are loaded now. The
  // pictures it does not draw by the end of its first frame are released.
  void beginRoom(const std::vector<sky::SpriteId>& shown);
  // The end of a drawn frame.
  void endFrame();
  // Forgets every texture (after the renderer lost them); each is loaded
  // again when it is next drawn.
  void reload();

  // The tile's picture mirrored by `flip`, made on first use: SDL's software
  // renderer mirrors a picture slowly on every draw, a copy costs nothing.
  // nullptr when it cannot be made.
  SDL_Texture* mirrored(const FrameTile& tile, SDL_RendererFlip flip);

  bool loaded(sky::SpriteId id) const;
  int loadedCount() const;
  // Pixel bytes of the loaded strips (mirrored copies aside).
  std::size_t loadedBytes() const;
  // The largest texture side the renderer takes (0: no limit).
  int maxTextureSide() const { return maxSide_; }
  // For tests: pretend the renderer takes no texture side above `side`.
  void limitTextureSide(int side);

 private:
  struct Loaded {
    std::vector<FramePicture> frames;
    std::size_t bytes = 0;
    long lastRoom = 0;  // the last room that showed it
  };
  Loaded& load(sky::SpriteId id);
  Loaded upload(const sky::SpriteInfo& info, SDL_Surface* strip) const;
  FrameTile uploadTile(SDL_Surface* strip, SDL_Rect area, bool& opaque) const;
  TextureHandle mirroredPixels(const FrameTile& tile, SDL_RendererFlip flip) const;
  TextureHandle mirroredByRenderer(const FrameTile& tile, SDL_RendererFlip flip) const;
  void release(sky::SpriteId id);

  SDL_Renderer* renderer_;
  const sky::Assets& assets_;
  std::string dir_;
  Uint32 format_;
  bool software_;
  int maxSide_ = 0;
  std::vector<Loaded> sprites_;  // by id; no frames when not loaded
  long room_ = 0;
  bool sweepDue_ = false;
};

}  // namespace sky::sdl
