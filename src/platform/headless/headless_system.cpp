/*
 * Keeps every debug line in debugLines and echoes it to stderr when echo_ is set.
 */
#include "headless_system.h"

#include <iostream>

namespace sky::headless {

void HeadlessSystem::debug(const std::string& line) {
  debugLines.push_back(line);
  if (echo_) std::cerr << "skyduel: " << line << '\n';
}

}  // namespace sky::headless
