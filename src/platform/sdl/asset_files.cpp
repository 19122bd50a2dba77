/*
 * Checks asset files against the asset list and loads sprite strips, turning each problem found
 * into an AssetError. Both the check of all files and loadStrip go through checkPicture, so a
 * strip meets the same rules in either. Each check runs from the general to the particular: the
 * file exists and has a first byte, its header can be read, then its contents fit.
 */
#include "asset_files.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/asset_paths.h"
#include "engine/file_headers.h"
#include "engine/message_text.h"
#include "png_decoder.h"

namespace sky::sdl {

namespace {

[[noreturn]] void fail(const std::string& path, const std::string& what) {
  throw sky::AssetError(sky::echoed(path) + ": " + what);
}

std::string size(std::uint64_t w, std::uint64_t h) { return std::to_string(w) + "x" + std::to_string(h); }

// A failed size query gives 0 instead of throwing, so the header readers get the same value as for
// an empty file.
std::uint64_t fileBytes(const std::string& path) {
  std::error_code ec;
  std::uint64_t bytes = std::filesystem::file_size(path, ec);
  return ec ? 0 : bytes;
}

// A strip must be frames * width by height px; the product is taken in 64 bits.
void checkStripSize(const std::string& path, const sky::SpriteInfo& info, std::uint64_t w, std::uint64_t h) {
  // For example, 4 frames of 64x48 need a strip of 256x48; both sides must match exactly.
  const std::uint64_t wantW = std::uint64_t(info.frames) * std::uint64_t(info.width);
  const std::uint64_t wantH = std::uint64_t(info.height);
  if (w == wantW && h == wantH) return;
  throw sky::AssetError(sky::echoed(path) + " is " + size(w, h) + " px, expected " + size(wantW, wantH) + " (" +
                        std::to_string(info.frames) + " frames of " + size(info.width, info.height) + ")");
}

void checkPicture(const sky::SpriteInfo& info, const std::string& dir) {
  const std::string path = sky::spritePath(dir, info.name);
  checkReadable(path, "sprite");
  std::ifstream in(path, std::ios::binary);
  sky::PngRead png = sky::readPngHeader(in, fileBytes(path));
  if (!png.header) fail(path, "unreadable image (" + png.problem + ")");
  // The size is compared before the remaining problem is reported, so a picture with a readable
  // header and both faults is reported by its size.
  checkStripSize(path, info, png.header->width, png.header->height);
  if (!png.problem.empty()) fail(path, "unreadable image (" + png.problem + ")");
}

void checkSound(const std::string& path) {
  checkReadable(path, "sound");
  std::ifstream in(path, std::ios::binary);
  sky::WaveRead wave = sky::readWaveHeader(in, fileBytes(path));
  if (!wave.header) fail(path, "unreadable sound (" + wave.problem + ")");
  // A header can be valid and still announce no data, so this needs its own test.
  if (wave.header->dataBytes == 0) fail(path, "sound holds no samples");
}

}  // namespace

void checkReadable(const std::string& path, const std::string& what) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) fail(path, "missing " + what + " file");
  std::ifstream in(path, std::ios::binary);
  // Opening an empty file succeeds; peeking at the first byte is what finds it out.
  if (!in || in.peek() == std::ifstream::traits_type::eof()) fail(path, "unreadable or empty " + what + " file");
}

SDL_Surface* loadStrip(const sky::SpriteInfo& info, const std::string& dir) {
  const std::string path = sky::spritePath(dir, info.name);
  checkPicture(info, dir);  // never decode a picture of the wrong size
  const DecodedPng png = decodePngFile(path);
  SDL_Surface* strip = png.surface;
  if (!strip) fail(path, "unreadable image (" + png.problem + ")");
  try {
    // The first check saw only the header, so the decoded surface is measured too.
    checkStripSize(path, info, strip->w, strip->h);
  } catch (...) {
    // The surface is a raw pointer still owned here, and would leak if the error left without
    // freeing it.
    SDL_FreeSurface(strip);
    throw;
  }
  return strip;
}

void checkAssetFiles(const sky::Assets& assets, const std::string& dir) {
  // The first bad file throws and ends the whole check, so later files are not looked at.
  for (sky::SpriteId id = 0; id < assets.spriteCount(); ++id) checkPicture(assets.spriteInfo(id), dir);
  for (sky::SoundId id = 0; id < assets.soundCount(); ++id) checkSound(sky::soundPath(dir, assets.soundInfo(id).name));
  for (sky::FontId id = 0; id < assets.fontCount(); ++id)
    checkReadable(sky::fontPath(dir, assets.fontInfo(id).name), "font");
}

}  // namespace sky::sdl
