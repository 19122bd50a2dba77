#pragma once
// SDL keys to the game's key codes: letters A..Z are 65..90, Return and the
// keypad Enter 13, Pause 19, Escape 27. Other keys have no code.
#include <SDL.h>

namespace sky::sdl {

constexpr int kNoKey = -1;

int gameKeyCode(SDL_Keycode key);

}  // namespace sky::sdl
