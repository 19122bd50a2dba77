#pragma once
// The entrance animation every fighter plays until the start banner ends the
// entrance: it runs at 0.4 frames per step unless its definition sets another
// pace, and its definition chooses what happens at the last frame.
#include "engine/world.h"

namespace sky::core {

enum class EntranceEnd {
  Holds,      // it stops on its last frame
  LoopsBack,  // it jumps back to its loop frame
  Repeats,    // it runs on from its first frame
};

constexpr double kEntranceFrameSpeed = 0.4;

struct Entrance {
  EntranceEnd end = EntranceEnd::Holds;
  int loopFrame = 0;  // with LoopsBack
  double frameSpeed = kEntranceFrameSpeed;

  static constexpr Entrance holds() { return {EntranceEnd::Holds}; }
  static constexpr Entrance repeats() { return {EntranceEnd::Repeats}; }
  static constexpr Entrance loopsBackTo(int frame, double speed = kEntranceFrameSpeed) {
    return {EntranceEnd::LoopsBack, frame, speed};
  }
};

// One step of the entrance animation.
void playEntrance(Instance& fighter, const Entrance& entrance);

}  // namespace sky::core
