#pragma once
// The two ways the game runs, and the trace file both can write.
#include <fstream>
#include <memory>

#include "engine/trace.h"
#include "game_setup.h"

namespace sky::app {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

int runHeadless(const Options& options, GameSetup& setup);
int runWindowed(const Options& options, GameSetup& setup);

// The --trace file, if one was asked for. Throws StartupError when it cannot be written.
class TraceOutput {
 public:
  explicit TraceOutput(const Options& o);
  TraceWriter* writer() { return writer_.get(); }

 private:
  std::ofstream file_;
  std::unique_ptr<TraceWriter> writer_;
};

}  // namespace sky::app
