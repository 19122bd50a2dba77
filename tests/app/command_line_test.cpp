// The skyduel command line, run as a separate process.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/game_process.h"

namespace skytest {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives "", the same as an empty one. AKilledGameKeepsItsRecording
// relies on this to poll for a file the game has yet to create.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Cuts at whitespace only and knows no quotes, so "--steps 12" becomes two arguments and a path
// holding a space would be torn apart.
std::vector<std::string> split(const std::string& args) {
  std::vector<std::string> out;
  std::istringstream in(args);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Counts newlines, so a last line without one is left out: "a\nb" gives 1.
int lineCount(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

std::vector<std::string> traceLines(const fs::path& p) {
  std::vector<std::string> out;
  std::istringstream in(readFile(p));
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Gives each test an empty directory of its own. Inputs are written there with file(), and run()
// returns only after the game has ended, so its outputs can be read back at once.
class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps runs of the suite side by side (other build trees) apart.
    dir_ = fs::temp_directory_path() /
           ("skyduel-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
            "-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The stream is a temporary that closes at the end of its statement, so the text is written out
  // before the path is handed to a game.
  fs::path file(const std::string& name, const std::string& text) {
    fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }

  GameRun run(const std::string& args, const GameEnv& env = {}) {
    return runGame(split(args), fs::temp_directory_path() / (dir_.filename().string() + ".err"), env);
  }

  fs::path dir_;
};

TEST_F(CommandLine, HelpAndVersionSucceed) {
  EXPECT_EQ(run("--help").status, 0);
  EXPECT_EQ(run("--version").status, 0);
}

TEST_F(CommandLine, ABrokenAssetStopsTheGameNamingTheFile) {
  fs::path assets = dir_ / "assets";
  fs::copy(SKYDUEL_BUILD_ASSETS, assets, fs::copy_options::recursive);
  std::ofstream(assets / "sprites" / "sPersonajeIDLE.png", std::ios::trunc) << "not a picture";
  GameRun r = run("--headless --room StageVesk1 --steps 1 --assets " + assets.string());
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(lineCount(r.err), 1) << r.err;
  EXPECT_NE(r.err.find("sPersonajeIDLE.png"), std::string::npos) << r.err;
}

TEST_F(CommandLine, HeadlessRunWritesOneTraceLinePerStep) {
  fs::path trace = dir_ / "trace.jsonl";
  GameRun r = run("--headless --room StageVesk1 --steps 12 --trace " + trace.string());
  ASSERT_EQ(r.status, 0) << r.err;
  std::string t = readFile(trace);
  EXPECT_EQ(lineCount(t), 12);
  // Searching back from position 0 can match only at the start, which makes this a prefix test:
  // the trace must open with step 0.
  EXPECT_EQ(t.rfind("{\"step\":0,\"room\":\"StageVesk1\"", 0), 0u) << t.substr(0, 80);
}

TEST_F(CommandLine, StepsAndSeedAreDecimal) {
  fs::path trace = dir_ / "trace.jsonl";
  // "010" would be 8 if read as octal, but the trace must have 10 lines. The seed is 2^64 - 1, the
  // largest unsigned 64-bit value; the test asks only that the run accepts it.
  GameRun r = run("--headless --room StageVesk1 --steps 010 --seed 18446744073709551615 --trace " +
                  trace.string());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(lineCount(readFile(trace)), 10);
}

TEST_F(CommandLine, TheFirstTraceLineHoldsTheFirstRoomsCreation) {
  fs::path trace = dir_ / "trace.jsonl";
  ASSERT_EQ(run("--headless --room Menu --steps 2 --trace " + trace.string()).status, 0);
  auto lines = traceLines(trace);
  ASSERT_EQ(lines.size(), 2u);
  auto events = [&](int step) {
    return nlohmann::json::parse(lines[step])["events"].get<std::vector<std::string>>();
  };
  for (const char* e : {"room Menu", "loop MusicaMenu", "ads_init"}) {
    EXPECT_NE(std::find(events(0).begin(), events(0).end(), e), events(0).end()) << e << ": " << lines[0];
    EXPECT_EQ(std::find(events(1).begin(), events(1).end(), e), events(1).end()) << e << ": " << lines[1];
  }
}

TEST_F(CommandLine, TraceObjectsLimitsTheInstancesListed) {
  fs::path trace = dir_ / "trace.jsonl";
  ASSERT_EQ(run("--headless --room StageVesk1 --steps 2 --trace-objects sPrueba --trace " +
                trace.string()).status, 0);
  std::string t = readFile(trace);
  // The search is on raw text, so it needs the keys written without spaces. Asking for sPrueba as
  // well keeps an empty trace from passing on the absence of objPared alone.
  EXPECT_NE(t.find("\"object\":\"sPrueba\""), std::string::npos);
  EXPECT_EQ(t.find("\"object\":\"objPared\""), std::string::npos);
}

TEST_F(CommandLine, SameSeedAndInputGiveTheSameTrace) {
  fs::path script = file("input.txt", "0 down D\n20 up D\n25 tap F\n30 down X\n60 up X\n");
  auto traceOf = [&](const std::string& name, int seed) {
    fs::path trace = dir_ / name;
    std::string args = "--headless --room StageVesk1 --steps 120 --seed " + std::to_string(seed) +
                       " --input " + script.string() + " --trace " + trace.string();
    // This can't be an ASSERT: gtest's fatal assertions return without a value, which a lambda
    // returning a string does not allow.
    EXPECT_EQ(run(args).status, 0);
    return readFile(trace);
  };
  std::string a = traceOf("a.jsonl", 4), b = traceOf("b.jsonl", 4);
  // Two missing traces would both read as "" and compare equal.
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, b);
}

TEST_F(CommandLine, ScreenshotIsAPng) {
  fs::path shot = dir_ / "shot.png";
  ASSERT_EQ(run("--headless --room StageVesk1 --steps 3 --screenshot " + shot.string()).status, 0);
  std::string png = readFile(shot);
  // The size is settled first because substr throws when its start is past the end. The name
  // stands in bytes 1 to 3 of the 8-byte PNG signature.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
}

// A screenshot run draws only the frames it saves; nothing else about the
// run changes.
TEST_F(CommandLine, ScreenshotsLeaveTheTraceAsItIs) {
  fs::path script = file("input.txt", "0 down D\n20 up D\n25 tap F\n30 down X\n60 up X\n");
  auto traceOf = [&](const std::string& name, const std::string& extra) {
    fs::path trace = dir_ / name;
    std::string args = "--headless --room StageVesk1 --steps 150 --seed 5 --input " + script.string() +
                       " --trace " + trace.string() + extra;
    EXPECT_EQ(run(args).status, 0) << extra;
    return readFile(trace);
  };
  std::string plain = traceOf("plain.jsonl", "");
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(traceOf("shot.jsonl", " --screenshot " + (dir_ / "last.png").string()), plain);
  EXPECT_EQ(traceOf("every.jsonl", " --screenshot " + (dir_ / "s.png").string() + " --screenshot-every 40"),
            plain);
  // The 150 steps are numbered 0 to 149, so every 40th is 0, 40, 80 and 120, and 160 is never
  // reached. s.png is the closing picture of the series run; last.png comes from the run without a
  // series.
  for (const char* saved : {"last.png", "s-000000.png", "s-000040.png", "s-000080.png", "s-000120.png", "s.png"})
    EXPECT_TRUE(fs::exists(dir_ / saved)) << saved;
  EXPECT_FALSE(fs::exists(dir_ / "s-000160.png"));
}

// The saved picture is the last step's, drawn as if every step had been.
TEST_F(CommandLine, TheSavedPictureIsTheLastStepsPicture) {
  fs::path a = dir_ / "a.png", b = dir_ / "b.png";
  ASSERT_EQ(run("--headless --room StageVesk1 --steps 120 --screenshot " + a.string()).status, 0);
  // Saving at every step makes this run draw all 120 frames, where the first draws one. Equal
  // bytes show that skipping frames does not alter the last picture.
  ASSERT_EQ(run("--headless --room StageVesk1 --steps 120 --screenshot " + b.string() + " --screenshot-every 1")
                .status,
            0);
  EXPECT_EQ(readFile(a), readFile(b));
}

TEST_F(CommandLine, VerboseNamesTheRenderer) {
  std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + SKYDUEL_BINARY +
                    " --windowed --verbose --steps 2 >/dev/null 2>" + (dir_ / "err.txt").string();
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::string err = readFile(dir_ / "err.txt");
  EXPECT_NE(err.find("skyduel: renderer software (software"), std::string::npos) << err;
}

// A recording names its room and seed at its head; a replay starts from them
// unless the command line names others.
TEST_F(CommandLine, AReplayStartsWhereTheRecordingWasMade) {
  fs::path recording = dir_ / "recording.txt";
  GameRun r = run("--windowed --room StageVesk1 --seed 7 --steps 2 --record " + recording.string(),
                  windowedWithoutDisplay());
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string head = readFile(recording);
  // No input is made, so the recording is its head alone. The check is fatal because the replay
  // script is built on this text.
  ASSERT_EQ(head, "# recorded by skyduel\nroom StageVesk1\nseed 7\n");
  // The same recording with some input, as a player would have made it.
  fs::path replay = file("replay.txt", head + "0 down D\n20 up D\n25 tap F\n");

  auto trace = [&](const std::string& name, const std::string& args) {
    fs::path t = dir_ / name;
    // The local variable run hides the member function, hence this->.
    GameRun run = this->run("--headless --steps 40 --trace " + t.string() + " " + args);
    EXPECT_EQ(run.status, 0) << args << ": " << run.err;
    return readFile(t);
  };
  // Neither room nor seed is given here, so both must come from the script's head; the direct run
  // gets them as arguments, with a script that has no head.
  const std::string replayed = trace("replayed.jsonl", "--input " + replay.string());
  const std::string direct =
      trace("direct.jsonl", "--room StageVesk1 --seed 7 --input " + file("bare.txt", "0 down D\n20 up D\n25 tap F\n").string());
  EXPECT_EQ(replayed.rfind("{\"step\":0,\"room\":\"StageVesk1\"", 0), 0u) << replayed.substr(0, 60);
  // Comparing inside EXPECT_TRUE keeps two whole traces out of the failure message.
  EXPECT_TRUE(replayed == direct) << "the replay differs from the game it recorded";
  const std::string elsewhere = trace("elsewhere.jsonl", "--room Menu --input " + replay.string());
  EXPECT_EQ(elsewhere.rfind("{\"step\":0,\"room\":\"Menu\"", 0), 0u) << elsewhere.substr(0, 60);
}

// A kill keeps what was recorded up to then: the file is written as the game
// goes, under NAME.part, and an older recording under NAME is left as it was.
TEST_F(CommandLine, AKilledGameKeepsItsRecording) {
  fs::path recording = file("recording.txt", "# an older recording\n0 tap F\n");
  fs::path part = dir_ / "recording.txt.part";
  // Without --steps nothing here tells the game to end. startGame returns at once, where runGame
  // would wait for the end.
  int pid = startGame({"--windowed", "--room", "StageVesk1", "--seed", "3", "--record", recording.string()},
                      windowedWithoutDisplay());
  // A failed start gives -1, and kill(-1, SIGKILL) would signal every process this user may
  // signal, so the test must stop here.
  ASSERT_GT(pid, 0);
  const std::string head = "# recorded by skyduel\nroom StageVesk1\nseed 3\n";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The head must be in the file before the kill. After 60 seconds the loop gives up, the game is
  // still killed and reaped, and the later comparison reports a missing head.
  while (readFile(part) != head && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  // A game that ended by itself before the kill shows an exit status here, not a signal.
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(readFile(part), head);
  EXPECT_EQ(readFile(recording), "# an older recording\n0 tap F\n");
}

}  // namespace
}  // namespace skytest
