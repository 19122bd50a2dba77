#pragma once
// Small helpers for the menu tests: the real game run headless from a menu
// room, and a pointer (mouse or one finger) that presses, holds and lets go.
#include <gtest/gtest.h>

#include <string>

#include "support/game_harness.h"

namespace skymenu {

using sky::testing::GameHarness;

// Where an instance of the object stands (its sprites are centred there).
struct Spot {
  double x, y;
};

inline Spot spotOf(const GameHarness& h, const std::string& object) {
  sky::Instance* i = h.first(object);
  EXPECT_NE(i, nullptr) << object << " is not in room " << const_cast<GameHarness&>(h).world().roomName();
  return i ? Spot{i->x, i->y} : Spot{-1000, -1000};
}

// Begins a press at the point and runs one step with it down.
inline void pressAt(GameHarness& h, Spot p) {
  h.touchDown(0, p.x, p.y);
  h.step();
}
inline void moveTo(GameHarness& h, Spot p) {
  h.touchMove(0, p.x, p.y);
  h.step();
}
// Lets go and runs one step.
inline void release(GameHarness& h) {
  h.touchUp(0);
  h.step();
}
inline void clickAt(GameHarness& h, Spot p) {
  pressAt(h, p);
  release(h);
}
// Down and up within one step, as a quick click or a touchpad tap: the press
// counts as held in that step, and nothing stays held after it.
inline void tapAt(GameHarness& h, Spot p) {
  h.touchDown(0, p.x, p.y);
  h.touchUp(0);
  h.step();
}
// The mouse moves there with no button down, and one step runs.
inline void hoverAt(GameHarness& h, Spot p) {
  h.pointerMove(p.x, p.y);
  h.step();
}
inline void clickOn(GameHarness& h, const std::string& object) { clickAt(h, spotOf(h, object)); }

inline bool playing(GameHarness& h, const std::string& sound) {
  return h.world().audio().isPlaying(h.assets().sound(sound));
}

// A corner of the menus that no button covers.
constexpr Spot kEmptySpot{640, 700};

}  // namespace skymenu
