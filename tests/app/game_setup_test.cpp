// What the start takes from the command line and from a replayed script.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/game_setup.h"

namespace skytest {
namespace {

namespace fs = std::filesystem;

// Writes a small replay script before each test. Its room StageVesk1 and seed 77 differ from the
// defaults, Menu and 1, so a test can tell where a value came from.
class GameStart : public ::testing::Test {
 protected:
  void SetUp() override {
    script_ = fs::temp_directory_path() / ("skyduel-start-replay-" + std::to_string(getpid()) + ".txt");
    std::ofstream(script_) << "# recorded by skyduel\nroom StageVesk1\nseed 77\n0 tap F\n";
  }
  void TearDown() override { fs::remove(script_); }

  sky::app::Options replay() const {
    sky::app::Options o;
    o.inputFile = script_.string();
    return o;
  }

  fs::path script_;
};

TEST_F(GameStart, AReplayStartsInTheRecordedRoomWithTheRecordedSeed) {
  auto g = sky::app::prepareGame(replay());
  EXPECT_EQ(g->room, "StageVesk1");
  EXPECT_EQ(g->seed, 77u);
}

TEST_F(GameStart, TheCommandLineWinsOverTheRecording) {
  sky::app::Options o = replay();
  // Menu is also the default room, so the seed is the stronger check: 5 is neither the recorded 77
  // nor the default 1. Each value is set along with its Given flag.
  o.room = "Menu";
  o.roomGiven = true;
  o.seed = 5;
  o.seedGiven = true;
  auto g = sky::app::prepareGame(o);
  EXPECT_EQ(g->room, "Menu");
  EXPECT_EQ(g->seed, 5u);
}

TEST_F(GameStart, WithoutAScriptTheDefaultsHold) {
  // script_ exists here too, but these options do not name it.
  auto g = sky::app::prepareGame(sky::app::Options{});
  EXPECT_EQ(g->room, "Menu");
  EXPECT_EQ(g->seed, 1u);
}

}  // namespace
}  // namespace skytest
