/*
 * Blends packed colours channel by channel, rounding to the nearest whole value: 0 and 255 at 0.5
 * give 128.
 */
#include "color.h"

#include <cmath>

namespace sky {

Color mergeColor(Color a, Color b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto mix = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
  return makeColor(mix(colorRed(a), colorRed(b)), mix(colorGreen(a), colorGreen(b)),
                   mix(colorBlue(a), colorBlue(b)));
}

}  // namespace sky
