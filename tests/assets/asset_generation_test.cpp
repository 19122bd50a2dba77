// assetgen: the same manifest gives the same bytes, every entry gives its
// file, and the loader finds each kind of broken file and names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "asset_test_support.h"
#include "engine/asset_paths.h"
#include "engine/manifest.h"
#include "platform/sdl/asset_files.h"

namespace skytest {
namespace {

namespace fs = std::filesystem;

// One entry of each kind of picture and sound, kept small.
const char* kFixture = R"({
  "palettes": {"Hero": {"skin": "#f0c8a0", "hair": "#202020", "gi": "#f07818", "pants": "#2a4cc8", "belt": "#1a2a70", "aura": "#ffe45a"}},
  "sprites": [
    {"name": "sHeroPunch", "frames": 3, "width": 96, "height": 112, "originX": 48, "originY": 56,
     "mask": {"left": 32, "top": 12, "right": 64, "bottom": 104}, "minFrames": 2,
     "look": {"kind": "fighter", "palette": "Hero", "pose": "jab"}},
    {"name": "sHeroBall", "frames": 2, "width": 32, "height": 32, "originX": 16, "originY": 16,
     "mask": {"left": 2, "top": 2, "right": 30, "bottom": 30}, "look": {"kind": "ball", "palette": "Hero"}},
    {"name": "sHeroTrail", "frames": 1, "width": 40, "height": 36, "originX": 20, "originY": 18,
     "mask": {"left": 0, "top": 4, "right": 40, "bottom": 32}, "look": {"kind": "beamBody", "palette": "Hero", "style": "beam"}},
    {"name": "sGo", "frames": 1, "width": 200, "height": 60, "originX": 100, "originY": 30,
     "mask": {"left": 0, "top": 0, "right": 200, "bottom": 60}, "look": {"kind": "banner", "text": "GO!", "color": "#ffd23c"}},
    {"name": "sField", "frames": 1, "width": 600, "height": 300, "originX": 0, "originY": 0,
     "mask": {"left": 0, "top": 0, "right": 600, "bottom": 300},
     "look": {"kind": "backdrop", "skyTop": "#1a3a8a", "skyBottom": "#f0a070", "ground": "#5a8a3a", "horizon": 220}}
  ],
  "sounds": [
    {"name": "soundThud", "seconds": 0.1, "music": false, "synth": {"kind": "thud", "freq": 110}},
    {"name": "soundHum", "seconds": 0.2, "music": false, "synth": {"kind": "hum", "freq": 90, "loop": true}},
    {"name": "MusicaShort", "seconds": 1.0, "music": true,
     "synth": {"kind": "tune", "root": 60, "scale": "major", "melody": "0 2 4 -", "bass": "0 .", "drums": "k.s.", "wave": "square"}}
  ],
  "fonts": [{"name": "font0", "size": 24, "source": "DejaVuSans.ttf"}]
})";

// GoogleTest builds a new fixture object for each test, so the generator runs afresh every time
// and a test may change the files in out without affecting the next one.
class Generated : public ::testing::Test {
 protected:
  // The manifest must be on disk before the generator runs. A failed ASSERT leaves SetUp at once,
  // and GoogleTest then skips the test body, so no test goes on to check half-made files. The
  // table in assets is read from the same manifest that produced the files.
  void SetUp() override {
    writeFile(manifestPath(), kFixture);
    ASSERT_EQ(runAssetgen(manifestPath(), out.path()), 0);
    sky::loadManifest(manifestPath(), assets);
  }
  std::string manifestPath() const { return src.file("manifest.json"); }

  // The AssetError message checkAssetFiles throws, or "" for none.
  std::string checkError() const {
    // Only AssetError becomes a message. Any other exception leaves this method and fails the
    // test, so "" means the check returned normally.
    try {
      sky::sdl::checkAssetFiles(assets, out.path());
    } catch (const sky::AssetError& e) {
      return e.what();
    }
    return "";
  }

  // Kept apart so that out holds nothing but what assetgen wrote; the file count in
  // SameManifestGivesSameBytes depends on that. Both folders are deleted when the test's fixture
  // object is destroyed.
  ScratchDir src, out;
  sky::Assets assets;
};

TEST_F(Generated, EveryEntryHasItsFileAndTheSetLoads) {
  // These names repeat the entries of kFixture, so an entry added or renamed there needs the same
  // change here and in the file count below.
  for (const char* name : {"sHeroPunch", "sHeroBall", "sHeroTrail", "sGo", "sField"})
    EXPECT_TRUE(fs::is_regular_file(sky::spritePath(out.path(), name))) << name;
  for (const char* name : {"soundThud", "soundHum", "MusicaShort"})
    EXPECT_TRUE(fs::is_regular_file(sky::soundPath(out.path(), name))) << name;
  EXPECT_TRUE(fs::is_regular_file(sky::fontPath(out.path(), "font0")));
  EXPECT_EQ(readFile(out.file("manifest.json")), kFixture);
  EXPECT_EQ(checkError(), "");
}

TEST_F(Generated, SameManifestGivesSameBytes) {
  ScratchDir again;
  // The run in SetUp leaves --jobs at its default and this one sets it to 1, so the bytes must not
  // depend on that setting either.
  ASSERT_EQ(runAssetgen(manifestPath(), again.path(), "--jobs 1"), 0);
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(out.path())) {
    if (!entry.is_regular_file()) continue;
    // Maps a file to the same place in the second folder: out/sprites/sGo.png becomes
    // again/sprites/sGo.png. If the second run did not write it, readFile gives "" and the
    // comparison fails for any file that has content.
    std::string twin = again.path() + "/" + fs::relative(entry.path(), out.path()).string();
    EXPECT_EQ(readFile(entry.path().string()), readFile(twin)) << entry.path();
    ++files;
  }
  // Without this count, an empty output folder would pass, because the loop would compare nothing.
  EXPECT_EQ(files, 10);  // 5 sprites, 3 sounds, 1 font, the manifest
}

TEST_F(Generated, WavIsSixteenBitMonoOfTheListedLength) {
  std::string wav = readFile(sky::soundPath(out.path(), "soundThud"));
  // A plain PCM WAV header takes 44 bytes: 12 for RIFF, 24 for the format chunk and 8 for the data
  // chunk's head. The test has to stop here on a shorter file, since size() - 44 is unsigned and
  // would wrap to a huge number.
  ASSERT_GE(wav.size(), 44u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 4), "WAVE");
  // 0.1 s x 22050 is 2205 samples, or 4410 bytes, so the whole file is 4454 bytes. Equality also
  // rules out extra chunks after the samples.
  EXPECT_EQ(wav.size() - 44, 2u * 2205);  // 0.1 s at 22050 Hz, 2 bytes a sample
}

TEST_F(Generated, EachBrokenFileIsNamedInOneLine) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; the folder to damage
    // comes in as the argument.
    void (*breakIt)(const std::string& dir);
    // Starts below the asset folder; the loop puts the copy's path in front. In the size row,
    // 64x32 is the sHeroBall picture, 2 frames of 32 side by side, while sHeroTrail has a single
    // 40x36 frame.
    const char* expected;
  } cases[] = {
      {"missing sprite", [](const std::string& d) { fs::remove(sky::spritePath(d, "sHeroBall")); },
       "sprites/sHeroBall.png: missing"},
      {"truncated sprite",
       [](const std::string& d) {
         std::string p = sky::spritePath(d, "sHeroPunch");
         // Half the file keeps the PNG signature but loses the end of the image, so the check has
         // to do more than see that the file exists or look at its first bytes.
         fs::resize_file(p, fs::file_size(p) / 2);
       },
       "sprites/sHeroPunch.png: unreadable image"},
      {"sprite of another size",
       [](const std::string& d) { fs::copy_file(sky::spritePath(d, "sHeroBall"), sky::spritePath(d, "sHeroTrail"), fs::copy_options::overwrite_existing); },
       "sprites/sHeroTrail.png is 64x32 px, expected 40x36"},
      {"missing sound", [](const std::string& d) { fs::remove(sky::soundPath(d, "soundHum")); }, "sounds/soundHum.wav: missing"},
      {"sound that is not a WAV", [](const std::string& d) { writeFile(sky::soundPath(d, "soundThud"), "noise"); },
       "sounds/soundThud.wav: unreadable sound"},
      {"missing font", [](const std::string& d) { fs::remove(sky::fontPath(d, "font0")); }, "fonts/font0.ttf: missing"},
  };
  for (const Case& c : cases) {
    // A new copy for every row keeps the damage from adding up: a sprite removed by the first row
    // would otherwise still be missing in the later ones.
    ScratchDir copy;
    fs::copy(out.path(), copy.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    c.breakIt(copy.path());
    // Stays empty if nothing is thrown, and the search below then fails and reports the row, so no
    // separate branch is needed.
    std::string message;
    try {
      sky::sdl::checkAssetFiles(assets, copy.path());
    } catch (const sky::AssetError& e) {
      message = e.what();
    }
    EXPECT_NE(message.find(copy.path() + "/" + c.expected), std::string::npos) << c.what << ": " << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << c.what;
  }
}

TEST_F(Generated, ManifestUnderAStatedMinimumStopsTheGenerator) {
  std::string text = kFixture;
  // The first match is sHeroPunch, whose minFrames is 2, so 1 frame is one too few. The 11 is the
  // length of the text being replaced, and must change with it.
  text.replace(text.find(R"("frames": 3)"), 11, R"("frames": 1)");
  ScratchDir bad, dest;
  writeFile(bad.file("manifest.json"), text);
  // Exactly 1, not just nonzero: runAssetgen gives -1 when the command did not exit normally, and
  // a shell gives 127 when it cannot find the program. Neither may count as a refusal.
  EXPECT_EQ(runAssetgen(bad.file("manifest.json"), dest.path()), 1);
}

TEST_F(Generated, UnknownLookStopsTheGenerator) {
  std::string text = kFixture;
  // Only the pose value changes, so the text is still valid JSON and the entry keeps all its
  // fields. The 13 is the length of the old text.
  text.replace(text.find(R"("pose": "jab")"), 13, R"("pose": "moonwalk")");
  ScratchDir bad, dest;
  writeFile(bad.file("manifest.json"), text);
  EXPECT_EQ(runAssetgen(bad.file("manifest.json"), dest.path()), 1);
}

TEST_F(Generated, OverrideFileTakesThePlaceOfTheGeneratedOne) {
  ScratchDir overrides;
  // Must be read before the script runs, as it is the reference for a file that has no override.
  std::string art = readFile(sky::spritePath(out.path(), "sHeroBall"));
  // The sGo picture is 200x60 and sHeroTrail is 40x36, so the two files differ and the comparison
  // below can hold only if the script really replaced the file.
  writeFile(sky::spritePath(overrides.path(), "sHeroTrail"), readFile(sky::spritePath(out.path(), "sGo")));
  // CMake needs the -D definitions before -P, or the script would run without them.
  std::string cmd = quoted(SKYDUEL_CMAKE) + " -DSOURCE=" + quoted(overrides.path()) + " -DDEST=" + quoted(out.path()) +
                    " -P " + quoted(SKYDUEL_OVERRIDE_SCRIPT);
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(readFile(sky::spritePath(out.path(), "sHeroTrail")), readFile(sky::spritePath(out.path(), "sGo")));
  EXPECT_EQ(readFile(sky::spritePath(out.path(), "sHeroBall")), art);
}

}  // namespace
}  // namespace skytest
