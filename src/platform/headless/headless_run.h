#pragma once
// Runs a world without a window, as fast as it can: each step feeds the
// scripted input of that step, runs it, and writes its trace line.
#include <functional>
#include <optional>

#include "engine/input_script.h"
#include "engine/trace.h"
#include "engine/world.h"

namespace sky::headless {

struct RunOptions {
  long steps = -1;                      // stop after this many steps (-1: until the game ends)
  const InputScript* input = nullptr;   // scripted input, may be null
  TraceWriter* trace = nullptr;         // one line per step, may be null
  // Called after each step (screenshots, test probes).
  std::function<void(World&, long step)> afterStep;
};

// Returns the number of steps run.
long run(World& world, const RunOptions& options);

}  // namespace sky::headless
