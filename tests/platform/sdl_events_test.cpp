// SDL keyboard, mouse and finger events into the runtime's raw input.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/key_map.h"
#include "platform/sdl/sdl_events.h"

namespace skytest {
namespace {

using sky::RawKind;
using sky::sdl::Letterbox;
using sky::sdl::SdlEvents;

// A 1920 x 720 window showing a 1280 x 720 HUD: 320 px bars on both sides.
const Letterbox kWide{1920, 720, 1280, 720};

// SDL_Event is a union in which type and key.type share the same bytes. Zeroing it first keeps
// unset fields, such as the scancode and modifiers, from holding rubbish. A repeat other than 0
// marks a press that comes from holding the key down.
SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// Positions are in window coordinates, bars included. The last argument names the mouse;
// SDL_TOUCH_MOUSEID there marks an event that SDL derived from a touch.
SDL_Event buttonEvent(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Motion carries a mask of all buttons held, so callers pass SDL_BUTTON_LMASK here and not the
// button number SDL_BUTTON_LEFT.
SDL_Event motionEvent(Uint32 state, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.state = state;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Finger positions are fractions of the window from 0 to 1, not pixels as for the mouse, so they
// must be multiplied by the window size before the bars are taken off.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(SdlKeyMap, GameCodes) {
  // SDL names letter keys by their lower-case character, 97 for a, while the game codes use the
  // upper-case one, 65. Both Enter keys share 13, and -1 stands for a key without a game code.
  struct Case {
    SDL_Keycode key;
    int code;
  } cases[] = {
      {SDLK_a, 65},        {SDLK_d, 68},      {SDLK_m, 77},     {SDLK_z, 90},
      {SDLK_RETURN, 13},   {SDLK_KP_ENTER, 13}, {SDLK_PAUSE, 19}, {SDLK_ESCAPE, 27},
      {SDLK_SPACE, -1},    {SDLK_1, -1},      {SDLK_LEFT, -1},  {SDLK_F1, -1},
      {SDLK_LSHIFT, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(sky::sdl::gameKeyCode(c.key), c.code) << SDL_GetKeyName(c.key);
}

TEST(SdlEvents, KeysGoDownAndUpWithoutRepeats) {
  SdlEvents events;
  auto down = events.translate(keyEvent(SDL_KEYDOWN, SDLK_f), kWide);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->kind, RawKind::KeyDown);
  EXPECT_EQ(down->code, 70);
  // The repeat flag is set, so a key held down gives one KeyDown and no more.
  EXPECT_FALSE(events.translate(keyEvent(SDL_KEYDOWN, SDLK_f, 1), kWide));
  // Return was never pressed here, yet its release is passed on: translate does not require a
  // matching KeyDown.
  auto up = events.translate(keyEvent(SDL_KEYUP, SDLK_RETURN), kWide);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->kind, RawKind::KeyUp);
  EXPECT_EQ(up->code, 13);
  // Space maps to -1, and such a key must give no event at all instead of one with code -1.
  EXPECT_FALSE(events.translate(keyEvent(SDL_KEYDOWN, SDLK_SPACE), kWide));
}

TEST(SdlEvents, LeftMouseButtonIsTouchZeroInHudPixels) {
  SdlEvents events;
  // The HUD is shown at scale 1 behind a 320 px bar, so x = 960 becomes 640 and y stays as it is.
  // Likewise 420 becomes 100 below, and 320 is the HUD's left edge, 0.
  auto down = events.translate(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 960, 360), kWide);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->kind, RawKind::TouchDown);
  EXPECT_EQ(down->touch, 0);
  EXPECT_DOUBLE_EQ(down->x, 640);
  EXPECT_DOUBLE_EQ(down->y, 360);

  auto move = events.translate(motionEvent(SDL_BUTTON_LMASK, 420, 100), kWide);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->kind, RawKind::TouchMove);
  EXPECT_DOUBLE_EQ(move->x, 100);
  EXPECT_DOUBLE_EQ(move->y, 100);

  auto up = events.translate(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 320, 0), kWide);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->kind, RawKind::TouchUp);
  EXPECT_DOUBLE_EQ(up->x, 0);
}

TEST(SdlEvents, OtherMouseInputIsIgnored) {
  SdlEvents events;
  EXPECT_FALSE(events.translate(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5), kWide));
  auto rightDrag = events.translate(motionEvent(SDL_BUTTON_RMASK, 5, 5), kWide);
  ASSERT_TRUE(rightDrag);
  EXPECT_EQ(rightDrag->kind, RawKind::PointerMove);  // moves the pointer, touches nothing
  // Mouse events SDL makes up from a touch: the finger events carry the touch.
  EXPECT_FALSE(events.translate(
      buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID), kWide));
  EXPECT_FALSE(events.translate(motionEvent(SDL_BUTTON_LMASK, 5, 5, SDL_TOUCH_MOUSEID), kWide));
}

TEST(SdlEvents, MouseMotionWithoutAButtonOnlyMovesThePointer) {
  SdlEvents events;
  auto move = events.translate(motionEvent(0, 320, 0), kWide);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->kind, RawKind::PointerMove);
  sky::Input input;
  // Follows the event on into Input, where it must move the pointer without counting as a press or
  // a hold. The queries come after latch, once the pushed event has been taken in.
  input.push(*move);
  input.latch();
  EXPECT_FALSE(input.pointerHeld());
  EXPECT_FALSE(input.pointerPressed());
  EXPECT_DOUBLE_EQ(input.pointerX(), move->x);
}

TEST(SdlEvents, FingersAreSmallTouchIdsFromOne) {
  SdlEvents events;
  // SDL's finger ids can be any number, so each finger is given a small one when it goes down; 0
  // stays with the mouse.
  auto a = events.translate(fingerEvent(SDL_FINGERDOWN, 9001, 0.5f, 0.5f), kWide);
  auto b = events.translate(fingerEvent(SDL_FINGERDOWN, 42, 0.25f, 0.0f), kWide);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->touch, 1);
  EXPECT_EQ(b->touch, 2);
  EXPECT_EQ(a->kind, RawKind::TouchDown);
  EXPECT_DOUBLE_EQ(a->x, 640);  // window centre
  EXPECT_DOUBLE_EQ(a->y, 360);
  EXPECT_NEAR(b->x, 160, 1e-3);  // a quarter of 1920 is 480: 160 px into the HUD
  EXPECT_DOUBLE_EQ(b->y, 0);

  // Finger 42 must keep number 2 for as long as it is down. Its y of 1.0 is the bottom edge, 720.
  auto moveB = events.translate(fingerEvent(SDL_FINGERMOTION, 42, 0.5f, 1.0f), kWide);
  ASSERT_TRUE(moveB);
  EXPECT_EQ(moveB->kind, RawKind::TouchMove);
  EXPECT_EQ(moveB->touch, 2);
  EXPECT_DOUBLE_EQ(moveB->y, 720);

  auto upA = events.translate(fingerEvent(SDL_FINGERUP, 9001, 0.5f, 0.5f), kWide);
  ASSERT_TRUE(upA);
  EXPECT_EQ(upA->kind, RawKind::TouchUp);
  EXPECT_EQ(upA->touch, 1);
  // The freed number is handed out again; the held one stays.
  auto c = events.translate(fingerEvent(SDL_FINGERDOWN, 7, 0.1f, 0.1f), kWide);
  ASSERT_TRUE(c);
  // The lowest free number is used. A plain running count would have given 3.
  EXPECT_EQ(c->touch, 1);
}

TEST(SdlEvents, UnknownFingersAreIgnored) {
  SdlEvents events;
  // A finger that never went down has no number, and neither its motion nor its release may create
  // one.
  EXPECT_FALSE(events.translate(fingerEvent(SDL_FINGERMOTION, 5, 0.5f, 0.5f), kWide));
  EXPECT_FALSE(events.translate(fingerEvent(SDL_FINGERUP, 5, 0.5f, 0.5f), kWide));
}

// pumpEvents reads SDL's own event queue, which needs the events subsystem running. The tests
// above call translate directly and do without it. A failed start in SetUp keeps the test body
// from running.
class SdlEventQueue : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
};

TEST_F(SdlEventQueue, PumpFeedsTheInputAndReportsQuit) {
  SdlEvents events;
  sky::Input input;
  std::vector<sky::RawEvent> seen;
  std::vector<Uint32> others;
  SDL_Event key = keyEvent(SDL_KEYDOWN, SDLK_j);
  SDL_PushEvent(&key);
  // A user event has no meaning as input, so it must reach the second callback and not the first.
  SDL_Event user{};
  user.type = SDL_USEREVENT;
  SDL_PushEvent(&user);
  // One call empties the queue and sorts it: translated events go to the input and the first
  // callback, others to the second, and a quit is told by the return value.
  bool quit = events.pumpEvents(
      input, kWide, [&](const sky::RawEvent& e) { seen.push_back(e); },
      [&](const SDL_Event& e) { others.push_back(e.type); });
  EXPECT_FALSE(quit);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].code, 74);
  EXPECT_EQ(others, std::vector<Uint32>{SDL_USEREVENT});
  // Pressed keys are asked for after latch. This shows that the event reached the input itself and
  // not just the callback; 74 is the code of J.
  input.latch();
  EXPECT_TRUE(input.pressed(74));

  SDL_Event quitEvent{};
  quitEvent.type = SDL_QUIT;
  SDL_PushEvent(&quitEvent);
  // The callbacks may be left out. A quit is reported by the call that meets it and not
  // remembered, so the caller must act on that one result.
  EXPECT_TRUE(events.pumpEvents(input, kWide, nullptr));
  EXPECT_FALSE(events.pumpEvents(input, kWide, nullptr));  // the queue is empty now
}

}  // namespace
}  // namespace skytest
