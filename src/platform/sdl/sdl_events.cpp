/*
 * Drains the SDL queue, turns key, left-button and finger events into raw input and hands the rest
 * to a second listener. pumpEvents passes each event to translate, which picks a helper by type; a
 * helper returns nothing for input to be ignored. Positions go through the given Letterbox, so it
 * must match the current window. Only fingers_ lasts between calls: it ties a finger to its touch
 * number from down to up.
 */
#include "sdl_events.h"

#include <set>

#include "key_map.h"

namespace sky::sdl {

namespace {

// Starts above kMouseTouch, so a finger and the mouse never share a number.
constexpr int kFirstFingerTouch = 1;

sky::RawEvent touchEvent(sky::RawKind kind, int touch, HudPoint p) {
  sky::RawEvent e{kind};
  e.touch = touch;
  e.x = p.x;
  e.y = p.y;
  return e;
}

// SDL also reports touches as mouse events under this id; counting them would make one tap arrive
// twice.
bool isLeftButton(const SDL_MouseButtonEvent& e) {
  return e.button == SDL_BUTTON_LEFT && e.which != SDL_TOUCH_MOUSEID;
}

}  // namespace

bool SdlEvents::pumpEvents(sky::Input& input, const Letterbox& box, const RawListener& onEvent,
                           const OtherListener& onOther) {
  bool quit = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // The loop goes on after a quit, so events queued behind it are still delivered.
    if (e.type == SDL_QUIT) quit = true;
    if (std::optional<sky::RawEvent> raw = translate(e, box)) {
      input.push(*raw);
      if (onEvent) onEvent(*raw);
    } else if (onOther) {
      // Ignored input, such as key repeats, arrives here too.
      onOther(e);
    }
  }
  return quit;
}

// Finger events change fingers_, so pass events in the order they came.
std::optional<sky::RawEvent> SdlEvents::translate(const SDL_Event& e, const Letterbox& box) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return key(e.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return mouseButton(e.button, box);
    case SDL_MOUSEMOTION:
      return mouseMotion(e.motion, box);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return finger(e.tfinger, box);
    default:
      return std::nullopt;
  }
}

std::optional<sky::RawEvent> SdlEvents::key(const SDL_KeyboardEvent& e) const {
  int code = gameKeyCode(e.keysym.sym);
  // A held key gives a single KeyDown.
  if (e.repeat || code == kNoKey) return std::nullopt;
  sky::RawEvent raw{e.type == SDL_KEYDOWN ? sky::RawKind::KeyDown : sky::RawKind::KeyUp};
  raw.code = code;
  return raw;
}

std::optional<sky::RawEvent> SdlEvents::mouseButton(const SDL_MouseButtonEvent& e,
                                                    const Letterbox& box) const {
  if (!isLeftButton(e)) return std::nullopt;
  auto kind = e.type == SDL_MOUSEBUTTONDOWN ? sky::RawKind::TouchDown : sky::RawKind::TouchUp;
  return touchEvent(kind, kMouseTouch, box.toHud(e.x, e.y));
}

std::optional<sky::RawEvent> SdlEvents::mouseMotion(const SDL_MouseMotionEvent& e,
                                                    const Letterbox& box) const {
  if (e.which == SDL_TOUCH_MOUSEID) return std::nullopt;
  // Without the left button the mouse only moves the pointer (menu hover).
  sky::RawKind kind = (e.state & SDL_BUTTON_LMASK) ? sky::RawKind::TouchMove : sky::RawKind::PointerMove;
  return touchEvent(kind, kMouseTouch, box.toHud(e.x, e.y));
}

std::optional<sky::RawEvent> SdlEvents::finger(const SDL_TouchFingerEvent& e,
                                               const Letterbox& box) {
  // SDL gives finger positions as fractions of the window: 0.5 of 1280 is 640.
  HudPoint p = box.toHud(e.x * box.windowWidth, e.y * box.windowHeight);
  if (e.type == SDL_FINGERDOWN) return touchEvent(sky::RawKind::TouchDown, claimFinger(e.fingerId), p);
  auto it = fingers_.find(e.fingerId);
  // A finger whose press was not seen has no number, so its moves and release are dropped.
  if (it == fingers_.end()) return std::nullopt;
  int touch = it->second;
  if (e.type == SDL_FINGERMOTION) return touchEvent(sky::RawKind::TouchMove, touch, p);
  fingers_.erase(it);
  return touchEvent(sky::RawKind::TouchUp, touch, p);
}

int SdlEvents::claimFinger(SDL_FingerID id) {
  if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
  std::set<int> used;
  for (const auto& [finger, touch] : fingers_) used.insert(touch);
  // With touches 1 and 3 down, the next finger gets 2.
  int touch = kFirstFingerTouch;
  while (used.count(touch)) ++touch;
  fingers_[id] = touch;
  return touch;
}

}  // namespace sky::sdl
