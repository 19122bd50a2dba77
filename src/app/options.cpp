#include "options.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace sky::app {

namespace {
constexpr int kUsageError = 2;

void describe(CLI::App& cli, Options& o) {
  cli.add_flag("--windowed", o.windowed, "Keep a window instead of going full screen");
  cli.add_flag("--headless", o.headless, "Run without a window, as fast as possible");
  cli.add_flag("--verbose", o.verbose, "Write debug lines to stderr");
  cli.add_option("--room", o.room, "Start in this room (default Menu)");
  cli.add_option("--assets", o.assetDir, "Asset folder");
  cli.add_option("--settings", o.settingsFile, "Settings file (JSON) over the defaults");
  cli.add_option("--seed", o.seed, "Seed of the game's random numbers");
  cli.add_option("--steps", o.steps, "Stop after this many steps")->check(CLI::NonNegativeNumber);
  cli.add_option("--input", o.inputFile, "Feed this input script");
  cli.add_option("--trace", o.traceFile, "Write one JSON line per step to this file");
  cli.add_option("--trace-objects", o.traceObjects, "List only these objects in the trace")
      ->delimiter(',');
  cli.add_option("--screenshot", o.screenshotFile, "Write the last frame as a PNG");
  cli.add_option("--screenshot-every", o.screenshotEvery,
                 "Write a frame every N steps (FILE-NNNNNN.png)")
      ->check(CLI::PositiveNumber);
  cli.add_option("--record", o.recordFile, "Record the input of a windowed game as a script");
}
}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, int& exitCode) {
  Options o;
  CLI::App cli{"Skyduel: a fighting game in the sky", "skyduel"};
  cli.set_version_flag("--version", std::string("skyduel ") + SKYDUEL_VERSION);
  describe(cli, o);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    exitCode = 0;
    return std::nullopt;
  } catch (const CLI::CallForVersion&) {
    std::cout << "skyduel " << SKYDUEL_VERSION << '\n';
    exitCode = 0;
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    std::cerr << "skyduel: " << e.what() << " (see --help)\n";
    exitCode = kUsageError;
    return std::nullopt;
  }
  if (!o.recordFile.empty() && o.headless) {
    std::cerr << "skyduel: --record needs a windowed game, not --headless\n";
    exitCode = kUsageError;
    return std::nullopt;
  }
  return o;
}

}  // namespace sky::app
