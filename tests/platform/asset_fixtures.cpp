/*
 * Makes throwaway asset folders for tests and can spoil a PNG inside them. An AssetFolder creates
 * its own directory under the system's temporary one, its write methods put small generated
 * pictures, silent sounds and a copied font into the matching subfolders, and its destructor
 * deletes the lot. breakImageData works on a finished PNG: it damages the compressed pixels but
 * keeps the chunk layout and checksum valid, so that decompression is what fails.
 */
#include "asset_fixtures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace skytest {

namespace fs = std::filesystem;

namespace {

constexpr int kStripFrame = 4;
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The process id keeps parallel test programs apart, the counter the folders within one.
std::string freshFolderName() {
  static std::atomic<int> counter{0};
  return "skyduel_sdl_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
}

// Lowest byte first, as WAV needs: 22050 is 0x5622 and goes out as 22 56 00 00.
void putLE(std::ofstream& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (unsigned char b : bytes) {
    crc ^= b;
    // The subtraction gives all ones when the low bit is set and zero otherwise, so the polynomial
    // is applied only then.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

std::uint32_t readBE(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

void putBE(std::string& s, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * (3 - i))) & 0xFF);
}

constexpr std::size_t kPngSignatureBytes = 8;
constexpr std::size_t kZlibHeaderBytes = 2;
// A stored deflate block whose length and its complement disagree.
constexpr char kBadStoredBlock[] = {0x01, 0x05, 0x00, 0x05, 0x00};

}  // namespace

void breakImageData(const std::string& path) {
  std::string png;
  {
    std::ifstream in(path, std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), {});
  }
  for (std::size_t at = kPngSignatureBytes; at + 8 <= png.size();) {
    const std::uint32_t length = readBE(png, at);
    // The chunk must hold the two header bytes and the five replaced ones, at least 7.
    if (png.compare(at + 4, 4, "IDAT") == 0 && length >= kZlibHeaderBytes + sizeof kBadStoredBlock) {
      // Same size in and out, so the length field and later chunks stay right. The complement of
      // length 5 would be FFFA, not 5.
      png.replace(at + 8 + kZlibHeaderBytes, sizeof kBadStoredBlock, kBadStoredBlock, sizeof kBadStoredBlock);
      // The checksum covers type and data, so it is computed after the change.
      putBE(png, at + 8 + length, crc32(png.substr(at + 4, 4 + length)));
      std::ofstream(path, std::ios::binary | std::ios::trunc) << png;
      return;
    }
    // Length, type and checksum take 12 bytes besides the data.
    at += 12 + length;
  }
  throw std::runtime_error(path + ": no image data to break");
}

AssetFolder::AssetFolder() : dir_((fs::temp_directory_path() / freshFolderName()).string()) {
  for (const char* sub : {"sprites", "sounds", "fonts"}) fs::create_directories(fs::path(dir_) / sub);
}

AssetFolder::~AssetFolder() {
  // The error code form keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

void AssetFolder::writePng(const std::string& name, int width, int height,
                           const std::function<std::uint32_t(int, int)>& colorAt) const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) throw std::runtime_error(SDL_GetError());
  for (int y = 0; y < height; ++y) {
    // Rows are found by pitch, in bytes, since a row may be padded.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < width; ++x) row[x] = colorAt(x, y);
  }
  std::string file = dir_ + "/sprites/" + name + ".png";
  int rc = IMG_SavePNG(s, file.c_str());
  // Freed before the result is checked, so the throw leaks nothing.
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error("cannot write " + file);
}

void AssetFolder::writeTestStrip(const std::string& name) const {
  writePng(name, 2 * kStripFrame, kStripFrame, [](int x, int) {
    static constexpr std::uint32_t kColumns[] = {kArgbRed, kArgbGreen, kArgbBlue, kArgbWhite};
    return x < kStripFrame ? kColumns[x] : kArgbYellow;
  });
}

void AssetFolder::writeWav(const std::string& name, double seconds) const {
  constexpr std::uint32_t kRate = 22050, kBytesPerSample = 2;
  auto samples = static_cast<std::uint32_t>(seconds * kRate);
  std::uint32_t dataBytes = samples * kBytesPerSample;
  std::ofstream out(dir_ + "/sounds/" + name + ".wav", std::ios::binary);
  out.write("RIFF", 4);
  // 36 header bytes follow this field before the samples.
  putLE(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  putLE(out, 16, 4);  // format block size
  putLE(out, 1, 2);   // PCM
  putLE(out, 1, 2);   // mono
  putLE(out, kRate, 4);
  putLE(out, kRate * kBytesPerSample, 4);
  putLE(out, kBytesPerSample, 2);
  putLE(out, 16, 2);  // bits per sample
  out.write("data", 4);
  putLE(out, dataBytes, 4);
  for (std::uint32_t i = 0; i < dataBytes; ++i) out.put(0);
}

// Returns false instead of throwing when the font cannot be copied.
bool AssetFolder::copySystemFont(const std::string& name) const {
  std::error_code ec;
  fs::copy_file(kSystemFont, fs::path(dir_) / "fonts" / (name + ".ttf"), ec);
  return !ec;
}

}  // namespace skytest
