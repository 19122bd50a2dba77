/*
 * Turns outside bytes into one-line text: printable asks shownBytes what the next byte will take
 * before appendShown writes it, so the two must agree.
 */
#include "message_text.h"

#include <cstdio>

namespace sky {

namespace {
constexpr std::size_t kEscapeBytes = 4;  // "\xNN"

void appendShown(std::string& out, unsigned char c) {
  if (c >= 0x20 && c < 0x7F) {
    out += static_cast<char>(c);
    return;
  }
  char escaped[kEscapeBytes + 1];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
  out += escaped;
}

std::size_t shownBytes(unsigned char c) { return c >= 0x20 && c < 0x7F ? 1 : kEscapeBytes; }
}  // namespace

std::string printable(std::string_view text, std::size_t maxBytes) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Tested before appending, so an escape goes in whole or not at all: with maxBytes 5, two 0x01
    // bytes show one \x01, then the mark.
    if (out.size() + shownBytes(c) > maxBytes) return out + kCutMark;
    appendShown(out, c);
  }
  return out;
}

std::string echoed(std::string_view value) { return printable(value, kMaxEchoBytes); }

std::string inQuotes(std::string_view value) { return "'" + echoed(value) + "'"; }

}  // namespace sky
