#pragma once
// The one line the game prints for an error: "skyduel: WHAT", made printable
// (engine/message_text.h) and cut after kMaxErrorLineBytes, so that even a
// message a library made from a long value stays one readable line.
#include <cstddef>
#include <string>

namespace sky::app {

constexpr std::size_t kMaxErrorLineBytes = 1024;

void printError(const std::string& what);

}  // namespace sky::app
