#include "error_line.h"

#include <cstdio>
#include <iostream>

namespace sky::app {

std::string printable(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  return out;
}

void printError(const std::string& what) { std::cerr << "skyduel: " << printable(what) << '\n'; }

}  // namespace sky::app
