/*
 * Converts between key codes and script names, with one table serving both directions so that they
 * stay inverse.
 */
#include "keys.h"

#include <array>
#include <cctype>
#include <utility>

#include "decimal.h"

namespace sky::key {

namespace {
constexpr std::array<std::pair<const char*, int>, 3> kNamedKeys{{
    {"Enter", Enter}, {"Pause", Pause}, {"Escape", Escape}}};
}

std::optional<int> fromName(const std::string& name) {
  for (const auto& [n, code] : kNamedKeys)
    if (name == n) return code;
  // Digits are not names: "9" falls through and means code 9, while the code of the character '9'
  // is written "57".
  if (name.size() == 1 && std::isupper(static_cast<unsigned char>(name[0]))) return name[0];
  return readDecimal(name, 0, kCount - 1);
}

std::string name(int code) {
  for (const auto& [n, c] : kNamedKeys)
    if (c == code) return n;
  if (code >= 'A' && code <= 'Z') return std::string(1, static_cast<char>(code));
  return std::to_string(code);
}

}  // namespace sky::key
