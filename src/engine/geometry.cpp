#include "geometry.h"

#include <algorithm>
#include <cmath>

namespace sky {

double boxGap(const Box& a, const Box& b) {
  double dx = std::max({0.0, b.left - a.right, a.left - b.right});
  double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
  return std::hypot(dx, dy);
}

}  // namespace sky
