#include "launcher.h"

#include <iostream>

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
    std::cerr << "skyduel: " << e.what() << '\n';
    return kBadInput;
  } catch (const AssetError& e) {
    std::cerr << "skyduel: " << e.what() << '\n';
    return kBadInput;
  } catch (const std::exception& e) {
    std::cerr << "skyduel: " << e.what() << '\n';
    return kFailure;
  }
}

}  // namespace sky::app
