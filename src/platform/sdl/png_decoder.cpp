#include "png_decoder.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

namespace sky::sdl {

namespace {

constexpr std::size_t kProblemBytes = 256;
constexpr int kBitsPerPixel = 32;
constexpr png_uint_32 kOpaque = 0xFF;

// What a decoding leaves behind when libpng jumps out of it. It lives on the
// heap, so nothing that changes between setjmp and longjmp is a local.
struct Decoding {
  char problem[kProblemBytes] = "";
  SDL_Surface* surface = nullptr;
};

[[noreturn]] void stop(png_structp png, png_const_charp message) {
  auto* d = static_cast<Decoding*>(png_get_error_ptr(png));
  std::snprintf(d->problem, sizeof d->problem, "%s", message);
  png_longjmp(png, 1);
}

void dropWarning(png_structp, png_const_charp) {}

// Every pixel format becomes 8-bit RGBA, as the strips are used.
void askForRgba(png_structp png) {
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, kOpaque, PNG_FILLER_AFTER);
}

// Leaves the picture in d.surface; a fault jumps out through stop().
void readPicture(png_structp png, png_infop info, Decoding& d) {
  png_read_info(png, info);
  askForRgba(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const int w = static_cast<int>(png_get_image_width(png, info));
  const int h = static_cast<int>(png_get_image_height(png, info));
  d.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, kBitsPerPixel, SDL_PIXELFORMAT_RGBA32);
  if (!d.surface) png_error(png, "no memory for the picture");
  auto* pixels = static_cast<png_bytep>(d.surface->pixels);
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < h; ++y) png_read_row(png, pixels + static_cast<std::size_t>(y) * d.surface->pitch, nullptr);
  png_read_end(png, nullptr);
}

// Runs readPicture with libpng's jump target set; false when it jumped.
bool decode(png_structp png, png_infop info, std::FILE* file, Decoding& d) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_init_io(png, file);
  readPicture(png, info, d);
  return true;
}

}  // namespace

DecodedPng decodePngFile(const std::string& path) {
  DecodedPng out;
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    out.problem = errno != 0 ? std::strerror(errno) : "cannot open the file";
    return out;
  }
  auto d = std::make_unique<Decoding>();
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, d.get(), stop, dropWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool decoded = info && decode(png, info, file, *d);
  png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
  std::fclose(file);
  if (decoded) {
    out.surface = d->surface;
  } else {
    SDL_FreeSurface(d->surface);
    out.problem = d->problem[0] != '\0' ? d->problem : "no memory to decode the picture";
  }
  return out;
}

}  // namespace sky::sdl
