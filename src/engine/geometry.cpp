/*
 * Turns degrees into unit vectors and measures gaps between boxes. fmod keeps the sign, so -90 is
 * first raised to 270 and gives exactly {0, 1}.
 */
#include "geometry.h"

#include <algorithm>
#include <cmath>

namespace sky {

Heading heading(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360;
  if (d == 0) return {1, 0};
  if (d == 90) return {0, -1};
  if (d == 180) return {-1, 0};
  if (d == 270) return {0, 1};
  double r = d * kPi / 180.0;
  return {std::cos(r), -std::sin(r)};
}

// Gaps of 3 across and 4 down give 5.
double boxGap(const Box& a, const Box& b) {
  double dx = std::max({0.0, b.left - a.right, a.left - b.right});
  double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
  return std::hypot(dx, dy);
}

}  // namespace sky
