#pragma once
// The headers of the picture and sound files, read without decoding what
// follows them: a PNG's size and pixel format, a WAVE file's sample format
// and the length of its samples. Enough to check a file against the
// manifest in a few reads, whatever size the file claims.
#include <cstdint>
#include <istream>
#include <optional>
#include <string>

namespace sky {

struct PngHeader {
  std::uint32_t width = 0, height = 0;
  int bitDepth = 0;
  int colorType = 0;  // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
  bool interlaced = false;
};

struct WaveHeader {
  int format = 0;  // 1 PCM, 3 float, ...
  int channels = 0;
  std::uint32_t rate = 0;
  int bitsPerSample = 0;
  std::uint64_t dataBytes = 0;
};

// The header, or the reason it is not one ("not a PNG picture", ...). A PNG
// whose header reads but whose chunks run past the end of the file has both.
struct PngRead {
  std::optional<PngHeader> header;
  std::string problem;
};
struct WaveRead {
  std::optional<WaveHeader> header;
  std::string problem;
};

// `fileBytes` is the size of the whole file: no chunk may claim more. The
// PNG's chunks are walked by their lengths (their data is skipped), so a
// file cut short is found too.
PngRead readPngHeader(std::istream& in, std::uint64_t fileBytes);
WaveRead readWaveHeader(std::istream& in, std::uint64_t fileBytes);

}  // namespace sky
