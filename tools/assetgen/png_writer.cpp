/*
 * Encodes an image as a PNG file: the signature, then a header chunk, one data chunk and an end
 * chunk. Pixels pass through filteredRows and deflate, and chunk frames each part with its length
 * and checksum. The target is truncated on opening, so a failure midway leaves a partial file
 * behind.
 */
#include "png_writer.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr int kLargeImagePixels = 1 << 20;  // past this, trade size for speed

// Most significant byte first, as PNG requires: 258 is written as 0, 0, 1, 2.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void chunk(std::ofstream& file, const char* type, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> bytes;
  put32(bytes, static_cast<uint32_t>(data.size()));
  bytes.insert(bytes.end(), type, type + 4);
  bytes.insert(bytes.end(), data.begin(), data.end());
  // The checksum covers the type and the data but not the four length bytes, hence the offset.
  uLong crc = crc32(0L, bytes.data() + 4, static_cast<uInt>(bytes.size() - 4));
  put32(bytes, static_cast<uint32_t>(crc));
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each row gets the "up" filter, which suits the gradients drawn here.
std::vector<uint8_t> filteredRows(const Image& image) {
  std::vector<uint8_t> rgba = image.rgba8();
  const size_t stride = static_cast<size_t>(image.width()) * 4;
  std::vector<uint8_t> raw;
  raw.reserve((stride + 1) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    raw.push_back(2);
    const uint8_t* row = rgba.data() + y * stride;
    // The difference wraps modulo 256: 10 below 20 is stored as 246, and a decoder adds it back.
    // The top row has nothing above it and subtracts 0.
    for (size_t i = 0; i < stride; ++i) raw.push_back(static_cast<uint8_t>(row[i] - (y ? row[i - stride] : 0)));
  }
  return raw;
}

std::vector<uint8_t> deflate(const std::vector<uint8_t>& raw, int level) {
  // compressBound gives the worst-case size; compress2 replaces it with the real length, to which
  // the buffer is then cut.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> out(size);
  if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), level) != Z_OK)
    throw std::runtime_error("compression failed");
  out.resize(size);
  return out;
}

}  // namespace

void writePng(const std::string& path, const Image& image) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw std::runtime_error(path + ": cannot be written");
  static const uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  file.write(reinterpret_cast<const char*>(kSignature), 8);
  std::vector<uint8_t> header;
  put32(header, static_cast<uint32_t>(image.width()));
  put32(header, static_cast<uint32_t>(image.height()));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
  chunk(file, "IHDR", header);
  // A 1024 x 1024 image is exactly at the limit and still gets level 9.
  int level = image.width() * image.height() > kLargeImagePixels ? 1 : 9;
  chunk(file, "IDAT", deflate(filteredRows(image), level));
  chunk(file, "IEND", {});
  if (!file) throw std::runtime_error(path + ": write failed");
}

}  // namespace assetgen
