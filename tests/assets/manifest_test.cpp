// The manifest parser: what a good entry gives the runtime, and the one-line
// error, naming the file and the entry, for each kind of bad entry.
#include <gtest/gtest.h>

#include <string>

#include "asset_test_support.h"
#include "engine/manifest.h"

namespace skytest {
namespace {

// The tests edit this text by exact match, spaces and commas included, so reformatting it breaks
// their replacements. Each entry is valid as it stands, which leaves the edit as the only reason
// for a refusal.
const char* kSprite =
    R"({"name": "sHero", "frames": 4, "width": 64, "height": 96, "originX": 32, "originY": 48,
        "mask": {"left": 16, "top": 8, "right": 48, "bottom": 92}, "minFrames": 2,
        "look": {"kind": "fighter", "palette": "Hero", "pose": "idle"}})";
const char* kSound = R"({"name": "soundZap", "seconds": 0.25, "music": false, "synth": {"kind": "zap"}})";
const char* kFont = R"({"name": "font0", "size": 24, "source": "DejaVuSans.ttf"})";

// Each argument is pasted between the brackets of its list, so one argument can hold several
// entries joined by commas, as the row that lists a name twice does.
std::string manifest(const std::string& sprite, const std::string& sound = kSound, const std::string& font = kFont) {
  return "{\"sprites\": [" + sprite + "], \"sounds\": [" + sound + "], \"fonts\": [" + font + "]}";
}

// The AssetError message for `text`, or "" when it parses.
std::string parseError(const std::string& text) {
  // A new Assets for each call, so the names read from one text cannot count as duplicates in the
  // next.
  sky::Assets assets;
  try {
    sky::parseManifest(text, "test.json", assets);
  } catch (const sky::AssetError& e) {
    return e.what();
  }
  return "";
}

// Changes the first match only. Searching for "frames": 4 with its opening quote cannot hit
// minFrames, where no quote stands before the word.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
  size_t at = s.find(from);
  // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
  // value. When the text is not found, the failure is recorded and the string comes back
  // unchanged.
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? s : s.replace(at, from.size(), to);
}

TEST(Manifest, GoodEntriesGiveTheirNumbers) {
  sky::Assets assets;
  sky::parseManifest(manifest(kSprite), "test.json", assets);
  const sky::SpriteInfo& s = assets.spriteInfo(assets.sprite("sHero"));
  EXPECT_EQ(s.frames, 4);
  EXPECT_EQ(s.width, 64);
  EXPECT_EQ(s.height, 96);
  EXPECT_EQ(s.originX, 32);
  EXPECT_EQ(s.originY, 48);
  // The four edges 16, 8, 48 and 92 are all different, so a parser that mixed up two of them would
  // fail here.
  EXPECT_EQ(s.mask.left, 16);
  EXPECT_EQ(s.mask.top, 8);
  EXPECT_EQ(s.mask.right, 48);
  EXPECT_EQ(s.mask.bottom, 92);
  EXPECT_EQ(s.minFrames, 2);
  const sky::SoundInfo& z = assets.soundInfo(assets.sound("soundZap"));
  EXPECT_DOUBLE_EQ(z.seconds, 0.25);
  EXPECT_FALSE(z.music);
  EXPECT_EQ(assets.fontInfo(assets.font("font0")).size, 24);
}

TEST(Manifest, MinFramesDefaultsToOne) {
  sky::Assets assets;
  // The comma goes out together with the field, which keeps the rest valid JSON.
  sky::parseManifest(manifest(replaced(kSprite, R"("minFrames": 2,)", "")), "test.json", assets);
  EXPECT_EQ(assets.spriteInfo(assets.sprite("sHero")).minFrames, 1);
}

TEST(Manifest, EachBadEntryIsOneLineNamingTheFileTheEntryAndTheField) {
  struct Case {
    const char* what;
    // Built as a std::string so that the NUL row keeps its tail: the literal is given the length
    // 10, one NUL and the 9 bytes after it. A row changes the sprite, sound or font and leaves the
    // other entries good. In the row with minFrames 5000, frames is still 4, so the bound has to
    // be reported ahead of the comparison between the two.
    std::string text;
    // Part of the message, enough to tell one refusal from another. For frames x width, 4096 and
    // 16384 each sit exactly on their own bound, so only the product can be refused: 4096 x 16384
    // x 96 = 6442450944. Cut to a signed 32-bit number that would be -2147483648, which is not
    // over the limit. The width 18446744073709551615 is the largest unsigned 64-bit value and
    // would read as -1 if taken as signed; the width two above it no longer fits any 64-bit
    // integer.
    const char* expected;
  } cases[] = {
      {"frames under the minimum", manifest(replaced(kSprite, R"("frames": 4)", R"("frames": 1)")),
       "sprite 'sHero': frames 1 is under the least 2"},
      {"no frames", manifest(replaced(kSprite, R"("frames": 4)", R"("frames": 0)")), "sprite 'sHero': frames 0"},
      {"frames missing", manifest(replaced(kSprite, R"("frames": 4,)", "")), "sprite 'sHero': frames is missing"},
      {"frames not whole", manifest(replaced(kSprite, R"("frames": 4)", R"("frames": 2.5)")),
       "sprite 'sHero': frames is not a whole number"},
      {"width zero", manifest(replaced(kSprite, R"("width": 64)", R"("width": 0)")), "sprite 'sHero': width 0"},
      {"mask past the frame", manifest(replaced(kSprite, R"("right": 48)", R"("right": 65)")),
       "sprite 'sHero': mask lies outside the 64x96 frame"},
      {"mask empty", manifest(replaced(kSprite, R"("right": 48)", R"("right": 16)")), "sprite 'sHero': mask is empty"},
      {"mask field missing", manifest(replaced(kSprite, R"("top": 8, )", "")), "sprite 'sHero': mask.top is missing"},
      {"origin not a number", manifest(replaced(kSprite, R"("originX": 32)", R"("originX": "middle")")),
       "sprite 'sHero': originX is not a number"},
      {"no name", manifest(replaced(kSprite, R"("name": "sHero", )", "")), "sprite entry without a name"},
      {"name not an identifier", manifest(replaced(kSprite, "sHero", "s Hero")), "name is not an identifier"},
      {"sound length zero", manifest(kSprite, replaced(kSound, "0.25", "0")), "sound 'soundZap': seconds must be above 0"},
      {"music flag missing", manifest(kSprite, replaced(kSound, R"("music": false, )", "")),
       "sound 'soundZap': music is missing"},
      {"font without source", manifest(kSprite, kSound, replaced(kFont, R"(, "source": "DejaVuSans.ttf")", "")),
       "font 'font0': source is missing"},
      {"name twice", manifest(std::string(kSprite) + "," + kSprite), "sprite 'sHero': name listed twice"},
      {"sprite and sound share a name", manifest(kSprite, replaced(kSound, "soundZap", "sHero")),
       "sound 'sHero': name listed twice"},
      {"no sprite list", R"({"sounds": [], "fonts": []})", "no \"sprites\" list"},
      {"not JSON", "{\"sprites\": [", "not valid JSON"},
      {"text after a NUL byte", manifest(kSprite) + std::string("\0garbage [", 10), "not valid JSON (a NUL byte at byte"},
      {"a bad name of 5000 bytes", manifest(replaced(kSprite, "sHero", std::string(5000, 'n') + " x")),
       "...': name is not an identifier"},
      // Every number has its bound; frames x width x height is taken in 64 bits.
      {"frames past their bound", manifest(replaced(kSprite, R"("frames": 4)", R"("frames": 4097)")),
       "sprite 'sHero': frames 4097 is over 4096"},
      {"a width past any integer", manifest(replaced(kSprite, R"("width": 64)", R"("width": 18446744073709551617)")),
       "sprite 'sHero': width"},
      {"a huge unsigned width", manifest(replaced(kSprite, R"("width": 64)", R"("width": 18446744073709551615)")),
       "sprite 'sHero': width 18446744073709551615 is over 16384"},
      {"a negative height", manifest(replaced(kSprite, R"("height": 96)", R"("height": -96)")),
       "sprite 'sHero': height -96 is under 1"},
      {"frames x width past an int", manifest(replaced(replaced(kSprite, R"("frames": 4)", R"("frames": 4096)"),
                                                       R"("width": 64)", R"("width": 16384)")),
       "sprite 'sHero': frames 4096 of 16384x96 make 6442450944 pixels, over 67108864"},
      {"an origin far away", manifest(replaced(kSprite, R"("originX": 32)", R"("originX": 1e7)")),
       "sprite 'sHero': originX 10000000.0 is not a number from -1e+06 to 1e+06"},
      {"a mask edge past a double", manifest(replaced(kSprite, R"("left": 16)", R"("left": -1e400)")),
       "not valid JSON"},
      {"a mask edge far away", manifest(replaced(kSprite, R"("left": 16)", R"("left": -2000000)")),
       "sprite 'sHero': mask.left -2000000 is not a number from -1e+06 to 1e+06"},
      {"a sound of 1e308 seconds", manifest(kSprite, replaced(kSound, "0.25", "1e308")),
       "sound 'soundZap': seconds 1e+308 is not a number from 0 to 3600"},
      {"a negative sound length", manifest(kSprite, replaced(kSound, "0.25", "-1")),
       "sound 'soundZap': seconds -1 is not a number from 0 to 3600"},
      {"a font too big", manifest(kSprite, kSound, replaced(kFont, R"("size": 24)", R"("size": 100000)")),
       "font 'font0': size 100000 is over 1024"},
      {"minFrames past the bound", manifest(replaced(kSprite, R"("minFrames": 2)", R"("minFrames": 5000)")),
       "sprite 'sHero': minFrames 5000 is over 4096"},
  };
  for (const Case& c : cases) {
    std::string message = parseError(c.text);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. A text that parses gives an empty message and fails here, so a wrongly accepted row is
    // reported too.
    EXPECT_EQ(message.rfind("test.json: ", 0), 0u) << c.what << ": " << message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << c.what;
    // The name of 5000 bytes can meet this only if it is shortened, which is why its row looks for
    // "..." before the closing quote.
    EXPECT_LT(message.size(), 300u) << c.what;
  }
}

TEST(Manifest, MissingFileIsNamed) {
  sky::Assets assets;
  try {
    sky::loadManifest("/nonexistent/skyduel/manifest.json", assets);
    // FAIL records the failure and returns from the test. It throws no AssetError, so the handler
    // below does not see it.
    FAIL() << "no error";
  } catch (const sky::AssetError& e) {
    // Compares the whole message, including the system's own wording for a file that does not
    // exist, so the reason must come from the failed open and not from a fixed text.
    EXPECT_STREQ(e.what(), "/nonexistent/skyduel/manifest.json: cannot read the manifest (No such file or directory)");
  }
}

TEST(Manifest, FileOnDiskLoads) {
  ScratchDir dir;
  // The sound and font take their defaults, so the file holds one good entry of each kind.
  writeFile(dir.file("manifest.json"), manifest(kSprite));
  sky::Assets assets;
  sky::loadManifest(dir.file("manifest.json"), assets);
  // Finding the sprite is enough to show that the file's text reached the parser; the values of
  // its fields are checked from memory in GoodEntriesGiveTheirNumbers.
  EXPECT_TRUE(assets.hasSprite("sHero"));
}

}  // namespace
}  // namespace skytest
