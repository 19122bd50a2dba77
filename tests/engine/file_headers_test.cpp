// Reading the headers of picture and sound files without their data.
#include "engine/file_headers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace {

// PNG stores its numbers high byte first: 4000 is 0x0FA0 and becomes 00 00 0F A0.
std::string be32(std::uint32_t v) {
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}
// WAVE stores its numbers low byte first: 44100 is 0xAC44 and becomes 44 AC in two bytes.
std::string le(std::uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xFF);
  return s;
}
const std::string kSignature = "\x89PNG\r\n\x1a\n";

// The length counts the data alone, without the type or the CRC, so a whole chunk takes 12 bytes
// more than its data.
std::string chunk(const std::string& type, const std::string& data) {
  return be32(static_cast<std::uint32_t>(data.size())) + type + data + std::string(4, '\0');  // CRC unread
}
// Thirteen bytes of data. The two zeros between colour type and interlace are the compression and
// filter methods, for which PNG defines only 0.
std::string ihdr(std::uint32_t w, std::uint32_t h, int depth = 8, int color = 6, int interlace = 0) {
  return chunk("IHDR", be32(w) + be32(h) + char(depth) + char(color) + '\0' + '\0' + char(interlace));
}
std::string png(const std::string& header) {
  return kSignature + header + chunk("IDAT", std::string(10, 'x')) + chunk("IEND", "");
}

// The size is passed beside the stream, so a chunk's claimed length can be held against what the
// file really has.
sky::PngRead readPng(const std::string& bytes) {
  std::istringstream in(bytes);
  return sky::readPngHeader(in, bytes.size());
}

TEST(PngHeader, SizeAndFormatComeFromTheHeader) {
  sky::PngRead r = readPng(png(ihdr(4000, 2000, 8, 6)));
  ASSERT_TRUE(r.header) << r.problem;
  EXPECT_EQ(r.header->width, 4000u);
  EXPECT_EQ(r.header->height, 2000u);
  EXPECT_EQ(r.header->colorType, 6);
  EXPECT_EQ(r.header->bitDepth, 8);
  EXPECT_FALSE(r.header->interlaced);
  EXPECT_EQ(r.problem, "");
}

TEST(PngHeader, AHugeClaimInATinyFileIsReadAsItStands) {
  // Checking the size against the manifest is the caller's: the header itself is sound.
  std::string bytes = png(ihdr(60000, 60000));
  // The file is 67 bytes: 8 of signature, 25 of header chunk, 22 of image data and 12 of end
  // chunk.
  ASSERT_LT(bytes.size(), 200u);
  sky::PngRead r = readPng(bytes);
  ASSERT_TRUE(r.header);
  EXPECT_EQ(r.header->width, 60000u);
}

TEST(PngHeader, BadHeadersAreNamed) {
  // Each case breaks one thing. The chunk standing in for IHDR has 13 bytes like a real one, so
  // only its type is wrong, and colour type 2 is valid with 8 or 16 bits but not with 4.
  struct Case {
    const char* what;
    std::string bytes;
    const char* problem;
  } cases[] = {
      {"empty", "", "not a PNG picture"},
      {"text", "just some words, long enough to fill a header", "not a PNG picture"},
      {"signature only", kSignature, "not a PNG picture"},
      {"no IHDR first", kSignature + chunk("IDAT", std::string(13, 'x')), "PNG picture without its header chunk"},
      {"zero width", png(ihdr(0, 10)), "PNG picture of an impossible size"},
      {"side past 2^31", png(ihdr(0x80000000u, 10)), "PNG picture of an impossible size"},
      {"RGB of 4 bits", png(ihdr(4, 4, 4, 2)), "PNG picture of an unknown pixel format"},
      {"colour type 5", png(ihdr(4, 4, 8, 5)), "PNG picture of an unknown pixel format"},
      {"interlace 2", png(ihdr(4, 4, 8, 6, 2)), "PNG picture of an unknown pixel format"},
  };
  for (const Case& c : cases) {
    sky::PngRead r = readPng(c.bytes);
    EXPECT_FALSE(r.header) << c.what;
    EXPECT_EQ(r.problem, c.problem) << c.what;
  }
}

TEST(PngHeader, AFileCutShortIsFoundByItsChunkLengths) {
  // Cutting 20 of the 67 bytes leaves 47. The image data chunk starts at 33 and claims to run to
  // 55, so its length gives the cut away.
  std::string whole = png(ihdr(8, 4));
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"cut in the data", whole.substr(0, whole.size() - 20)},
      {"no end chunk", kSignature + ihdr(8, 4) + chunk("IDAT", "xx")},
      {"no image data", kSignature + ihdr(8, 4) + chunk("IEND", "")},
      {"chunk longer than the file", kSignature + ihdr(8, 4) + be32(1000000) + "IDAT" + "xx"},
  };
  for (const Case& c : cases) {
    sky::PngRead r = readPng(c.bytes);
    ASSERT_TRUE(r.header) << c.what;  // the size is still known, for a better message
    EXPECT_EQ(r.problem, "PNG picture cut short") << c.what;
  }
  // The uncut file reads without a problem, so the cases above fail for what was taken from them.
  EXPECT_EQ(readPng(whole).problem, "");
}

// --- WAVE ----------------------------------------------------------------------

std::string fmtChunk(int format = 1, int channels = 1, std::uint32_t rate = 22050, int bits = 16) {
  // Byte rate and block size are worked out from the other fields: 44100 Hz, 2 channels and 16
  // bits give 176400 and 4.
  return "fmt " + le(16, 4) + le(format, 2) + le(channels, 2) + le(rate, 4) + le(rate * channels * bits / 8, 4) +
         le(channels * bits / 8, 2) + le(bits, 2);
}
// Adds no pad byte, so keep the length even if another chunk is to follow.
std::string dataChunk(std::uint32_t bytes) { return "data" + le(bytes, 4) + std::string(bytes, '\0'); }
std::string wave(const std::string& chunks) {
  // The RIFF size leaves out its own 8 bytes of tag and length but counts the 4 of "WAVE".
  return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

sky::WaveRead readWave(const std::string& bytes) {
  std::istringstream in(bytes);
  return sky::readWaveHeader(in, bytes.size());
}

TEST(WaveHeader, FormatAndSampleBytesComeFromTheChunks) {
  sky::WaveRead r = readWave(wave(fmtChunk(1, 2, 44100, 16) + dataChunk(400)));
  ASSERT_TRUE(r.header) << r.problem;
  EXPECT_EQ(r.header->format, 1);
  EXPECT_EQ(r.header->channels, 2);
  EXPECT_EQ(r.header->rate, 44100u);
  EXPECT_EQ(r.header->bitsPerSample, 16);
  EXPECT_EQ(r.header->dataBytes, 400u);
}

TEST(WaveHeader, OtherChunksAreSkippedWithTheirPadding) {
  // The length field stays 3 although 4 bytes follow. A reader that skipped only 3 would take the
  // pad byte for the start of the next chunk's name.
  std::string list = "LIST" + le(3, 4) + "abc" + '\0';  // odd length, one pad byte
  sky::WaveRead r = readWave(wave(list + fmtChunk() + list + dataChunk(10)));
  ASSERT_TRUE(r.header) << r.problem;
  EXPECT_EQ(r.header->dataBytes, 10u);
}

TEST(WaveHeader, BadSoundsAreNamed) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* problem;
  } cases[] = {
      {"empty", "", "not a RIFF WAVE sound"},
      {"noise", "noise", "not a RIFF WAVE sound"},
      {"AVI", "RIFF" + le(4, 4) + "AVI ", "not a RIFF WAVE sound"},
      {"samples first", wave(dataChunk(4) + fmtChunk()), "WAVE samples before their format"},
      {"short format", wave("fmt " + le(4, 4) + "abcd" + dataChunk(4)), "WAVE format chunk too short"},
      {"no channels", wave(fmtChunk(1, 0) + dataChunk(4)), "WAVE format without channels or rate"},
      {"PCM of 0 bits", wave(fmtChunk(1, 1, 22050, 0) + dataChunk(4)), "WAVE format without a sample size"},
      {"format only", wave(fmtChunk()), "WAVE sound without samples"},
      {"nothing", wave(""), "WAVE sound without a format"},
      {"data past the end", wave(fmtChunk() + "data" + le(1000000, 4) + "abcd"), "WAVE chunk longer than the file"},
  };
  for (const Case& c : cases) {
    sky::WaveRead r = readWave(c.bytes);
    // Unlike a PNG cut short, a faulty sound gives no header at all, even when its format chunk
    // was read in full.
    EXPECT_FALSE(r.header) << c.what;
    EXPECT_EQ(r.problem, c.problem) << c.what;
  }
}

TEST(WaveHeader, EmptySamplesAreReadAsNone) {
  // A data chunk of no bytes is a valid, empty sound; a missing one is the "WAVE sound without
  // samples" above.
  sky::WaveRead r = readWave(wave(fmtChunk() + dataChunk(0)));
  ASSERT_TRUE(r.header);
  EXPECT_EQ(r.header->dataBytes, 0u);
}

}  // namespace
