#pragma once
// Small rules every fighter shares: sides, facing, moving every instance of
// an object, ending a projectile with its trail.
#include "engine/compare.h"
#include "engine/world.h"

namespace sky::core {

constexpr int kEffectPriority = 1;

// The other counts as to the right when its x is greater than one's own,
// otherwise (also when equal) as to the left.
inline bool toRight(const Instance& self, const Instance& other) { return gt(other.x, self.x); }
inline double facing(const Instance& i) { return i.xscale < 0 ? -1 : 1; }

// Moves every instance of the object by dx (nothing when there is none).
inline void nudgeAll(World& w, ObjectId object, double dx) {
  w.each(object, [dx](Instance& i) { i.x += dx; });
}

inline void playOnce(World& w, SoundId s) { w.audio().play(s, kEffectPriority, false); }
inline void playIfSilent(World& w, SoundId s) {
  if (!w.audio().isPlaying(s)) playOnce(w, s);
}

// An explosion at a point, its size given in the game's units (0.6 a spark, 10 and 15 bursts).
void explosion(World& w, double x, double y, double size, Color color);

// Gap between the bounding boxes of two instances (0 when they overlap).
double gapBetween(const Instance& a, const Instance& b);

}  // namespace sky::core
