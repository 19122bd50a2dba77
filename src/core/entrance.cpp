/*
 * Sets the pace anew every step and, at the last frame, zeroes it again to hold, jumps back or
 * lets the animation run on.
 */
#include "entrance.h"

namespace sky::core {

void playEntrance(Instance& f, const Entrance& e) {
  f.frameSpeed = e.frameSpeed;
  if (!f.atLastFrame()) return;
  switch (e.end) {
    case EntranceEnd::Holds: f.frameSpeed = 0; break;
    case EntranceEnd::LoopsBack: f.frame = e.loopFrame; break;
    case EntranceEnd::Repeats: break;
  }
}

}  // namespace sky::core
