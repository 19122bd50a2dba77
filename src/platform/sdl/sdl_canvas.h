#pragma once
// The canvas of the SDL platform. Every frame is drawn into a render-target
// texture the size of the HUD layer; endFrame fits that picture into the
// window with black bars and presents it. Works over a window's renderer and
// over a software renderer drawing into an SDL_Surface. Pictures are cut to
// the part the target shows before they are scaled (see visible_part.h); on
// the software renderer the canvas scales the costly ones itself (see
// scaled_copy.h).
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/canvas.h"
#include "scaled_copy.h"
#include "sdl_handles.h"
#include "sprite_textures.h"
#include "surface_pool.h"
#include "text_cache.h"
#include "visible_part.h"

namespace sky::sdl {

class SdlCanvas : public sky::Canvas {
 public:
  // Opens every font of the assets; sprites are loaded by need (see
  // SpriteTextures). Throws sky::AssetError naming the file for a missing or
  // unreadable font, and later for a sprite file that cannot be loaded.
  SdlCanvas(SDL_Renderer* renderer, const sky::Assets& assets, const std::string& assetDir);

  void beginFrame(int hudWidth, int hudHeight, sky::Color backdrop) override;
  void endFrame() override;
  void setTransform(const sky::Transform& t) override;
  void setClip(int x, int y, int w, int h) override;
  void clearClip() override;
  void beginRoom(const std::vector<sky::SpriteId>& shown) override;

  void sprite(const sky::SpriteDraw& d) override;
  void rect(double x1, double y1, double x2, double y2, sky::Color c, double alpha,
            bool outline) override;
  // Each "#"-separated line is aligned on x by h; the block of lines is
  // aligned on y by v.
  void text(double x, double y, const std::string& text, sky::FontId font, sky::Color c,
            double alpha, sky::HAlign h, sky::VAlign v) override;
  void point(double x, double y, double size, sky::Color c, double alpha) override;
  void disc(double x, double y, double radius, sky::Color c, double alpha) override;

  int createSurface(int w, int h) override;
  bool surfaceExists(int id) const override;
  void setTarget(int id) override;
  void clearSurface(int id, sky::Color c, double alpha) override;
  void drawSurface(int id, double x, double y, double alpha) override;
  void freeSurface(int id) override;
  bool drawsAlike(const sky::SpriteDraw& a, const sky::SpriteDraw& b) const override;
  // Software rendering only: a device would have to finish drawing first.
  bool readTargetPixels(const sky::PixelRect& r, std::vector<std::uint32_t>& out) override;

  // Renderer events: a targets reset drops every surface; a device reset
  // also reloads the sprites and forgets the rendered text.
  void handleRenderEvent(const SDL_Event& e);
  // The last frame (hudWidth x hudHeight) as ARGB8888 pixels, row by row;
  // empty before the first frame.
  std::vector<std::uint32_t> readPixels();
  bool savePng(const std::string& path);
  int frameWidth() const { return frameW_; }
  SpriteTextures& sprites() { return sprites_; }
  int frameHeight() const { return frameH_; }

 private:
  struct Point {
    double x, y;
  };
  // Where a sprite draw puts its picture on the target.
  struct Placed {
    double sx = 0, sy = 0;  // its scale there; negative: mirrored
    double ox = 0, oy = 0;  // its origin within the scaled picture
    Point at{0, 0};         // its origin on the target
    SDL_FRect whole{0, 0, 0, 0};
  };
  Placed placed(const sky::SpriteInfo& info, const sky::SpriteDraw& d) const;
  bool drawingToScreen() const { return target_ < 0; }
  Point toTarget(double x, double y) const;
  double scaleX() const { return drawingToScreen() ? transform_.scaleX : 1.0; }
  double scaleY() const { return drawingToScreen() ? transform_.scaleY : 1.0; }
  // The part of the current target that drawing can change (the clip on the screen).
  SDL_Rect visibleRect() const;
  void ensureFrameTexture(int w, int h);
  // The frame's backdrop colour, put down before the first drawing that needs it.
  void settleClear();
  void settleClearUnder(const PicturePart& part, SDL_BlendMode blend);
  void applyTarget();
  void setDrawColor(sky::Color c, double alpha);
  void copyTexture(SDL_Texture* t, const SDL_FRect& dst, sky::Color c, double alpha);
  void setModulation(SDL_Texture* t, sky::Color c, Uint8 alpha, SDL_BlendMode blend);
  bool magnifies(const PicturePart& part) const;
  // Scales a part itself where SDL's software renderer would be slow (see
  // scaled_copy.h); false: left to the renderer.
  bool blendsInSight(const FrameTile& tile, Mirror mirror, const PicturePart& part, const SDL_Rect& visible,
                     sky::Color c, Uint8 alpha);
  bool drawScaledByCanvas(const FrameTile& tile, Mirror mirror, const PicturePart& part, const SDL_Rect& visible,
                          sky::Color c, Uint8 alpha, SDL_BlendMode blend);
  // The whole of the current target.
  SDL_Rect targetRect() const;
  void drawLine(const LineTexture& line, double x, double y, sky::HAlign h, double alpha);

  SDL_Renderer* renderer_;
  const sky::Assets& assets_;
  Uint32 format_;
  bool software_;  // SDL's software renderer: see sprite()
  SpriteTextures sprites_;
  TextCache texts_;
  SurfacePool surfaces_;
  TextureHandle frame_;
  ScaledCopy scaled_;
  int frameW_ = 0, frameH_ = 0;
  int target_ = -1;
  sky::Transform transform_;
  std::optional<SDL_Rect> clip_;
  std::optional<sky::Color> pendingClear_;
};

}  // namespace sky::sdl
