#pragma once
// The two ways the game runs.
#include "game_setup.h"

namespace sky::app {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

int runHeadless(const Options& options, GameSetup& setup);
int runWindowed(const Options& options, GameSetup& setup);

}  // namespace sky::app
