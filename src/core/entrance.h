#pragma once
// The entrance animation every fighter plays until the start banner ends the
// entrance: it runs at its pace (0.4 frames per step unless its definition
// says otherwise), and its definition chooses what happens at the last frame.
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
  static constexpr Entrance loopsBackTo(int frame) { return {EntranceEnd::LoopsBack, frame}; }
  // The same entrance at another pace: Entrance::loopsBackTo(13).at(1.0 / 3).
  constexpr Entrance at(double speed) const { return {end, loopFrame, speed}; }
};

// One step of the entrance animation.
void playEntrance(Instance& fighter, const Entrance& entrance);

}  // namespace sky::core
