#include "asset_files.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/asset_paths.h"

namespace sky::sdl {

namespace {

[[noreturn]] void fail(const std::string& path, const std::string& what) { throw sky::AssetError(path + ": " + what); }

std::string sdlReason() {
  std::string why = SDL_GetError();
  return why.empty() ? "unknown reason" : why;
}

std::string size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

void startImageDecoding() {
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) throw sky::AssetError("PNG decoding unavailable: " + sdlReason());
}

void checkSound(const std::string& path) {
  checkReadable(path, "sound");
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &length)) fail(path, "unreadable sound (" + sdlReason() + ")");
  SDL_FreeWAV(buffer);
  if (length == 0) fail(path, "sound holds no samples");
}

}  // namespace

void checkReadable(const std::string& path, const std::string& what) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) fail(path, "missing " + what + " file");
  std::ifstream in(path, std::ios::binary);
  if (!in || in.peek() == std::ifstream::traits_type::eof()) fail(path, "unreadable or empty " + what + " file");
}

SDL_Surface* loadStrip(const sky::SpriteInfo& info, const std::string& dir) {
  const std::string path = sky::spritePath(dir, info.name);
  checkReadable(path, "sprite");
  startImageDecoding();
  SDL_Surface* strip = IMG_Load(path.c_str());
  if (!strip) fail(path, "unreadable image (" + sdlReason() + ")");
  // In 64 bits: frames x width of a SpriteInfo made by hand may pass an int.
  const long long wantW = static_cast<long long>(info.frames) * info.width, wantH = info.height;
  if (strip->w != wantW || strip->h != wantH) {
    std::string got = size(strip->w, strip->h);
    SDL_FreeSurface(strip);
    throw sky::AssetError(path + " is " + got + " px, expected " + std::to_string(wantW) + "x" +
                          std::to_string(wantH) + " (" +
                          std::to_string(info.frames) + " frames of " + size(info.width, info.height) + ")");
  }
  return strip;
}

void checkAssetFiles(const sky::Assets& assets, const std::string& dir) {
  for (sky::SpriteId id = 0; id < assets.spriteCount(); ++id)
    SDL_FreeSurface(loadStrip(assets.spriteInfo(id), dir));
  for (sky::SoundId id = 0; id < assets.soundCount(); ++id) checkSound(sky::soundPath(dir, assets.soundInfo(id).name));
  for (sky::FontId id = 0; id < assets.fontCount(); ++id)
    checkReadable(sky::fontPath(dir, assets.fontInfo(id).name), "font");
}

}  // namespace sky::sdl
