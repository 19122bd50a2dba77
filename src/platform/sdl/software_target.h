#pragma once
// Drawing without a display, for screenshots and tests: an ARGB8888 surface
// with a software renderer over it and a canvas on that renderer. It needs no
// video driver; SDL_image and SDL_ttf are started for as long as it lives.
#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/assets.h"
#include "sdl_canvas.h"
#include "sdl_handles.h"

namespace sky::sdl {

class SoftwareTarget {
 public:
  // Throws std::runtime_error when the surface or renderer cannot be made,
  // sky::AssetError for a bad asset file.
  SoftwareTarget(int width, int height, const sky::Assets& assets, const std::string& assetDir);
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;

  SdlCanvas& canvas() { return *canvas_; }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  // The picture endFrame left: the last frame fitted into the surface.
  SDL_Surface* surface() const { return surface_.get(); }
  // The surface's pixel at (x, y) as ARGB8888; 0 outside.
  std::uint32_t pixel(int x, int y) const;
  bool savePng(const std::string& path) const;

 private:
  struct Libraries {
    Libraries();
    ~Libraries();
  };

  Libraries libraries_;
  SurfaceHandle surface_;
  RendererHandle renderer_;
  std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace sky::sdl
