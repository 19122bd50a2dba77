#include "fight_rules.h"

namespace sky::core {

namespace {
// Explosion radius in px: a size of 0.6 gives a spark, 10 and 15 a burst that
// stays well inside a close-range camera.
constexpr double kExplosionBase = 10;
constexpr double kExplosionPerSize = 6;
}  // namespace

void explosion(World& w, double x, double y, double size, Color color) {
  w.particles().explosion(x, y, kExplosionBase + kExplosionPerSize * size, color);
}

double gapBetween(const Instance& a, const Instance& b) { return boxGap(a.bbox(), b.bbox()); }

}  // namespace sky::core
