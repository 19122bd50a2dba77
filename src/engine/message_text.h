#pragma once
// Outside text as an error message shows it. Bytes that a terminal could take
// for a command (control bytes, anything outside printable ASCII) are shown as
// \xNN, so a file's or an option's bytes only ever appear as text and the
// message stays on one line (a NUL byte included: it never ends the message).
// A value from outside (a file name, a room, a word of a script) is cut after
// kMaxEchoBytes and marked with "...", so one long value cannot fill the line.
#include <cstddef>
#include <string>
#include <string_view>

namespace sky {

constexpr std::size_t kMaxEchoBytes = 200;
constexpr const char* kCutMark = "...";

// `text` made printable and, when that is longer than `maxBytes`, cut to at
// most `maxBytes` (never inside a \xNN) with kCutMark after it.
std::string printable(std::string_view text, std::size_t maxBytes = std::string_view::npos);

// A value echoed in a message: printable, cut after kMaxEchoBytes.
std::string echoed(std::string_view value);

// The same in single quotes: "'value'".
std::string inQuotes(std::string_view value);

}  // namespace sky
