#pragma once
// Tolerant comparisons for game numbers. Every number in game code is a
// double, and fades, frame counters and health drift by a few ulps (a fade of
// 1 by 0.02 ends at -6.2e-16 after 50 steps), so game code compares through
// these helpers and never with the raw operators.
#include <cmath>

namespace sky {

constexpr double kEpsilon = 1e-5;

inline bool eq(double a, double b) { return std::fabs(a - b) <= kEpsilon; }
inline bool ne(double a, double b) { return !eq(a, b); }
inline bool lt(double a, double b) { return a < b && !eq(a, b); }
inline bool gt(double a, double b) { return a > b && !eq(a, b); }
inline bool le(double a, double b) { return a < b || eq(a, b); }
inline bool ge(double a, double b) { return a > b || eq(a, b); }

}  // namespace sky
