/*
 * Prepares the game, runs it in the chosen mode and turns a thrown exception into a printed line
 * and an exit status.
 */
#include "launcher.h"

#include "error_line.h"
#include "output_files.h"
#include "platform/sdl/sdl_window.h"
#include "run_modes.h"

namespace sky::app {

namespace {
constexpr int kBadInput = 2;
constexpr int kFailure = 1;
}  // namespace

int launch(const Options& o) {
  try {
    auto setup = prepareGame(o);
    return o.headless ? runHeadless(o, *setup) : runWindowed(o, *setup);
  } catch (const StartupError& e) {
    printError(e.what());
    return kBadInput;
  } catch (const AssetError& e) {
    printError(e.what());
    return kBadInput;
  } catch (const OutputError& e) {
    printError(e.what());
    return kBadInput;
  } catch (const sdl::NoDisplay& e) {
    printError(e.what());
    return kBadInput;
  } catch (const std::exception& e) {
    // Must stay the last handler: placed earlier, it would catch StartupError too and return 1
    // instead of 2.
    printError(e.what());
    return kFailure;
  }
}

}  // namespace sky::app
