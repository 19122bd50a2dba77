/*
 * Folds the queued events, in the order they came, into the state of one step. keyboard_ and
 * touches_ carry over between steps, while downEvent remembers a press even when its release is in
 * the same queue. Held keys are then rebuilt from both and compared with the last step's held_ to
 * find what was pressed and released.
 */
#include "input.h"

#include <algorithm>

namespace sky {

Input::Touch* Input::findTouch(int id) {
  for (auto& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

int Input::addVirtualKey(double left, double top, double width, double height, int code) {
  vkeys_.push_back({Box{left, top, left + width, top + height}, code});
  return static_cast<int>(vkeys_.size()) - 1;
}

void Input::latch() {
  std::array<bool, key::kCount> downEvent{};
  pointerPressed_ = pointerReleased_ = false;
  for (const RawEvent& e : queue_) {
    switch (e.kind) {
      case RawKind::KeyDown:
        if (valid(e.code)) keyboard_[e.code] = downEvent[e.code] = true;
        break;
      case RawKind::KeyUp:
        if (valid(e.code)) keyboard_[e.code] = false;
        break;
      case RawKind::TouchDown:
        if (Touch* t = findTouch(e.touch)) {
          t->x = e.x;
          t->y = e.y;
        } else {
          touches_.push_back({e.touch, e.x, e.y});
        }
        pointerPressed_ = true;
        pointerX_ = e.x;
        pointerY_ = e.y;
        // A touch that starts and ends in one frame still presses its keys.
        for (const auto& k : vkeys_)
          if (contains(k.box, e.x, e.y) && valid(k.code)) downEvent[k.code] = true;
        break;
      case RawKind::TouchMove:
        if (Touch* t = findTouch(e.touch)) {
          t->x = e.x;
          t->y = e.y;
          pointerX_ = e.x;
          pointerY_ = e.y;
        }
        break;
      case RawKind::PointerMove:
        pointerX_ = e.x;
        pointerY_ = e.y;
        break;
      case RawKind::TouchUp:
        // The end of an unknown touch is ignored and does not count as a pointer release.
        if (findTouch(e.touch)) {
          std::erase_if(touches_, [&](const Touch& t) { return t.id == e.touch; });
          pointerReleased_ = true;
        }
        break;
    }
  }
  queue_.clear();

  // Virtual keys follow where the touches are now, so a finger sliding off one releases it and
  // sliding onto another presses that.
  std::array<bool, key::kCount> now = keyboard_;
  for (const auto& t : touches_)
    for (const auto& k : vkeys_)
      if (valid(k.code) && contains(k.box, t.x, t.y)) now[k.code] = true;

  pressedList_.clear();
  heldList_.clear();
  releasedList_.clear();
  for (int c = 0; c < key::kCount; ++c) {
    bool was = held_[c];
    // A key that goes down and up within one step is pressed and released but not held.
    pressed_[c] = (!was && now[c]) || downEvent[c];
    // Released: held before and not now, or down and up within this frame (a key
    // that was never down is not released).
    released_[c] = (was && !now[c]) || (downEvent[c] && !now[c]);
    held_[c] = now[c];
    if (pressed_[c]) pressedList_.push_back(c);
    if (held_[c]) heldList_.push_back(c);
    if (released_[c]) releasedList_.push_back(c);
  }
}

}  // namespace sky
