#pragma once
// The entrance animation every fighter plays until the start banner ends the
// entrance: it runs at its own frame speed (0.4 frames per step unless its
// definition says otherwise), and its definition chooses what happens at the
// last frame.
#include "engine/world.h"

namespace sky::core {

constexpr double kEntranceFrameSpeed = 0.4;

enum class EntranceEnd {
  Holds,      // it stops on its last frame
  LoopsBack,  // it jumps back to its loop frame
  Repeats,    // it runs on from its first frame
};

struct Entrance {
  EntranceEnd end = EntranceEnd::Holds;
  int loopFrame = 0;  // with LoopsBack
  double frameSpeed = kEntranceFrameSpeed;

  static constexpr Entrance holds(double speed = kEntranceFrameSpeed) { return {EntranceEnd::Holds, 0, speed}; }
  static constexpr Entrance repeats(double speed = kEntranceFrameSpeed) {
    return {EntranceEnd::Repeats, 0, speed};
  }
  static constexpr Entrance loopsBackTo(int frame, double speed = kEntranceFrameSpeed) {
    return {EntranceEnd::LoopsBack, frame, speed};
  }
};

// One step of the entrance animation.
void playEntrance(Instance& fighter, const Entrance& entrance);

}  // namespace sky::core
