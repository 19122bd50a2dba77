#include "options.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "engine/decimal.h"
#include "engine/message_text.h"
#include "error_line.h"

namespace sky::app {

namespace {
constexpr int kUsageError = 2;

// A command line that cannot be run: the message names the option.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Numbers are taken as text and read by readDecimal, never by the library
// (which reads octal and hex, and wraps negative numbers).
struct NumberTexts {
  std::string seed, steps, screenshotEvery;
};

// A value may not be empty (which would read as no option at all), nor begin
// with "--": that is the next option, the value before it forgotten
// (`--trace --verbose`). A file of such a name is still reached as ./--name.
std::string plainValue(const std::string& value) {
  if (value.empty()) return "the value may not be empty";
  if (value.rfind("--", 0) == 0) return inQuotes(value) + " is an option, not a value";
  return "";
}

// Every option that takes a value has it checked, as it is read.
void checkEveryValue(CLI::App& cli) {
  const CLI::Validator plain(plainValue, "", "plain value");
  for (CLI::Option* option : cli.get_options())
    if (option->get_type_size() > 0) option->check(plain);
}

void describe(CLI::App& cli, Options& o, NumberTexts& n) {
  cli.add_flag("--windowed", o.windowed, "Keep a window instead of going full screen");
  cli.add_flag("--headless", o.headless, "Run without a window, as fast as possible (needs --steps)");
  cli.add_flag("--verbose", o.verbose, "Write debug lines to stderr");
  cli.add_option("--room", o.room, "Start in this room (default Menu, or the input script's own)");
  cli.add_option("--assets", o.assetDir, "Asset folder");
  cli.add_option("--settings", o.settingsFile, "Settings file (JSON) over the defaults");
  cli.add_option("--seed", n.seed, "Seed of the game's random numbers (default 1, or the input script's own)")
      ->type_name("N");
  cli.add_option("--steps", n.steps, "Stop after this many steps (1 to 1000000000)")->type_name("N");
  cli.add_option("--input", o.inputFile, "Feed this input script");
  cli.add_option("--trace", o.traceFile, "Write one JSON line per step to this file");
  cli.add_option("--trace-objects", o.traceObjects, "List only these objects in the trace")
      ->delimiter(',');
  cli.add_option("--screenshot", o.screenshotFile, "Write the last frame as a PNG (headless)");
  cli.add_option("--screenshot-every", n.screenshotEvery,
                 "Write a frame every N steps as well (FILE-NNNNNN.png)")
      ->type_name("N");
  cli.add_option("--record", o.recordFile, "Record the input of a windowed game as a script");
  checkEveryValue(cli);
}

template <class T>
T number(const std::string& option, const std::string& text, T least, T most) {
  auto value = readDecimal<T>(text, least, most);
  if (!value) throw UsageError(option + ": " + inQuotes(text) + " is not " + wholeNumberRange(least, most));
  return *value;
}

void readNumbers(const CLI::App& cli, const NumberTexts& n, Options& o) {
  o.roomGiven = cli.count("--room") > 0;
  o.seedGiven = cli.count("--seed") > 0;
  if (o.seedGiven)
    o.seed = number<std::uint64_t>("--seed", n.seed, 0, std::numeric_limits<std::uint64_t>::max());
  if (cli.count("--steps")) o.steps = number("--steps", n.steps, 1L, kMaxSteps);
  if (cli.count("--screenshot-every"))
    o.screenshotEvery = number("--screenshot-every", n.screenshotEvery, 1L, kMaxSteps);
}

// Each mode takes only the options it can honour; the rest are refused here
// rather than ignored later.
void checkMode(const CLI::App& cli, const Options& o) {
  if (o.headless) {
    if (o.windowed) throw UsageError("--windowed is for the game in a window, not --headless");
    if (!o.recordFile.empty()) throw UsageError("--record needs a windowed game, not --headless");
    if (o.steps < 0) throw UsageError("--headless needs --steps N: a run without a window has no other end");
  } else if (!o.screenshotFile.empty()) {
    throw UsageError("--screenshot needs --headless: the game in a window takes no screenshots");
  }
  if (cli.count("--screenshot-every") && o.screenshotFile.empty())
    throw UsageError("--screenshot-every needs --screenshot FILE to name the pictures");
  if (cli.count("--trace-objects") && o.traceFile.empty())
    throw UsageError("--trace-objects needs --trace FILE");
}
}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, int& exitCode) {
  Options o;
  NumberTexts numbers;
  CLI::App cli{"Skyduel: a fighting game in the sky", "skyduel"};
  cli.set_version_flag("--version", std::string("skyduel ") + SKYDUEL_VERSION);
  describe(cli, o, numbers);
  try {
    cli.parse(argc, argv);
    readNumbers(cli, numbers, o);
    checkMode(cli, o);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    exitCode = 0;
    return std::nullopt;
  } catch (const CLI::CallForVersion&) {
    std::cout << "skyduel " << SKYDUEL_VERSION << '\n';
    exitCode = 0;
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    // The library's message may echo a whole argument: it is cut as one.
    printError(echoed(e.what()) + " (see --help)");
    exitCode = kUsageError;
    return std::nullopt;
  } catch (const UsageError& e) {
    printError(std::string(e.what()) + " (see --help)");
    exitCode = kUsageError;
    return std::nullopt;
  }
  return o;
}

}  // namespace sky::app
