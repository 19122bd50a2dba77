#pragma once
// Keyboard, touch and pointer input, merged per step. The platform (or an
// input script) queues raw events; latch() turns them into this step's
// held / pressed / released state, merging the keyboard with every virtual
// key that carries the same code.
#include <array>
#include <vector>

#include "geometry.h"
#include "keys.h"

namespace sky {

// PointerMove: the mouse moved with no button down (it moves the pointer, touches nothing).
enum class RawKind { KeyDown, KeyUp, TouchDown, TouchMove, TouchUp, PointerMove };

struct RawEvent {
  RawKind kind;
  int code = 0;      // key code, for key events
  int touch = 0;     // touch id, for touch events (the mouse is touch 0)
  double x = 0, y = 0;  // HUD pixels, for touch events
};

class Input {
 public:
  void push(const RawEvent& e) { queue_.push_back(e); }
  // Start of a step: fold the queued events into this step's state.
  void latch();

  bool held(int code) const { return valid(code) && held_[code]; }
  bool pressed(int code) const { return valid(code) && pressed_[code]; }
  bool released(int code) const { return valid(code) && released_[code]; }

  // Pointer: any touch (or the left mouse button) counts. A press is held in
  // the step in which it began even when it was let go before that step, so
  // a quick click or a tap reaches what acts while the pointer is held.
  bool pointerHeld() const { return !touches_.empty() || pointerPressed_; }
  bool pointerPressed() const { return pointerPressed_; }
  bool pointerReleased() const { return pointerReleased_; }
  double pointerX() const { return pointerX_; }  // HUD pixels
  double pointerY() const { return pointerY_; }

  // Virtual keys: a HUD rectangle bound to a key code. Never removed by a room change.
  int addVirtualKey(double left, double top, double width, double height, int code);
  int virtualKeyCount() const { return static_cast<int>(vkeys_.size()); }
  void clearVirtualKeys() { vkeys_.clear(); }

  // Codes pressed / held / released this step, in ascending order.
  const std::vector<int>& pressedCodes() const { return pressedList_; }
  const std::vector<int>& heldCodes() const { return heldList_; }
  const std::vector<int>& releasedCodes() const { return releasedList_; }

 private:
  struct Touch {
    int id;
    double x, y;
  };
  struct VirtualKey {
    Box box;
    int code;
  };
  static bool valid(int code) { return code >= 0 && code < key::kCount; }
  Touch* findTouch(int id);

  std::vector<RawEvent> queue_;
  std::array<bool, key::kCount> keyboard_{};  // keyboard keys down now
  std::array<bool, key::kCount> held_{};
  std::array<bool, key::kCount> pressed_{};
  std::array<bool, key::kCount> released_{};
  std::vector<int> pressedList_, heldList_, releasedList_;
  std::vector<Touch> touches_;
  std::vector<VirtualKey> vkeys_;
  bool pointerPressed_ = false;
  bool pointerReleased_ = false;
  double pointerX_ = 0, pointerY_ = 0;
};

}  // namespace sky
