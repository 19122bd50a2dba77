#pragma once
// Key codes shared by the keyboard, the touch virtual keys and input scripts.
#include <optional>
#include <string>

namespace sky::key {

constexpr int Enter = 13;
constexpr int Pause = 19;
constexpr int Escape = 27;
constexpr int A = 65;
constexpr int C = 67;
constexpr int D = 68;
constexpr int F = 70;
constexpr int G = 71;
constexpr int H = 72;
constexpr int J = 74;
constexpr int S = 83;
constexpr int V = 86;
constexpr int W = 87;
constexpr int X = 88;

constexpr int kCount = 256;  // codes are 0..255

// "A", "Enter", "Pause", "Escape" or a decimal number; nullopt when unknown.
std::optional<int> fromName(const std::string& name);
// The name an input script uses for a code (a number when it has no name).
std::string name(int code);

}  // namespace sky::key
