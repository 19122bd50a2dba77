#pragma once
// SDL events into the runtime's raw input events: keys by game key code, the
// left mouse button as touch 0, fingers as touches 1, 2, ... (the smallest
// free number while the finger is down), positions in HUD pixels through the
// letterbox.
#include <SDL.h>

#include <functional>
#include <map>
#include <optional>

#include "engine/input.h"
#include "letterbox.h"

namespace sky::sdl {

class SdlEvents {
 public:
  using RawListener = std::function<void(const sky::RawEvent&)>;
  using OtherListener = std::function<void(const SDL_Event&)>;

  // Takes every pending SDL event: input goes into `input` (and to onEvent,
  // so the app can record it); events that are not input go to onOther (a
  // window resize, a renderer reset). True when the player asked to quit.
  bool pumpEvents(sky::Input& input, const Letterbox& box, const RawListener& onEvent,
                  const OtherListener& onOther = {});
  // The raw event one SDL event makes, if any; the same as pumpEvents does.
  std::optional<sky::RawEvent> translate(const SDL_Event& e, const Letterbox& box);

  static constexpr int kMouseTouch = 0;

 private:
  std::optional<sky::RawEvent> key(const SDL_KeyboardEvent& e) const;
  std::optional<sky::RawEvent> mouseButton(const SDL_MouseButtonEvent& e,
                                           const Letterbox& box) const;
  std::optional<sky::RawEvent> mouseMotion(const SDL_MouseMotionEvent& e,
                                           const Letterbox& box) const;
  std::optional<sky::RawEvent> finger(const SDL_TouchFingerEvent& e, const Letterbox& box);
  int claimFinger(SDL_FingerID id);

  std::map<SDL_FingerID, int> fingers_;  // fingers down and their touch ids
};

}  // namespace sky::sdl
