#pragma once
// The one line the game prints for an error: "skyduel: WHAT". Bytes that a
// terminal could take for a command (control bytes, anything outside printable
// ASCII) are shown as \xNN, so a script's or a file name's bytes only ever
// appear as text, and the message stays on one line.
#include <string>

namespace sky::app {

std::string printable(const std::string& text);
void printError(const std::string& what);

}  // namespace sky::app
