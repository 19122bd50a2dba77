/*
 * Checks PNG and WAVE files by reading their fixed header fields and the heads of their chunks,
 * seeking past the bodies. Each reader expects the stream at the start of the file, because it
 * counts positions from there and holds every chunk length against fileBytes. Failures come back
 * as a problem text with no header, except for a PNG whose header is good but whose chunks are not
 * whole.
 */
#include "file_headers.h"

#include <array>
#include <cstring>

namespace sky {

namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint32_t kIhdrLength = 13;
constexpr std::uint64_t kCrcBytes = 4;
constexpr std::uint64_t kChunkFrame = 12;  // length, type and CRC around a chunk's data
// A PNG side is at most 2^31 - 1.
constexpr std::uint32_t kMaxPngSide = 0x7FFFFFFF;

constexpr int kWavePcm = 1;
constexpr int kWaveExtensible = 0xFFFE;
constexpr std::uint32_t kLeastFormatBytes = 16;

std::uint32_t bigEndian(const unsigned char* p) {
  // Each byte is widened before the shift, since a byte of 0x80 or more shifted by 24 would not
  // fit an int.
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::uint32_t littleEndian(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  // Starts from the last byte, the most significant: the bytes 0x10 0x27 give 0x2710, which is
  // 10000. The result holds at most four bytes.
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

bool readBytes(std::istream& in, unsigned char* to, std::size_t n) {
  in.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(n));
  return static_cast<std::size_t>(in.gcount()) == n;
}

// The bit depths each PNG colour type allows.
bool validPngFormat(int colorType, int depth) {
  switch (colorType) {
    case 0:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

// Walks the chunks after the header by their lengths alone, skipping their
// data: each must lie inside the file, with the image data among them and
// the end chunk last.
bool wholePngChunks(std::istream& in, std::uint64_t at, std::uint64_t fileBytes) {
  bool data = false;
  in.seekg(static_cast<std::streamoff>(at));
  while (in && at + kChunkFrame <= fileBytes) {
    unsigned char head[8];
    if (!readBytes(in, head, sizeof head)) return false;
    const std::uint64_t length = bigEndian(head);
    // The loop condition has made sure that at + kChunkFrame fits in the file, so this subtraction
    // cannot wrap around.
    if (length > fileBytes - at - kChunkFrame) return false;
    if (std::memcmp(head + 4, "IDAT", 4) == 0) data = true;
    // Reaching the end chunk is a success only if image data came before it.
    if (std::memcmp(head + 4, "IEND", 4) == 0) return data;
    // Moves to the next chunk's length field: a chunk with 13 bytes of data takes 25 in all.
    at += kChunkFrame + length;
    in.seekg(static_cast<std::streamoff>(at));
  }
  return false;
}

PngRead pngProblem(std::string what) { return PngRead{std::nullopt, std::move(what)}; }
WaveRead waveProblem(std::string what) { return WaveRead{std::nullopt, std::move(what)}; }

}  // namespace

PngRead readPngHeader(std::istream& in, std::uint64_t fileBytes) {
  // Signature, then the IHDR chunk: length, type, width, height, depth,
  // colour type, compression, filter, interlace.
  std::array<unsigned char, 8 + 8 + kIhdrLength> b{};
  if (!readBytes(in, b.data(), b.size()) || std::memcmp(b.data(), kPngSignature.data(), 8) != 0)
    return pngProblem("not a PNG picture");
  // Eight signature bytes come first, so the length is at 8, the type at 12 and the chunk's data
  // at 16.
  if (bigEndian(&b[8]) != kIhdrLength || std::memcmp(&b[12], "IHDR", 4) != 0)
    return pngProblem("PNG picture without its header chunk");
  PngHeader h;
  h.width = bigEndian(&b[16]);
  h.height = bigEndian(&b[20]);
  h.bitDepth = b[24];
  h.colorType = b[25];
  h.interlaced = b[28] == 1;
  if (h.width == 0 || h.height == 0 || h.width > kMaxPngSide || h.height > kMaxPngSide)
    return pngProblem("PNG picture of an impossible size");
  if (!validPngFormat(h.colorType, h.bitDepth) || b[26] != 0 || b[27] != 0 || b[28] > 1)
    return pngProblem("PNG picture of an unknown pixel format");
  // The header's CRC is stepped over without being compared, so the walk starts at 29 + 4 = 33.
  // The header is returned in both cases, and an empty problem means the chunks are whole.
  return PngRead{h, wholePngChunks(in, b.size() + kCrcBytes, fileBytes) ? "" : "PNG picture cut short"};
}

WaveRead readWaveHeader(std::istream& in, std::uint64_t fileBytes) {
  unsigned char riff[12];
  if (!readBytes(in, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0)
    return waveProblem("not a RIFF WAVE sound");
  // Empty until a format chunk has been read, which is how samples ahead of their format are
  // noticed.
  std::optional<WaveHeader> format;
  std::uint64_t at = sizeof riff;
  // Chunks: an id, a little-endian length, the body padded to an even length.
  // Each turn moves forward by at least eight bytes, so the walk ends.
  constexpr std::uint64_t kChunkHead = 8;
  while (at + kChunkHead <= fileBytes) {
    unsigned char head[kChunkHead];
    if (!readBytes(in, head, sizeof head)) break;
    std::uint64_t length = littleEndian(head + 4, 4);
    at += kChunkHead;
    // at now stands behind the chunk head, still within fileBytes by the loop condition, so the
    // subtraction cannot wrap.
    if (length > fileBytes - at) return waveProblem("WAVE chunk longer than the file");
    if (std::memcmp(head, "fmt ", 4) == 0) {
      unsigned char f[kLeastFormatBytes];
      if (length < kLeastFormatBytes || !readBytes(in, f, sizeof f))
        return waveProblem("WAVE format chunk too short");
      WaveHeader h;
      h.format = static_cast<int>(littleEndian(f, 2));
      h.channels = static_cast<int>(littleEndian(f + 2, 2));
      h.rate = littleEndian(f + 4, 4);
      h.bitsPerSample = static_cast<int>(littleEndian(f + 14, 2));
      if (h.channels < 1 || h.rate == 0) return waveProblem("WAVE format without channels or rate");
      // Only these two formats must state a sample size; for others a zero is let through.
      if ((h.format == kWavePcm || h.format == kWaveExtensible) && h.bitsPerSample == 0)
        return waveProblem("WAVE format without a sample size");
      format = h;
      // A format chunk may be longer than the 16 bytes read: of one with 18, the last 2 are
      // skipped here.
      in.seekg(static_cast<std::streamoff>(length - kLeastFormatBytes), std::ios::cur);
    } else if (std::memcmp(head, "data", 4) == 0) {
      if (!format) return waveProblem("WAVE samples before their format");
      // The walk ends at the first data chunk, whose length has already been held against the
      // file's size; the samples themselves are not read.
      format->dataBytes = length;
      return WaveRead{format, ""};
    } else {
      in.seekg(static_cast<std::streamoff>(length), std::ios::cur);
    }
    // Steps over the padding byte too: a body of 5 bytes takes 6. The stream is moved to match
    // just below.
    at += length + (length & 1);
    if (length & 1) in.seekg(1, std::ios::cur);
    if (!in) break;
  }
  return waveProblem(format ? "WAVE sound without samples" : "WAVE sound without a format");
}

}  // namespace sky
