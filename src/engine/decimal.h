#pragma once
// Whole numbers from outside text (command line, input scripts): decimal
// digits only, so "010" is ten and "0x10", "+5", "-1", " 7" and "1e3" are
// refused, and always within stated bounds.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace sky {

// The value of `text` when it is written in decimal digits and lies within
// [least, most]; nullopt for anything else, an overflow included.
template <class T>
std::optional<T> readDecimal(std::string_view text, T least, T most) {
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  T value{};
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  if (err != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < least || value > most) return std::nullopt;
  return value;
}

// "a whole number from LEAST to MOST", for messages about a refused number.
template <class T>
std::string wholeNumberRange(T least, T most) {
  return "a whole number from " + std::to_string(least) + " to " + std::to_string(most);
}

}  // namespace sky
