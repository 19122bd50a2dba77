#pragma once
// Colours are 24-bit integers with red in the low byte and blue in the top
// byte (0xBBGGRR), as the game's numbers give them.
#include <algorithm>
#include <cstdint>

namespace sky {

using Color = std::uint32_t;

constexpr Color kBlack = 0;
constexpr Color kRed = 255;
constexpr Color kGreen = 65280;
constexpr Color kYellow = 65535;
constexpr Color kCyan = 16776960;
constexpr Color kPurple = 8388736;
constexpr Color kMagenta = 16711935;
constexpr Color kWhite = 16777215;

constexpr int colorRed(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int colorGreen(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int colorBlue(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr Color makeColor(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// Blend of two colours: t = 0 gives a, t = 1 gives b (t is clamped).
Color mergeColor(Color a, Color b, double t);

}  // namespace sky
