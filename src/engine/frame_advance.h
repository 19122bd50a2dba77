#pragma once
// One step of an instance's animation: the frame it started from, the frame
// it came to (after the wrap to frame 0) and the pace, on a sprite of
// `frames` frames. The runtime records it as it advances the frame, so that
// a rule can ask whether the animation passed a frame in that step: a frame
// summed from fractions (a third, 4/15 of a frame a step) comes to a whole
// frame only within a few ulps, and from an odd start may never come to it.
#include <cmath>

#include "compare.h"

namespace sky {

struct FrameAdvance {
  double from = 0, to = 0;
  double by = 0;   // 0: it did not run forward (stopped, or running backward)
  int frames = 0;  // of the sprite it ran on

  // The step carried the frame onto or past frame n, across the wrap as
  // well; of the steps of a pass over n exactly one does, whatever fraction
  // the pass started from (at a pace below the sprite's frame count). A
  // frame beyond the sprite's count is passed only when the frame's value
  // comes onto it (1.9999999 of two frames, which the sprite shown next may
  // have), never by the wrap back to frame 0.
  bool passes(double n) const {
    if (by <= 0 || n < 0) return false;
    // Where the step began on the sprite's frames: a frame left beyond the
    // count by a longer sprite starts over at the wrap.
    const double start = from - std::floor(from / frames) * frames;
    if (n >= frames) return lt(start, n) && ge(to, n);
    const double end = start + by;
    return (lt(start, n) && ge(end, n)) || (lt(start, n + frames) && ge(end, n + frames));
  }
};

}  // namespace sky
