#pragma once
// The command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sky::app {

struct Options {
  bool windowed = false;
  bool headless = false;
  bool verbose = false;
  std::string room = "Menu";
  std::string assetDir;
  std::string settingsFile;
  std::uint64_t seed = 1;
  long steps = -1;
  std::string inputFile;
  std::string traceFile;
  std::vector<std::string> traceObjects;
  std::string screenshotFile;
  long screenshotEvery = 0;
  std::string recordFile;
};

// Parses the command line. On --help or --version, or on an error, returns
// nullopt and sets exitCode (0, or 2 with a one-line message on stderr).
std::optional<Options> parseOptions(int argc, char** argv, int& exitCode);

}  // namespace sky::app
