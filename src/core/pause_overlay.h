#pragma once
// The pause overlay objControl: on creation it pauses the sound, takes a
// snapshot of the scene (the own draw handlers of the visible instances,
// drawn into an off-screen surface in camera coordinates) and deactivates
// every other instance; it then shows the snapshot under a dark veil with a
// text until a tap or Enter closes it and brings everything back.
#include "engine/world.h"

namespace sky::core {

class PauseOverlay : public Instance {
 public:
  int pausaSurface = -1;

  void onCreate() override;
  void onStep() override;
  void onKeyPress(int code) override;
  void onDraw() override;
  void onDrawHud() override;
  // Leaving the fight while paused (exit pressed with the pause key) leaves no surface behind.
  void onRoomEnd() override;
  void describe(VarList& v) const override { v.add("pausaSurface", pausaSurface); }

  static constexpr double kVeilAlpha = 0.5;

 private:
  void takeSnapshot();
  void close();
};

}  // namespace sky::core
