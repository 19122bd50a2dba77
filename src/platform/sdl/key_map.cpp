/*
 * Translates letters by their offset from SDLK_a, as SDL's letter codes are consecutive, and the
 * other known keys one by one.
 */
#include "key_map.h"

#include "engine/keys.h"

namespace sky::sdl {

int gameKeyCode(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return sky::key::A + (key - SDLK_a);
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return sky::key::Enter;
    case SDLK_PAUSE:
      return sky::key::Pause;
    case SDLK_ESCAPE:
      return sky::key::Escape;
    default:
      return kNoKey;
  }
}

}  // namespace sky::sdl
