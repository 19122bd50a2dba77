#pragma once
// The command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sky::app {

// Bounds of the numbers on the command line (read in decimal only).
constexpr long kMaxSteps = 1'000'000'000;

struct Options {
  bool windowed = false;
  bool headless = false;
  bool verbose = false;
  std::string room = "Menu";
  bool roomGiven = false;  // --room was on the command line (over a replay's own room)
  std::string assetDir;
  std::string settingsFile;
  std::uint64_t seed = 1;
  bool seedGiven = false;  // --seed was on the command line (over a replay's own seed)
  long steps = -1;         // -1: no end but the game's own (windowed only)
  std::string inputFile;
  std::string traceFile;
  std::vector<std::string> traceObjects;
  std::string screenshotFile;
  long screenshotEvery = 0;
  std::string recordFile;
};

// Parses the command line. On --help or --version, or on an error, returns
// nullopt and sets exitCode (0, or 2 with a one-line message on stderr). A
// number outside its bounds or not in decimal, an option that the chosen mode
// does not take, and a headless run without --steps are errors.
std::optional<Options> parseOptions(int argc, char** argv, int& exitCode);

}  // namespace sky::app
