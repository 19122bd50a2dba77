#pragma once
// The entrance animation every fighter plays until the start banner ends the
// entrance: it runs at 0.4 frames per step, and its definition chooses what
// happens at the last frame.
#include "engine/world.h"

namespace sky::core {

enum class EntranceEnd {
  Holds,      // it stops on its last frame
  LoopsBack,  // it jumps back to its loop frame
  Repeats,    // it runs on from its first frame
};

struct Entrance {
  EntranceEnd end = EntranceEnd::Holds;
  int loopFrame = 0;  // with LoopsBack

  static constexpr Entrance holds() { return {EntranceEnd::Holds}; }
  static constexpr Entrance repeats() { return {EntranceEnd::Repeats}; }
  static constexpr Entrance loopsBackTo(int frame) { return {EntranceEnd::LoopsBack, frame}; }
};

constexpr double kEntranceFrameSpeed = 0.4;

// One step of the entrance animation.
void playEntrance(Instance& fighter, const Entrance& entrance);

}  // namespace sky::core
