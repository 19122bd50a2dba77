/*
 * Prints errors to stderr; the byte limit is applied before the prefix.
 */
#include "error_line.h"

#include <iostream>

#include "engine/message_text.h"

namespace sky::app {

void printError(const std::string& what) {
  std::cerr << "skyduel: " << printable(what, kMaxErrorLineBytes) << '\n';
}

}  // namespace sky::app
