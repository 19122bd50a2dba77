// The skyduel command line, run as a separate process.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string err;
};

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("skyduel-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path file(const std::string& name, const std::string& text) {
    fs::path p = dir_ / name;
    std::ofstream(p) << text;
    return p;
  }

  Result run(const std::string& args) {
    fs::path errFile = dir_ / "stderr.txt";
    std::string cmd = std::string(SKYDUEL_BINARY) + " " + args + " >/dev/null 2>" + errFile.string();
    int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(errFile)};
  }

  fs::path dir_;
};

int lineCount(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

TEST_F(CommandLine, HelpAndVersionSucceed) {
  EXPECT_EQ(run("--help").status, 0);
  EXPECT_EQ(run("--version").status, 0);
}

TEST_F(CommandLine, BadInputIsOneLineAndStatusTwo) {
  fs::path script = file("bad.txt", "# ok\n3 tap F\n7 hold F\n");
  fs::path settings = file("settings.json", "{\"app_id\": 5}");
  fs::path notJson = file("broken.json", "{nope");
  struct Case {
    std::string args;
    std::string mentions;
  };
  const Case cases[] = {
      {"--no-such-option", "--no-such-option"},
      {"--headless --room NoSuchRoom", "NoSuchRoom"},
      {"--headless --room StageVesk1 --input " + script.string(), "bad.txt:3"},
      {"--headless --room StageVesk1 --input " + (dir_ / "missing.txt").string(), "missing.txt"},
      {"--headless --room StageVesk1 --settings " + settings.string(), "app_id"},
      {"--headless --room StageVesk1 --settings " + notJson.string(), "broken.json"},
      {"--headless --room StageVesk1 --assets " + (dir_ / "nowhere").string(), "manifest.json"},
      {"--headless --steps -3", "steps"},
  };
  for (const Case& c : cases) {
    Result r = run(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(lineCount(r.err), 1) << c.args << ": " << r.err;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.args << ": " << r.err;
  }
}

TEST_F(CommandLine, ABrokenAssetStopsTheGameNamingTheFile) {
  fs::path assets = dir_ / "assets";
  fs::copy(SKYDUEL_BUILD_ASSETS, assets, fs::copy_options::recursive);
  std::ofstream(assets / "sprites" / "sPersonajeIDLE.png", std::ios::trunc) << "not a picture";
  Result r = run("--headless --room StageVesk1 --steps 1 --assets " + assets.string());
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(lineCount(r.err), 1) << r.err;
  EXPECT_NE(r.err.find("sPersonajeIDLE.png"), std::string::npos) << r.err;
}

TEST_F(CommandLine, HeadlessRunWritesOneTraceLinePerStep) {
  fs::path trace = dir_ / "trace.jsonl";
  Result r = run("--headless --room StageVesk1 --steps 12 --trace " + trace.string());
  ASSERT_EQ(r.status, 0) << r.err;
  std::string t = readFile(trace);
  EXPECT_EQ(lineCount(t), 12);
  EXPECT_EQ(t.rfind("{\"step\":0,\"room\":\"StageVesk1\"", 0), 0u) << t.substr(0, 80);
}

TEST_F(CommandLine, TraceObjectsLimitsTheInstancesListed) {
  fs::path trace = dir_ / "trace.jsonl";
  ASSERT_EQ(run("--headless --room StageVesk1 --steps 2 --trace-objects sPrueba --trace " +
                trace.string()).status, 0);
  std::string t = readFile(trace);
  EXPECT_NE(t.find("\"object\":\"sPrueba\""), std::string::npos);
  EXPECT_EQ(t.find("\"object\":\"objPared\""), std::string::npos);
}

TEST_F(CommandLine, SameSeedAndInputGiveTheSameTrace) {
  fs::path script = file("input.txt", "0 down D\n20 up D\n25 tap F\n30 down X\n60 up X\n");
  auto traceOf = [&](const std::string& name, int seed) {
    fs::path trace = dir_ / name;
    std::string args = "--headless --room StageVesk1 --steps 120 --seed " + std::to_string(seed) +
                       " --input " + script.string() + " --trace " + trace.string();
    EXPECT_EQ(run(args).status, 0);
    return readFile(trace);
  };
  std::string a = traceOf("a.jsonl", 4), b = traceOf("b.jsonl", 4);
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, b);
}

TEST_F(CommandLine, ScreenshotIsAPng) {
  fs::path shot = dir_ / "shot.png";
  ASSERT_EQ(run("--headless --room StageVesk1 --steps 3 --screenshot " + shot.string()).status, 0);
  std::string png = readFile(shot);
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
  for (const char* saved : {"last.png", "s-000000.png", "s-000040.png", "s-000080.png", "s-000120.png", "s.png"})
    EXPECT_TRUE(fs::exists(dir_ / saved)) << saved;
  EXPECT_FALSE(fs::exists(dir_ / "s-000160.png"));
}

// The saved picture is the last step's, drawn as if every step had been.
TEST_F(CommandLine, TheSavedPictureIsTheLastStepsPicture) {
  fs::path a = dir_ / "a.png", b = dir_ / "b.png";
  ASSERT_EQ(run("--headless --room StageVesk1 --steps 120 --screenshot " + a.string()).status, 0);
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

}  // namespace
