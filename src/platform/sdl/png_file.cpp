/*
 * Encodes a surface through SDL_image into a string in memory, then writes that string to disk
 * with stdio. The encoder sees a custom SDL_RWops whose callbacks append to the string.
 * writePngFile() opens its file only after encodePng() has succeeded, so a failed encoding leaves
 * an existing file as it was.
 */
#include "png_file.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace sky::sdl {

namespace {

using Bytes = std::string;

Bytes& bytesOf(SDL_RWops* rw) { return *static_cast<Bytes*>(rw->hidden.unknown.data1); }

size_t appendBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  bytesOf(rw).append(static_cast<const char*>(data), size * count);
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
Bytes pngBytes(SDL_Surface* surface) {
  Bytes bytes;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return bytes;
  rw->type = SDL_RWOPS_UNKNOWN;
  // The stream borrows the local string, so it must be closed before this function returns.
  rw->hidden.unknown.data1 = &bytes;
  rw->size = sizeOf;
  rw->seek = tell;
  rw->read = readNothing;
  rw->write = appendBytes;
  rw->close = closeStream;
  // The 1 makes SDL_image close the stream, which frees rw through closeStream(). Bytes of a
  // partial encoding are cleared because callers take empty to mean failure.
  if (IMG_SavePNG_RW(surface, rw, 1) != 0) bytes.clear();
  return bytes;
}

std::string systemReason() { return errno != 0 ? std::strerror(errno) : "unknown reason"; }

}  // namespace

std::string encodePng(SDL_Surface* surface, std::string& why) {
  Bytes png = pngBytes(surface);
  if (png.empty()) why = std::string("cannot encode the picture (") + SDL_GetError() + ")";
  return png;
}

std::string writePngFile(SDL_Surface* surface, const std::string& path) {
  std::string why;
  const Bytes png = encodePng(surface, why);
  if (png.empty()) return why;
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return systemReason();
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
  // The reason is taken before fclose(), which may change errno; the file is closed even after a
  // failed write.
  why = written ? "" : systemReason();
  const bool closed = std::fclose(file) == 0;
  if (!written) return why;
  return closed ? "" : systemReason();
}

}  // namespace sky::sdl
