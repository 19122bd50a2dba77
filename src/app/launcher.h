#pragma once
// Starts the game from its options: loads the assets and settings, then runs
// it in a window or headless. Returns the process exit status (2 for bad
// input: an unknown room, a bad asset, settings or input file, an output that
// cannot be written, a window asked for with no display).
#include "options.h"

namespace sky::app {

int launch(const Options& options);

}  // namespace sky::app
