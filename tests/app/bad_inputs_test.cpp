// Bad inputs, each run as a new user would: every case stops at the start with
// one line that names the file or option, exit status 2, nothing written (the
// folder of the run is as it was, and no output of the command line appears),
// no raw control byte on the terminal, and memory within a stated bound.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "app/game_process.h"
#include "platform/asset_fixtures.h"

namespace skytest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// No bad input may take the game past these resident sizes. A start that
// stops before the first step stays near 50 MiB (16 MiB of it at most for a
// capped file); one that draws a frame in software first takes about 470 MiB.
// The sanitizers' own bookkeeping takes up to four times as much.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kSanitizerFactor = 4;
#else
// A plain build keeps the bounds at 128 MiB and 640 MiB; under the address sanitizer the factor of
// 4 raises them to 512 MiB and 2560 MiB.
constexpr long kSanitizerFactor = 1;
#endif
// In KiB, the unit of `boundKiB` and `peakKiB`: 128 * 1024 = 131072. It is the default of every
// Case, so a row names a bound only when its run may draw.
constexpr long kStartBoundKiB = 128 * 1024 * kSanitizerFactor;
// For the rows that take a screenshot of the Menu room, where a frame may be drawn before the
// error shows.
constexpr long kDrawingBoundKiB = 640 * 1024 * kSanitizerFactor;

// An error line stays readable: "skyduel: ", at most 1024 bytes of message
// (a long value in it is cut far shorter), the cut mark and the newline.
constexpr std::size_t kMostLineBytes = 9 + 1024 + 3 + 1;

// Words of `args`; the word '' stands for an empty argument.
std::vector<std::string> split(const std::string& args) {
  // There is no quoting beyond the lone word '': the stream splits at every run of white space, so
  // a path with a space in it would reach the game as two arguments. "--room '' --steps 5" becomes
  // four words, the second of them empty.
  std::vector<std::string> out;
  std::istringstream in(args);
  for (std::string w; in >> w;) out.push_back(w == "''" ? "" : w);
  return out;
}

// Every file under `dir` with its size and time, to tell that nothing was written.
using Listing = std::map<std::string, std::tuple<std::uintmax_t, fs::file_time_type>>;
// Two listings are equal only if the same paths have the same sizes and times, so a created,
// removed, resized or rewritten file shows up. Links are left out, and the iterator does not
// follow linked folders by default, so the built assets behind them are never walked.
Listing listing(const fs::path& dir) {
  Listing out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (!e.is_directory() && !e.is_symlink())
      out[e.path().string()] = {e.file_size(), e.last_write_time()};
  // The map is ordered by path, so the order in which the file system hands out its entries does
  // not matter to the comparison.
  return out;
}

// Gives the test a scratch folder and the helpers that fill it with bad scripts, settings and
// asset folders. The built assets are only linked to or copied from, so whatever a helper changes
// must be a file of its own inside `dir_`.
class BadInputs : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side apart. Ids come round again, so a
  // folder left by an earlier process is removed first; its files would otherwise mix with the new
  // ones.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("skyduel-bad-inputs-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // An existing folder, for the cases that pass one where a file is expected.
    fs::create_directories(dir_ / "folder");
  }
  // Removing the tree deletes the links themselves and not what they point to, so the built assets
  // stay.
  void TearDown() override { fs::remove_all(dir_); }

  // Binary mode and a std::string keep each byte as given, NUL and control bytes included. The
  // unnamed stream is closed at the end of its statement, so the text is on disk before the path
  // is returned.
  std::string file(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }
  // Only forms the name and creates nothing: it serves for inputs that must be missing and for
  // outputs that must not appear.
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // An asset folder whose manifest is the built one changed by `edit`; the
  // pictures, sounds and fonts are the built ones.
  std::string assets(const std::string& name, const std::function<void(json&)>& edit) {
    // Whole subfolders are linked, since only the manifest differs; it is written as a real file,
    // so an edit never reaches the built one.
    fs::path folder = dir_ / name;
    fs::create_directories(folder);
    for (const char* sub : {"sprites", "sounds", "fonts"})
      fs::create_directory_symlink(fs::path(SKYDUEL_BUILD_ASSETS) / sub, folder / sub);
    // A built manifest that does not parse throws here, which fails the test before any case runs.
    std::ifstream in(fs::path(SKYDUEL_BUILD_ASSETS) / "manifest.json");
    json manifest = json::parse(in);
    edit(manifest);
    std::ofstream(folder / "manifest.json") << manifest.dump(1);
    return folder.string();
  }

  // An asset folder of the built files whose picture `sprite` cannot be decoded.
  std::string brokenSprite(const std::string& name, const std::string& sprite) {
    // Here `sprites` is a real folder with one link per picture, unlike in `assets`, because a
    // single picture has to differ from the built ones.
    const fs::path folder = dir_ / name, built = SKYDUEL_BUILD_ASSETS;
    fs::create_directories(folder / "sprites");
    fs::create_symlink(built / "manifest.json", folder / "manifest.json");
    for (const char* sub : {"sounds", "fonts"}) fs::create_directory_symlink(built / sub, folder / sub);
    for (const auto& e : fs::directory_iterator(built / "sprites"))
      if (e.path().filename() != sprite + ".png") fs::create_symlink(e.path(), folder / "sprites" / e.path().filename());
    // The chosen picture is copied, not linked: breakImageData is given this path, and a change
    // made through a link would land in the built asset.
    fs::copy_file(built / "sprites" / (sprite + ".png"), folder / "sprites" / (sprite + ".png"));
    breakImageData((folder / "sprites" / (sprite + ".png")).string());
    return folder.string();
  }

  // The folder that the listings watch. Anything the test itself writes while the cases run has to
  // stay outside it.
  fs::path dir_;
};

// Returns a reference into `manifest`, so assigning to a field of the result edits the manifest in
// place. A name that is not there throws, so a renamed asset stops the test instead of leaving a
// case with an unchanged manifest.
json& entry(json& manifest, const char* group, const std::string& name) {
  for (json& e : manifest[group])
    if (e["name"] == name) return e;
  throw std::runtime_error("no " + name + " in the manifest");
}

// One run of the game and what its message must contain. `what` only labels failures. `args` goes
// through `split`, so its values cannot contain spaces.
struct Case {
  std::string what;
  std::string args;
  std::vector<std::string> mentions;  // each must be in the message
  // The defaults let most rows stop after `mentions`; a row that needs only a larger bound writes
  // {} here to reach the next field.
  GameEnv env = {};
  long boundKiB = kStartBoundKiB;
};

// Makes all bad inputs first, then runs the game once per row and puts each message through the
// same checks. The inputs must be complete before the loop, because each run is compared with a
// listing taken just before it. A new case needs only its input and a row.
TEST_F(BadInputs, EachStopsTheStartWithOneLineNamingItAndStatusTwo) {
  const std::string noWin = assets("no-win", [](json& m) {
    auto& s = m["sprites"];
    // remove_if only moves the kept entries forward; erase then cuts the leftover tail, so the
    // array really loses sWin.
    s.erase(std::remove_if(s.begin(), s.end(), [](const json& e) { return e["name"] == "sWin"; }), s.end());
  });
  const std::string wideStrip = assets("wide-strip", [](json& m) {
    entry(m, "sprites", "sPersonajeIDLE")["frames"] = 4096;
    entry(m, "sprites", "sPersonajeIDLE")["width"] = 16384;
  });
  // 1e308 still fits in a double, whose largest value is about 1.8e308, so it is a valid JSON
  // number and has to be refused for its size.
  const std::string endlessSound = assets("endless-sound", [](json& m) {
    entry(m, "sounds", "sPunch")["seconds"] = 1e308;
  });
  // The faulty line is the third, after a comment and a good line; the expected "bad.txt:3" holds
  // only if comment lines are counted too.
  const std::string badScript = file("bad.txt", "# ok\n3 tap F\n7 hold F\n");
  // Serves as both --input and --record in one case, where the listing also shows that the script
  // was left untouched.
  const std::string goodScript = file("good.txt", "room StageVesk1\nseed 4\n3 tap F\n");
  // The largest signed 64-bit value: it can be read without overflow, so a check for overflow
  // alone would let it through.
  const std::string hugeStep = file("huge-step.txt", "9223372036854775807 tap F\n");
  const std::string longLine = file("long-line.txt", "0 tap F\n" + std::string(2000, 'x') + "\n");
  // The message must show these bytes as the text \x1B and \x07; sent raw, they would colour the
  // terminal and ring its bell.
  const std::string controlBytes = file("control.txt", "1 \x1b[31mred\x07 A\n");
  const std::string nowhereRoom = file("nowhere-room.txt", "room Nowhere\nseed 2\n0 tap F\n");
  // Valid JSON with a value of the wrong type, whereas the next file is no JSON at all.
  const std::string numberSetting = file("settings.json", "{\"app_id\": 5}");
  const std::string notJson = file("broken.json", "{nope");
  // Written as text because 1e309 is beyond a double: a json value would hold infinity, which the
  // library writes out as null.
  const std::string hugeNumber = file("huge-number.json", "{\"app_id\": 1e309}");
  // Never created here. Many rows pass it so that a run which opened its trace before refusing the
  // bad input would leave a file for the listing to find.
  const std::string trace = path("trace.jsonl");
  const std::string shot = path("shot.png");
  // The trailing space lets a row append its own options directly.
  const std::string headless = "--headless --room StageVesk1 --steps 5 ";
  const std::string windowed = "--windowed --room StageVesk1 --steps 5 ";
  using namespace std::string_literals;
  // The s suffix keeps what follows the NUL; a plain literal would end there. The JSON before it
  // is 15 bytes long, so the NUL is byte 16, counted from 1, as the row expects.
  const std::string nulSettings = file("nul-settings.json", "{\"app_id\": \"a\"}\0garbage ["s);
  // The edit changes nothing: the manifest is complete and valid up to the NUL appended next, so
  // only the bytes after it can be at fault.
  const std::string nulManifest = assets("nul-manifest", [](json&) {});
  std::ofstream(nulManifest + "/manifest.json", std::ios::app) << "\0garbage ["s;
  const std::string nulScript = file("nul.txt", "0 tap D\0garbage\n"s);
  const std::string brokenMenu = brokenSprite("broken-menu", "sFondoMenu");
  // Without these variables SDL is given neither a display nor a driver to use, and the dummy
  // audio driver needs no sound device, so the missing display is what the run meets.
  GameEnv noDisplay;
  noDisplay.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  noDisplay.set = {{"SDL_AUDIODRIVER", "dummy"}};

  // Each row gives what, args, mentions, then env and bound where they differ from the defaults.
  const Case cases[] = {
      // Options the game does not know, or that the chosen mode does not take.
      {"an unknown option", "--no-such-option", {"--no-such-option"}},
      {"a windowed screenshot", windowed + "--screenshot " + shot, {"--screenshot", "--headless"},
       windowedWithoutDisplay()},
      {"a series without its file", headless + "--screenshot-every 2 --trace " + trace, {"--screenshot-every"}},
      {"trace objects without a trace", headless + "--trace-objects sPrueba", {"--trace-objects"}},
      {"a window and no window", headless + "--windowed --trace " + trace, {"--windowed"}},
      {"a headless recording", headless + "--record " + path("r.txt"), {"--record"}},
      {"a headless run without an end", "--headless --room StageVesk1 --trace " + trace, {"--steps"}},
      // Numbers: decimal only, within bounds, with a short plain message.
      {"steps in hex", "--headless --steps 0x10 --trace " + trace, {"--steps", "'0x10'", "1 to 1000000000"}},
      {"steps that are no number", "--headless --steps abc", {"--steps", "'abc'"}},
      {"steps past the bound", "--headless --steps 18446744073709551616 --trace " + trace, {"--steps"}},
      {"negative steps", "--headless --steps -3", {"--steps"}},
      {"no steps", "--headless --steps 0", {"--steps"}},
      {"a negative seed", "--headless --steps 5 --seed -1 --trace " + trace, {"--seed", "'-1'"}},
      {"a seed past 64 bits", "--headless --steps 5 --seed 18446744073709551616", {"--seed"}},
      {"a series every 0 steps", headless + "--screenshot " + shot + " --screenshot-every 0", {"--screenshot-every"}},
      {"an unknown room", "--headless --steps 5 --room NoSuchRoom --trace " + trace,
       {"NoSuchRoom", "StageVesk1", "Menu"}},
      {"a recording's unknown room", "--headless --steps 5 --input " + nowhereRoom + " --trace " + trace,
       {"Nowhere", "nowhere-room.txt"}},
      // Input scripts.
      {"a bad script line", headless + "--input " + badScript + " --trace " + trace, {"bad.txt:3"}},
      {"a missing script", headless + "--input " + path("missing.txt"), {"missing.txt"}},
      {"a script that is a folder", headless + "--input " + path("folder") + " --trace " + trace,
       {path("folder"), "folder"}},
      {"an endless script", headless + "--input /dev/zero --trace " + trace, {"/dev/zero", "16 MiB"}},
      {"a step at the end of long", headless + "--input " + hugeStep, {"huge-step.txt:1", "bad step number"}},
      {"a line over its cap", headless + "--input " + longLine, {"long-line.txt:2", "1024 bytes"}},
      {"control bytes in a script", headless + "--input " + controlBytes, {"control.txt:1", "\\x1B[31mred\\x07"}},
      // Settings.
      {"a setting that is no string", headless + "--settings " + numberSetting, {"settings.json", "app_id"}},
      {"settings that are no JSON", headless + "--settings " + notJson, {"broken.json"}},
      {"a number past a double in settings", headless + "--settings " + hugeNumber, {"huge-number.json"}},
      {"settings that are a folder", headless + "--settings " + path("folder") + " --trace " + trace,
       {path("folder")}},
      // Assets.
      {"no asset folder", headless + "--assets " + path("nowhere"), {"nowhere/manifest.json"}},
      {"a manifest without sWin", headless + "--assets " + noWin + " --trace " + trace,
       {"no-win/manifest.json", "sWin"}},
      {"frames x width past an int", headless + "--assets " + wideStrip, {"wide-strip/manifest.json", "sPersonajeIDLE"}},
      {"a sound of 1e308 seconds", headless + "--assets " + endlessSound, {"endless-sound/manifest.json", "sPunch"}},
      // Outputs: checked before the first step, and a failed write is an error.
      {"a screenshot into a missing folder", headless + "--screenshot " + path("missing/shot.png") + " --trace " + trace,
       {"missing/shot.png"}},
      {"a trace into a missing folder", headless + "--trace " + path("missing/trace.jsonl"), {"missing/trace.jsonl"}},
      {"a trace that is a folder", headless + "--trace " + path("folder"), {path("folder")}},
      {"a recording into a missing folder", windowed + "--record " + path("missing/r.txt") + " --trace " + trace,
       {"missing/r.txt"}, windowedWithoutDisplay()},
      {"a recording over the script it replays", windowed + "--input " + goodScript + " --record " + goodScript,
       {"good.txt", "would overwrite the input script"}, windowedWithoutDisplay()},
      {"one file for two outputs", windowed + "--trace " + trace + " --record " + trace, {"trace.jsonl", "both"},
       windowedWithoutDisplay()},
      {"a trace on a full disk", headless + "--trace /dev/full", {"/dev/full", "trace"}},
      {"a screenshot on a full disk", "--headless --room Menu --steps 2 --screenshot /dev/full", {"/dev/full", "screenshot"},
       {}, kDrawingBoundKiB},
      // A window where there is no display; and a video driver that is not there.
      {"a window without a display", windowed + "--record " + path("r.txt") + " --trace " + trace,
       {"no display", "--headless"}, noDisplay},
      {"a video driver that is not there", windowed + "--record " + path("r.txt"), {"nonexistent", "--headless"},
       {{{"SDL_VIDEODRIVER", "nonexistent"}, {"SDL_AUDIODRIVER", "dummy"}}, {}}},
      // Option values: never empty (which read as no option), never the next
      // option (the value before it forgotten), objects that the game has.
      {"an empty trace", headless + "--trace ''", {"--trace", "empty"}},
      {"an empty input script", headless + "--input '' --trace " + trace, {"--input", "empty"}},
      {"an empty settings file", headless + "--settings '' --trace " + trace, {"--settings", "empty"}},
      {"an empty screenshot", headless + "--screenshot '' --trace " + trace, {"--screenshot", "empty"}},
      {"an empty asset folder", headless + "--assets '' --trace " + trace, {"--assets", "empty"}},
      {"an empty room", "--headless --steps 5 --room '' --trace " + trace, {"--room", "empty"}},
      {"an empty seed", headless + "--seed '' --trace " + trace, {"--seed", "empty"}},
      {"empty steps", "--headless --room StageVesk1 --steps '' --trace " + trace, {"--steps", "empty"}},
      {"an empty series", headless + "--screenshot " + shot + " --screenshot-every ''", {"--screenshot-every", "empty"}},
      {"empty trace objects", headless + "--trace " + trace + " --trace-objects ''", {"--trace-objects", "empty"}},
      {"an empty recording", windowed + "--record '' --trace " + trace, {"--record", "empty"}, windowedWithoutDisplay()},
      {"a trace named like a flag", headless + "--trace --verbose", {"--trace", "'--verbose'"}},
      {"a trace before a stray option", headless + "--trace --steps 5", {"--trace", "'--steps'"}},
      {"an input script named like a flag", headless + "--input --verbose --trace " + trace, {"--input", "'--verbose'"}},
      {"settings named like a flag", headless + "--settings --headless --trace " + trace, {"--settings", "'--headless'"}},
      {"an asset folder named like a flag", headless + "--assets --verbose --trace " + trace, {"--assets", "'--verbose'"}},
      {"a screenshot named like a flag", headless + "--screenshot --verbose", {"--screenshot", "'--verbose'"}},
      {"a room named like a flag", "--headless --steps 5 --room --verbose --trace " + trace, {"--room", "'--verbose'"}},
      {"a recording named like a flag", windowed + "--record --verbose --trace " + trace, {"--record", "'--verbose'"},
       windowedWithoutDisplay()},
      {"trace objects named like a flag", headless + "--trace " + trace + " --trace-objects --verbose",
       {"--trace-objects", "'--verbose'"}},
      {"a seed like a flag", headless + "--seed --1 --trace " + trace, {"--seed", "'--1'"}},
      {"trace objects the game does not have", headless + "--trace " + trace + " --trace-objects sPrueba,objNope",
       {"--trace-objects", "'objNope'"}},
      // Text after a NUL byte is read, not dropped.
      {"settings with text after a NUL byte", headless + "--settings " + nulSettings + " --trace " + trace,
       {"nul-settings.json", "NUL byte at byte 16"}},
      {"a manifest with text after a NUL byte", headless + "--assets " + nulManifest + " --trace " + trace,
       {"nul-manifest/manifest.json", "NUL byte"}},
      {"a script with a NUL byte", headless + "--input " + nulScript + " --trace " + trace,
       {"nul.txt:1", "unknown key 'D\\x00garbage'"}},
      // One short line: a library's reason folded in, long values cut.
      {"a sprite whose image data cannot be decoded", "--headless --room Menu --steps 2 --assets " + brokenMenu +
       " --screenshot " + shot, {"broken-menu/sprites/sFondoMenu.png", "IDAT: invalid stored block lengths"},
       {}, kDrawingBoundKiB},
      {"a room of 100000 bytes", "--headless --steps 5 --room " + std::string(100000, 'r') + " --trace " + trace,
       {"unknown room 'rrrr", "rrr...'", "StageVesk1"}},
      {"a trace in a folder of 5000 bytes", headless + "--trace " + path(std::string(5000, 'p') + "/t.jsonl"),
       {"ppp...: its folder is not there"}},
      {"settings named with 5000 bytes", headless + "--settings " + path(std::string(5000, 's')), {"sss...: "}},
      {"an unknown option of 100000 bytes", headless + "--" + std::string(100000, 'x'), {"--xxx", "xxx... (see --help)"}},
  };
  // Beside `dir_` and not in it, or the captured messages would themselves count as a file written
  // by the run.
  const fs::path errFile = fs::temp_directory_path() / (dir_.filename().string() + ".err");
  // A value of 20 digits such as 18446744073709551616 may be quoted back, but 1e308 written out in
  // full, with its 309 digits, may not.
  const std::regex longNumber("[0-9]{21,}");
  for (const Case& c : cases) {
    // Taken anew for each case, so a stray file is reported once, for the run that wrote it.
    const Listing before = listing(dir_);
    GameRun r = runGame(split(c.args), errFile, c.env, c.boundKiB);
    EXPECT_EQ(r.status, 2) << c.what << ": " << r.err;
    EXPECT_FALSE(r.grewPastBound) << c.what << ": " << r.peakKiB << " KiB";
    EXPECT_FALSE(r.hung) << c.what;
    // A silent run ends the whole test here; the other checks record their failure and let the
    // remaining cases run.
    ASSERT_FALSE(r.err.empty()) << c.what;
    // Together with the byte check below, which skips only the last byte and refuses a newline
    // anywhere else, this makes the one newline the end of the message.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": " << r.err;
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(r.err.rfind("skyduel: ", 0), 0u) << c.what << ": " << r.err;
    // The prefix must be added once, even when an error passes through several layers on its way
    // out.
    EXPECT_EQ(r.err.find("skyduel: skyduel:"), std::string::npos) << c.what << ": " << r.err;
    for (const std::string& m : c.mentions) EXPECT_NE(r.err.find(m), std::string::npos) << c.what << ": " << r.err;
    // Only printable ASCII passes, 0x20 to 0x7E. As unsigned char, a byte of 0x80 or more is
    // reported as 128 to 255 and not as a negative number.
    for (unsigned char ch : r.err.substr(0, r.err.size() - 1))
      EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << c.what << ": byte " << int(ch) << " in " << r.err;
    EXPECT_FALSE(std::regex_search(r.err, longNumber)) << c.what << ": " << r.err;
    // The limit is 9 + 1024 + 3 + 1 = 1037 bytes, so the rows with names of 5000 and 100000 bytes
    // pass only if the value is cut.
    EXPECT_LE(r.err.size(), kMostLineBytes) << c.what << ": " << r.err;
    EXPECT_EQ(listing(dir_), before) << c.what << ": the run wrote into its folder";
  }
  fs::remove(errFile);
}

}  // namespace
}  // namespace skytest
