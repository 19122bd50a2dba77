#include "png_file.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace sky::sdl {

namespace {

using Bytes = std::vector<unsigned char>;

Bytes& bytesOf(SDL_RWops* rw) { return *static_cast<Bytes*>(rw->hidden.unknown.data1); }

size_t appendBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  const auto* from = static_cast<const unsigned char*>(data);
  bytesOf(rw).insert(bytesOf(rw).end(), from, from + size * count);
  return count;
}

Sint64 sizeOf(SDL_RWops* rw) { return static_cast<Sint64>(bytesOf(rw).size()); }

// Only "where am I" is asked of a stream being written from start to end.
Sint64 tell(SDL_RWops* rw, Sint64 offset, int whence) {
  return offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? sizeOf(rw) : -1;
}

size_t readNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }

int closeStream(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

// The PNG bytes of `surface`; empty when encoding fails.
Bytes encodePng(SDL_Surface* surface) {
  Bytes bytes;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return bytes;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  rw->size = sizeOf;
  rw->seek = tell;
  rw->read = readNothing;
  rw->write = appendBytes;
  rw->close = closeStream;
  if (IMG_SavePNG_RW(surface, rw, 1) != 0) bytes.clear();
  return bytes;
}

std::string systemReason() { return errno != 0 ? std::strerror(errno) : "unknown reason"; }

}  // namespace

std::string writePngFile(SDL_Surface* surface, const std::string& path) {
  const Bytes png = encodePng(surface);
  if (png.empty()) return std::string("cannot encode the picture (") + SDL_GetError() + ")";
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return systemReason();
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
  const std::string why = written ? "" : systemReason();
  const bool closed = std::fclose(file) == 0;
  if (!written) return why;
  return closed ? "" : systemReason();
}

}  // namespace sky::sdl
