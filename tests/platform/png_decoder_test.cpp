// Decoding sprite strips with libpng: the same pixels SDL_image gives for
// every pixel format, and a broken picture's reason in the game's message
// with nothing printed by the library itself.
#include "platform/sdl/png_decoder.h"

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/asset_fixtures.h"

namespace skytest {
namespace {

namespace fs = std::filesystem;

struct PngForm {
  const char* what;
  int colorType;
  int bitDepth;
  int interlace;
  bool transparentIndex;  // palette pictures: a tRNS chunk with one clear entry
};

constexpr int kSide = 7;  // odd, so that every interlace pass has a ragged edge

// Samples per pixel for a libpng colour type; samples() sizes its buffer with it, and the row
// length in writePng() follows from that size.
int channels(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_RGBA: return 4;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    default: return 1;  // grey, or a palette index
  }
}

// Samples that differ from pixel to pixel (and, at 16 bits, in the low byte).
std::vector<png_byte> samples(const PngForm& f) {
  // A 16-bit sample takes two bytes, so 16-bit RGBA needs 7 * 7 * 4 * 2 = 392 bytes.
  const int bytes = f.bitDepth == 16 ? 2 : 1;
  std::vector<png_byte> out(static_cast<std::size_t>(kSide * kSide * channels(f.colorType) * bytes));
  // Palette indices stay within 0..4, the five entries writePng() defines. Other bytes step by 37
  // and wrap at 256: byte 7 is 7 * 37 + 11 = 270, stored as 14.
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = f.colorType == PNG_COLOR_TYPE_PALETTE ? png_byte(i % 5) : png_byte(i * 37 + 11);
  return out;
}

// Writes a kSide x kSide picture of form `f` with libpng.
void writePng(const std::string& path, const PngForm& f) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  // ASSERT needs a void function and leaves only this helper, not the test that called it.
  ASSERT_NE(file, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_set_IHDR(png, info, kSide, kSide, f.bitDepth, f.colorType, f.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[5] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}, {250, 240, 230}};
  // One tRNS entry covers index 0 alone and makes it fully clear; palette entries beyond the tRNS
  // list count as opaque.
  png_byte alpha[1] = {0};
  if (f.colorType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 5);
  if (f.transparentIndex) png_set_tRNS(png, info, alpha, 1, nullptr);
  // This writes the header chunks, so the palette and its transparency have to be set before it
  // and the pixels come after.
  png_write_info(png, info);
  std::vector<png_byte> data = samples(f);
  const std::size_t rowBytes = data.size() / kSide;
  // png_write_image takes pointers to all the rows because it runs the interlace passes itself,
  // going over the rows once per pass for Adam7.
  std::vector<png_bytep> rows;
  for (int y = 0; y < kSide; ++y) rows.push_back(data.data() + y * rowBytes);
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

// Both surfaces are brought to one format first, so a palette or RGB surface can be compared with
// an RGBA one. The rows are then copied one by one by pitch, which leaves out any padding. The
// caller still owns `s`.
std::vector<std::uint32_t> rgbaPixels(SDL_Surface* s) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  std::vector<std::uint32_t> out;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
    out.insert(out.end(), row, row + rgba->w);
  }
  SDL_FreeSurface(rgba);
  return out;
}

// Pixels as SDL_image reads the file, and as the decoder does.
void expectSamePixels(const std::string& path, const std::string& what) {
  SDL_Surface* byImage = IMG_Load(path.c_str());
  ASSERT_NE(byImage, nullptr) << what << ": " << IMG_GetError();
  sky::sdl::DecodedPng decoded = sky::sdl::decodePngFile(path);
  ASSERT_NE(decoded.surface, nullptr) << what << ": " << decoded.problem;
  // Checked on its own because rgbaPixels() converts its input and would hide a decoder that
  // returned another format.
  EXPECT_EQ(decoded.surface->format->format, SDL_PIXELFORMAT_RGBA32) << what;
  EXPECT_EQ(rgbaPixels(decoded.surface), rgbaPixels(byImage)) << what;
  SDL_FreeSurface(byImage);
  SDL_FreeSurface(decoded.surface);
}

class PngDecoder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    dir_ = fs::temp_directory_path() / ("skyduel-png-decoder-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(PngDecoder, GivesThePixelsOfEveryFormatAsSdlImageDoes) {
  const PngForm forms[] = {
      {"RGBA", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, false},
      {"RGB", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, false},
      {"grey", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE, false},
      {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_NONE, false},
      {"16-bit RGBA", PNG_COLOR_TYPE_RGBA, 16, PNG_INTERLACE_NONE, false},
      {"palette", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE, false},
      {"palette with a clear entry", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE, true},
      {"interlaced RGBA", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_ADAM7, false},
  };
  for (const PngForm& f : forms) {
    const std::string path = (dir_ / "form.png").string();
    writePng(path, f);
    expectSamePixels(path, f.what);
  }
}

TEST_F(PngDecoder, GivesTheGamesOwnStripsAsSdlImageDoes) {
  int seen = 0;
  for (const auto& e : fs::directory_iterator(fs::path(SKYDUEL_BUILD_ASSETS) / "sprites")) {
    // The count goes up for skipped entries too, so the check for more than 100 below means that
    // at least five strips were compared, and an empty folder fails.
    if (++seen % 20 != 0) continue;  // a spread of the strips keeps the test short
    expectSamePixels(e.path().string(), e.path().filename().string());
  }
  EXPECT_GT(seen, 100);
}

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// What `decode` prints on stderr while it runs.
template <class F>
std::string stderrOf(const fs::path& into, F decode) {
  // Flushed before the switch so that earlier text does not land in the capture, and again before
  // the switch back so that the decoder's text does.
  std::fflush(stderr);
  const int saved = dup(2);
  std::FILE* capture = std::fopen(into.c_str(), "w");
  // Redirecting descriptor 2 itself also catches what a C library prints, which replacing a C++
  // stream buffer would miss.
  dup2(fileno(capture), 2);
  decode();
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::fclose(capture);
  return readAll(into);
}

TEST_F(PngDecoder, BrokenPictureDataGivesLibpngsReasonAndPrintsNothing) {
  const std::string path = (dir_ / "broken.png").string();
  writePng(path, {"RGBA", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, false});
  breakImageData(path);
  // Declared outside because stderrOf() returns the printed text; the decoder's result comes out
  // through the lambda's reference.
  sky::sdl::DecodedPng decoded;
  const std::string printed = stderrOf(dir_ / "stderr.txt", [&] { decoded = sky::sdl::decodePngFile(path); });
  EXPECT_EQ(decoded.surface, nullptr);
  // libpng puts the chunk name in front of zlib's own message. A stored deflate block holds its
  // length and the complement of it, and zlib gives this message when the two disagree.
  EXPECT_EQ(decoded.problem, "IDAT: invalid stored block lengths");
  EXPECT_EQ(printed, "");
}

TEST_F(PngDecoder, MissingFileGivesTheSystemsReason) {
  sky::sdl::DecodedPng decoded = sky::sdl::decodePngFile((dir_ / "missing.png").string());
  EXPECT_EQ(decoded.surface, nullptr);
  EXPECT_EQ(decoded.problem, "No such file or directory");
}

}  // namespace
}  // namespace skytest
