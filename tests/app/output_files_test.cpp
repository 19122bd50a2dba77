// The files a run writes, run as a user would. An output that is, or leads to,
// a file the run reads or another output is refused before the first step;
// a run that fails leaves every file that was there as it was; a killed run
// leaves its older outputs as they were and what it wrote, whole line by
// whole line, in NAME.part.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_process.h"

namespace skytest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::size_t kPathMax = 4096;  // Linux's limit on a path, its closing NUL included

// Every entry under `dir`, links as links, with what tells a change: a run
// that is refused adds, removes and changes nothing here.
using Tree = std::map<std::string, std::tuple<fs::file_type, std::uintmax_t, fs::file_time_type>>;
Tree tree(const fs::path& dir) {
  Tree out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    const fs::file_type type = e.symlink_status().type();
    const bool regular = type == fs::file_type::regular;
    out[e.path().string()] = {type, regular ? e.file_size() : 0,
                              regular ? e.last_write_time() : fs::file_time_type{}};
  }
  return out;
}

void flipBytes(const fs::path& p, std::size_t from, std::size_t count) {
  std::string bytes = fileBytes(p);
  for (std::size_t i = from; i < from + count && i < bytes.size(); ++i) bytes[i] ^= 0x55;
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class OutputFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("skyduel-outputs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
            "-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    for (const fs::path& m : mounts_) umount2(m.c_str(), MNT_DETACH);
    fs::remove_all(dir_);
  }

  std::string file(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return path(name);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // A copy of the built assets, to be spoiled or written over.
  std::string copyAssets(const std::string& name) {
    fs::copy(SKYDUEL_BUILD_ASSETS, dir_ / name, fs::copy_options::recursive);
    return path(name);
  }

  // A small file system of its own at `name`; false where none can be mounted.
  bool mountSmallDisk(const std::string& name, const char* size) {
    fs::create_directories(dir_ / name);
    const std::string options = std::string("size=") + size;
    if (mount("tmpfs", path(name).c_str(), "tmpfs", 0, options.c_str()) != 0) return false;
    mounts_.push_back(dir_ / name);
    return true;
  }

  GameRun run(const std::string& args, const GameEnv& env = {}) {
    return runGame(words(args), fs::temp_directory_path() / (dir_.filename().string() + ".err"), env);
  }

  fs::path dir_;
  std::vector<fs::path> mounts_;
};

struct Refused {
  std::string what;
  std::string args;
  std::vector<std::string> mentions;  // each must be in the message
  std::vector<std::string> kept;      // files that must stay byte for byte
  GameEnv env = {};
};

// The runs whose outputs would land on what they read or on each other: each
// stops before the first step with one line naming the output, status 2.
TEST_F(OutputFiles, AnOutputOnAFileTheRunReadsOrOnAnotherOutputIsRefused) {
  const std::string a = copyAssets("A");
  const std::string manifest = a + "/manifest.json", assetSettings = a + "/settings.json";
  const std::string sprite = a + "/sprites/sFondoMenu.png", music = a + "/sounds/MusicaMenu.wav";
  const std::string script = file("in.txt", "0 tap F\n");
  const std::string settings = file("set.json", "{\"app_id\": \"a\"}");
  fs::create_hard_link(script, dir_ / "hard.txt");
  fs::create_symlink("in.txt", dir_ / "soft.txt");
  fs::create_symlink("set.json", dir_ / "soft-set.png");
  const std::string trace = file("t.jsonl", "an older trace\n");
  fs::create_hard_link(trace, dir_ / "t-link.txt");
  // Names of a series: its pictures are NAME-NNNNNN.png at every tenth step.
  const std::string seriesScript = file("s-000000.png", "0 tap F\n");
  const std::string seriesSettings = file("q-000010.png", "{\"app_id\": \"a\"}");
  fs::create_hard_link(trace, dir_ / "h-000020.png");
  fs::create_symlink(sprite, dir_ / "l-000000.png");
  fs::create_directory(dir_ / "f-000020.png");
  const std::string cutPicture = file("w-000010.png.part", "a picture cut by a kill");
  const std::string cutTrace = file("old.jsonl.part", "{\"step\":0}\n");
  // A screenshot whose name fits (with ".part") and whose series' names do not.
  const std::string longName = path(std::string(244, 'x') + ".png");
  // The same for the length of a path: "./" repeated up to the limit.
  std::string deep = dir_.string() + "/";
  while (deep.size() + std::string("p.png.part").size() < kPathMax - 5) deep += "./";
  const std::string headless = "--headless --room StageVesk1 --steps 30 ";
  const std::string windowed = "--windowed --room StageVesk1 --steps 5 ";

  const Refused cases[] = {
      {"a trace on the manifest", headless + "--assets " + a + " --trace " + manifest, {"A/manifest.json", "trace"},
       {manifest}},
      {"a trace on the asset folder's settings", headless + "--assets " + a + " --trace " + assetSettings,
       {"A/settings.json", "trace"}, {assetSettings}},
      {"a screenshot on a sprite", headless + "--assets " + a + " --screenshot " + sprite,
       {"sFondoMenu.png", "screenshot"}, {sprite}},
      {"a recording on a sound", windowed + "--assets " + a + " --record " + music, {"MusicaMenu.wav", "recording"},
       {music}, windowedWithoutDisplay()},
      {"a trace on a hard link to the script", headless + "--input " + script + " --trace " + path("hard.txt"),
       {"hard.txt", "input script"}, {script}},
      {"a trace on a link to the script", headless + "--input " + script + " --trace " + path("soft.txt"),
       {"soft.txt", "input script"}, {script}},
      {"a screenshot on a link to the settings", headless + "--settings " + settings + " --screenshot " +
       path("soft-set.png"), {"soft-set.png", "settings file"}, {settings}},
      {"a recording on a hard link to the trace", windowed + "--trace " + trace + " --record " + path("t-link.txt"),
       {"t-link.txt", "both"}, {trace}, windowedWithoutDisplay()},
      {"a series picture on the script", headless + "--input " + seriesScript + " --screenshot " + path("s.png") +
       " --screenshot-every 10", {"s-000000.png", "input script"}, {seriesScript}},
      {"a series picture on the settings", headless + "--settings " + seriesSettings + " --screenshot " +
       path("q.png") + " --screenshot-every 10", {"q-000010.png", "settings file"}, {seriesSettings}},
      {"a series picture on the trace", headless + "--trace " + path("s-000010.png") + " --screenshot " +
       path("s.png") + " --screenshot-every 10", {"s-000010.png", "trace", "screenshot series"}},
      {"a series picture on a hard link to the trace", headless + "--trace " + trace + " --screenshot " +
       path("h.png") + " --screenshot-every 10", {"h-000020.png", "both"}, {trace}},
      {"a series picture on a link to a sprite", headless + "--assets " + a + " --screenshot " + path("l.png") +
       " --screenshot-every 10", {"l-000000.png", "asset file"}, {sprite}},
      {"a series picture on a folder", headless + "--screenshot " + path("f.png") + " --screenshot-every 10",
       {"f-000020.png", "folder"}},
      {"series names past the name length", headless + "--screenshot " + longName + " --screenshot-every 10",
       {"the name is too long for the screenshot series"}},
      {"series paths past the path length", headless + "--screenshot " + deep + "p.png --screenshot-every 10",
       {"the path is too long for the screenshot series"}},
      {"a series picture left cut by a kill", headless + "--screenshot " + path("w.png") + " --screenshot-every 10",
       {"w-000010.png.part"}, {cutPicture}},
      {"a trace left by a kill", headless + "--trace " + path("old.jsonl"), {"old.jsonl.part"}, {cutTrace}},
  };
  for (const Refused& c : cases) {
    std::map<std::string, std::string> kept;
    for (const std::string& k : c.kept) kept[k] = fileBytes(k);
    const Tree before = tree(dir_);
    GameRun r = run(c.args, c.env);
    EXPECT_EQ(r.status, 2) << c.what << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": " << r.err;
    EXPECT_EQ(r.err.rfind("skyduel: ", 0), 0u) << c.what << ": " << r.err;
    for (const std::string& m : c.mentions) EXPECT_NE(r.err.find(m), std::string::npos) << c.what << ": " << r.err;
    for (const auto& [name, bytes] : kept) EXPECT_TRUE(fileBytes(name) == bytes) << c.what << ": " << name << " changed";
    EXPECT_EQ(tree(dir_), before) << c.what << ": the run wrote into its folder";
  }
}

// The same outputs are taken when nothing collides: a trace through a link
// replaces the file the link leads to (keeping its permissions), the link
// stays, and no .part is left.
TEST_F(OutputFiles, ARunThatEndsWellPutsEachOutputInPlace) {
  fs::create_directory(dir_ / "real");
  const std::string real = file("real/t.jsonl", "an older trace\n");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("real/t.jsonl", dir_ / "link.jsonl");
  file("s-000000.png", "an older picture");
  GameRun r = run("--headless --room StageVesk1 --steps 3 --trace " + path("link.jsonl") + " --screenshot " +
                  path("s.png") + " --screenshot-every 2");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.jsonl"));
  EXPECT_EQ(lines(fileBytes(real)).size(), 3u);
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  for (const char* shot : {"s.png", "s-000000.png", "s-000002.png"})
    EXPECT_EQ(fileBytes(dir_ / shot).substr(1, 3), "PNG") << shot;
  for (const auto& e : fs::recursive_directory_iterator(dir_))
    EXPECT_NE(e.path().extension(), ".part") << e.path();
}

// A run that fails after its outputs were opened: a sprite whose picture data
// cannot be decoded (headless), the menu music in a coding the mixer does not
// read (windowed). The older trace, recording and pictures stay as they were,
// and the run's own .part files go.
TEST_F(OutputFiles, ARunThatFailsLaterLeavesTheOlderOutputsAsTheyWere) {
  const std::string badSprite = copyAssets("bad-sprite");
  const fs::path png = fs::path(badSprite) / "sprites" / "sFondoMenu.png";
  flipBytes(png, fileBytes(png).find("IDAT") + 40, 40);
  const std::string badMusic = copyAssets("bad-music");
  const fs::path wav = fs::path(badMusic) / "sounds" / "MusicaMenu.wav";
  std::string wave = fileBytes(wav);
  wave[wave.find("fmt ") + 8] = 0x50;  // the format tag: MPEG
  std::ofstream(wav, std::ios::binary | std::ios::trunc) << wave;

  const std::string trace = file("t.jsonl", "an older trace\n"), shot = file("s.png", "an older picture");
  const std::string first = file("s-000000.png", "an older first picture"), rec = file("r.txt", "0 tap F\n");
  struct Failing {
    std::string what, args, mention;
    GameEnv env;
  };
  const Failing cases[] = {
      {"an undecodable sprite", "--headless --room Menu --steps 5 --assets " + badSprite + " --trace " + trace +
       " --screenshot " + shot + " --screenshot-every 1", "sFondoMenu.png", {}},
      {"music in an unread coding", "--windowed --room Menu --steps 5 --assets " + badMusic + " --trace " + trace +
       " --record " + rec, "MusicaMenu.wav", windowedWithoutDisplay()},
  };
  for (const Failing& c : cases) {
    const Tree before = tree(dir_);
    GameRun r = run(c.args, c.env);
    EXPECT_EQ(r.status, 2) << c.what << ": " << r.err;
    EXPECT_NE(r.err.find(c.mention), std::string::npos) << c.what << ": " << r.err;
    EXPECT_EQ(fileBytes(trace), "an older trace\n") << c.what;
    EXPECT_EQ(fileBytes(shot), "an older picture") << c.what;
    EXPECT_EQ(fileBytes(first), "an older first picture") << c.what;
    EXPECT_EQ(fileBytes(rec), "0 tap F\n") << c.what;
    EXPECT_EQ(tree(dir_), before) << c.what << ": the run left files behind";
  }
}

// A full disk in the middle of a run: the trace has lines in its .part when a
// picture no longer fits. Every older output stays whole, nothing cut is left.
TEST_F(OutputFiles, AFullDiskLeavesTheOlderScreenshotsWhole) {
  if (!mountSmallDisk("disk", "1m")) GTEST_SKIP() << "no small file system can be mounted here";
  const std::string disk = path("disk");
  const std::string outputs = " --trace " + disk + "/t.jsonl --screenshot " + disk + "/s.png --screenshot-every 2";
  ASSERT_EQ(run("--headless --room Menu --steps 3" + outputs).status, 0);
  std::map<std::string, std::string> older;
  for (const char* name : {"t.jsonl", "s.png", "s-000000.png", "s-000002.png"})
    older[name] = fileBytes(dir_ / "disk" / name);
  ASSERT_EQ(older["s.png"].substr(1, 3), "PNG");
  // Room for two trace lines of the fight, not for a picture of it.
  struct statvfs fsInfo {};
  ASSERT_EQ(statvfs(disk.c_str(), &fsInfo), 0);
  const std::uintmax_t freeBytes = std::uintmax_t(fsInfo.f_bavail) * fsInfo.f_frsize;
  constexpr std::uintmax_t kLeft = 8 * 1024;
  ASSERT_GT(freeBytes, kLeft);
  std::ofstream(disk + "/filler", std::ios::binary) << std::string(freeBytes - kLeft, 'f');
  const Tree before = tree(dir_);

  GameRun r = run("--headless --room StageVesk1 --steps 3" + outputs);
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find("No space left"), std::string::npos) << r.err;
  for (const auto& [name, bytes] : older) EXPECT_TRUE(fileBytes(dir_ / "disk" / name) == bytes) << name;
  EXPECT_EQ(tree(dir_), before) << "the run left files behind";
}

// kill -9 in the middle of a long run: the older trace is as it was, and the
// .part holds whole lines, the last one with its newline. The game is stopped
// before the kill so that the kill does not land inside a write: the system
// may cut a write of several pages at a kill, and between its writes (one per
// line) the file always ends with a whole line.
TEST_F(OutputFiles, AKilledRunLeavesWholeLinesInTheTracesPart) {
  const std::string trace = file("t.jsonl", "an older trace\n");
  const fs::path part = dir_ / "t.jsonl.part";
  int pid = startGame({"--headless", "--room", "StageVesk1", "--steps", "1000000000", "--trace", trace}, {});
  ASSERT_GT(pid, 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (lines(fileBytes(part)).size() < 20 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  int status = 0;
  kill(pid, SIGSTOP);
  waitpid(pid, &status, WUNTRACED);
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  const std::string text = fileBytes(part);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  const std::vector<std::string> written = lines(text);
  ASSERT_GE(written.size(), 20u);
  json last = json::parse(written.back(), nullptr, false);
  ASSERT_FALSE(last.is_discarded()) << written.back().substr(0, 80);
  EXPECT_EQ(last["step"], written.size() - 1);
  EXPECT_EQ(fileBytes(trace), "an older trace\n");

  // The next run does not write over what the killed one left.
  GameRun again = run("--headless --room StageVesk1 --steps 3 --trace " + trace);
  EXPECT_EQ(again.status, 2);
  EXPECT_NE(again.err.find("t.jsonl.part"), std::string::npos) << again.err;
  EXPECT_TRUE(fileBytes(part) == text);
}

}  // namespace
}  // namespace skytest
