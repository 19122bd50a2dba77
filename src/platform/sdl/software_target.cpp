/*
 * Builds a drawing stack in memory from the bottom up: a 32-bit surface, a software renderer that
 * writes into it, and a canvas on that renderer. What the canvas draws can then be read back pixel
 * by pixel or written out as a PNG.
 */
#include "software_target.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>

#include "png_file.h"

namespace sky::sdl {

namespace {
constexpr int kBitsPerPixel = 32;
}

// IMG_Quit is left to the window: software targets may overlap in time, and
// SDL_ttf counts its users itself.
SoftwareTarget::Libraries::Libraries() {
  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

// Runs after the canvas, renderer and surface are gone, because libraries_ is declared first.
SoftwareTarget::Libraries::~Libraries() { TTF_Quit(); }

SoftwareTarget::SoftwareTarget(int width, int height, const sky::Assets& assets,
                               const std::string& assetDir)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, kBitsPerPixel,
                                              SDL_PIXELFORMAT_ARGB8888)) {
  if (!surface_) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_)
    throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
  canvas_ = std::make_unique<SdlCanvas>(renderer_.get(), assets, assetDir);
}

std::uint32_t SoftwareTarget::pixel(int x, int y) const {
  const SDL_Surface& s = *surface_;
  if (x < 0 || y < 0 || x >= s.w || y >= s.h) return 0;
  // The pitch counts bytes and may exceed 4 * width, so the row is found in bytes before it is
  // read as 32-bit pixels.
  const auto* row = static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

bool SoftwareTarget::savePng(const std::string& path) const {
  return writePngFile(surface_.get(), path).empty();
}

}  // namespace sky::sdl
