// What the SDL canvas and audio do with missing and malformed asset files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "asset_fixtures.h"
#include "engine/assets.h"
#include "platform/sdl/asset_files.h"
#include "platform/sdl/software_target.h"

namespace skytest {
namespace {

// The AssetError message the loader throws when a room that shows every
// sprite begins, or "" when it throws none.
std::string loadError(const sky::Assets& assets, const AssetFolder& folder) {
  // The target is built inside the try along with beginRoom, so an AssetError from either becomes
  // the returned message. Any other kind of exception escapes and fails the calling test.
  try {
    sky::sdl::SoftwareTarget target(16, 16, assets, folder.path());
    std::vector<sky::SpriteId> all;
    // Sprite ids are taken to run from 0 to spriteCount() - 1 without gaps, so the list names each
    // sprite in the manifest.
    for (sky::SpriteId id = 0; id < assets.spriteCount(); ++id) all.push_back(id);
    target.canvas().beginRoom(all);
  } catch (const sky::AssetError& e) {
    return e.what();
  }
  return "";
}

TEST(SdlAssetLoading, MissingSpriteFileNamesTheFile) {
  AssetFolder folder;
  sky::Assets assets;
  assets.addSprite(spriteInfo("sGhost", 1, 4, 4));
  std::string message = loadError(assets, folder);
  EXPECT_NE(message.find(folder.path() + "/sprites/sGhost.png"), std::string::npos) << message;
  // An error is expected to fit on one line. An empty message would pass this check too, so it is
  // the search above that proves an error was thrown.
  EXPECT_EQ(message.find('\n'), std::string::npos);
}

TEST(SdlAssetLoading, StripOfTheWrongSizeNamesTheFileAndBothSizes) {
  // The file on disk is 8 x 4, and each case departs from it in one way: a frame too many (12 x
  // 4), a frame too few (4 x 4), a frame too tall (8 x 5) and frames too narrow (6 x 4).
  struct Case {
    int frames, width, height;
  } wrong[] = {{3, 4, 4}, {1, 4, 4}, {2, 4, 5}, {2, 3, 4}};
  for (const Case& c : wrong) {
    // Folder and manifest are made anew for each case, so the sprite from the case before cannot
    // cause the error.
    AssetFolder folder;
    folder.writeTestStrip("sStrip");  // 8 x 4
    sky::Assets assets;
    assets.addSprite(spriteInfo("sStrip", c.frames, c.width, c.height));
    std::string message = loadError(assets, folder);
    EXPECT_NE(message.find("sStrip.png"), std::string::npos) << message;
    EXPECT_NE(message.find("8x4"), std::string::npos) << message;
    // Frames lie side by side in a strip, so the frame count multiplies the width and leaves the
    // height alone: 3 frames of 4 x 4 give "12x4".
    std::string expected = std::to_string(c.frames * c.width) + "x" + std::to_string(c.height);
    EXPECT_NE(message.find(expected), std::string::npos) << message;
  }
}

TEST(SdlAssetLoading, StripOfTheRightSizeLoads) {
  AssetFolder folder;
  folder.writeTestStrip("sStrip");
  sky::Assets assets;
  // Two frames of 4 x 4 make exactly the 8 x 4 on disk. This is the counterpart of the test above:
  // with a fitting manifest the same file must give no error.
  assets.addSprite(spriteInfo("sStrip", 2, 4, 4));
  EXPECT_EQ(loadError(assets, folder), "");
}

TEST(SdlAssetLoading, UnreadableSpriteFileNamesTheFile) {
  AssetFolder folder;
  { std::ofstream(folder.path() + "/sprites/sBroken.png") << "not a picture"; }
  // The file written above exists but holds plain text, so the error has to come from reading the
  // picture and not from looking for it. The temporary stream closes at the end of its statement,
  // before the loader opens the file.
  sky::Assets assets;
  assets.addSprite(spriteInfo("sBroken", 1, 4, 4));
  std::string message = loadError(assets, folder);
  EXPECT_NE(message.find("sBroken.png"), std::string::npos) << message;
}

TEST(SdlAssetLoading, MissingFontNamesTheFile) {
  AssetFolder folder;
  sky::Assets assets;
  // No sprite is added, so beginRoom gets an empty list and the error can only come from the font,
  // though no text is ever drawn.
  assets.addFont(sky::FontInfo{"fontGone", 12});
  std::string message = loadError(assets, folder);
  EXPECT_NE(message.find("fonts/fontGone.ttf"), std::string::npos) << message;
}

// The message checkAssetFiles throws, or "" when every file is good.
std::string checkError(const sky::Assets& assets, const AssetFolder& folder) {
  // Unlike loadError, this makes no SoftwareTarget: the check needs only the manifest and the
  // folder.
  try {
    sky::sdl::checkAssetFiles(assets, folder.path());
  } catch (const sky::AssetError& e) {
    return e.what();
  }
  return "";
}

TEST(SdlAssetFiles, GoodFilesPass) {
  AssetFolder folder;
  folder.writeTestStrip("sStrip");
  folder.writeWav("soundHit", 0.1);
  { std::ofstream(folder.path() + "/fonts/font0.ttf") << "any bytes"; }
  // The font file written above holds no real font, and the check is still expected to pass. For
  // fonts it must therefore not depend on the contents being usable.
  sky::Assets assets;
  assets.addSprite(spriteInfo("sStrip", 2, 4, 4));
  assets.addSound(sky::SoundInfo{"soundHit", 0.1});
  assets.addFont(sky::FontInfo{"font0", 12});
  EXPECT_EQ(checkError(assets, folder), "");
}

TEST(SdlAssetFiles, EachKindOfBadFileIsNamed) {
  // Each case puts one faulty entry into the manifest. The lambdas capture nothing, which is what
  // lets them convert to the plain function pointer in add. In the second case 3 frames of 4 px
  // need 12 px, while the file has 8.
  struct Case {
    const char* what;
    void (*add)(sky::Assets&);
    const char* expected;
  } cases[] = {
      {"missing strip", [](sky::Assets& a) { a.addSprite(spriteInfo("sNone", 1, 4, 4)); },
       "sprites/sNone.png"},
      {"strip too short", [](sky::Assets& a) { a.addSprite(spriteInfo("sStrip", 3, 4, 4)); },
       "sprites/sStrip.png is 8x4 px, expected 12x4"},
      {"missing sound", [](sky::Assets& a) { a.addSound(sky::SoundInfo{"soundNone", 1}); },
       "sounds/soundNone.wav"},
      {"missing font", [](sky::Assets& a) { a.addFont(sky::FontInfo{"fontNone", 12}); },
       "fonts/fontNone.ttf"},
  };
  for (const Case& c : cases) {
    AssetFolder folder;
    // Written for all cases, though only "strip too short" names it. In the others it is a file
    // that the manifest doesn't mention.
    folder.writeTestStrip("sStrip");
    sky::Assets assets;
    c.add(assets);
    std::string message = checkError(assets, folder);
    EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << c.what;
  }
}

// A small PNG whose header claims a picture far larger than the manifest's
// fails from its header, before anything is decoded.
TEST(SdlAssetFiles, APictureClaimingAHugeSizeFailsFromItsHeader) {
  AssetFolder folder;
  folder.writeTestStrip("sStrip");  // 8 x 4
  std::string path = folder.path() + "/sprites/sStrip.png";
  std::string bytes;
  {
    // The inner block closes the reading stream before the same path is opened for writing below.
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const unsigned char huge[8] = {0, 0, 0xEA, 0x60, 0, 0, 0xEA, 0x60};  // 60000 x 60000
  // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type,
  // so width and height sit at offset 16 as two big-endian 32-bit numbers. The chunk's checksum is
  // not updated, so the expected message depends on the size being reported in spite of that.
  bytes.replace(16, 8, reinterpret_cast<const char*>(huge), 8);
  { std::ofstream(path, std::ios::binary) << bytes; }
  // Guards the premise of the test: the file stays tiny while the picture it claims would take
  // 14.4 billion bytes at four bytes a pixel.
  ASSERT_LT(bytes.size(), 400u);
  sky::Assets assets;
  assets.addSprite(spriteInfo("sStrip", 2, 4, 4));
  std::string message = checkError(assets, folder);
  EXPECT_NE(message.find("sprites/sStrip.png is 60000x60000 px, expected 8x4"), std::string::npos) << message;
  EXPECT_EQ(message.find('\n'), std::string::npos);
  // Drawing it is refused the same way.
  EXPECT_NE(loadError(assets, folder).find("60000x60000"), std::string::npos);
}

TEST(SdlAssetFiles, TheExpectedStripWidthDoesNotOverflow) {
  AssetFolder folder;
  folder.writeTestStrip("sStrip");
  sky::Assets assets;
  // The width is 1000000 x 1000000 = 10^12 px, far past the 2147483647 that a 32-bit int can hold,
  // so the product has to be formed in a wider type to be printed correctly.
  assets.addSprite(spriteInfo("sStrip", 1000000, 1000000, 4));
  std::string message = checkError(assets, folder);
  EXPECT_NE(message.find("expected 1000000000000x4"), std::string::npos) << message;
}

TEST(SdlAssetFiles, ASoundIsCheckedFromItsHeader) {
  // Each spoil function damages a good sound in place. The last one keeps the RIFF tag but names
  // another form, AVI, so a check of the first four bytes alone would not catch it.
  struct Case {
    const char* what;
    void (*spoil)(const std::string& path);
    const char* expected;
  } cases[] = {
      {"cut short", [](const std::string& p) { std::filesystem::resize_file(p, 100); },
       "soundHit.wav: unreadable sound (WAVE chunk longer than the file)"},
      {"no samples",
       [](const std::string& p) {
         // A plain WAVE header takes 44 bytes: 12 for RIFF, 24 for the format chunk and 8 for the
         // data chunk's own header. Cutting there leaves no samples, and the data size in bytes 40
         // to 43 must become zero too, or the chunk would run past the end of the file.
         std::filesystem::resize_file(p, 44);
         // Opening for both reading and writing keeps the contents; an output stream alone would
         // empty the file.
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(40);
         // The length is passed explicitly because the text consists of zero bytes and would count
         // as empty if treated as a C string.
         f.write("\0\0\0\0", 4);
       },
       "soundHit.wav: sound holds no samples"},
      {"not a sound", [](const std::string& p) { std::ofstream(p) << "RIFF....AVI LIST"; },
       "soundHit.wav: unreadable sound (not a RIFF WAVE sound)"},
  };
  for (const Case& c : cases) {
    AssetFolder folder;
    folder.writeWav("soundHit", 0.1);
    // Has to come after writeWav, which supplies the good file that two of the three functions cut
    // down.
    c.spoil(folder.path() + "/sounds/soundHit.wav");
    sky::Assets assets;
    assets.addSound(sky::SoundInfo{"soundHit", 0.1});
    std::string message = checkError(assets, folder);
    EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
  }
}

}  // namespace
}  // namespace skytest
