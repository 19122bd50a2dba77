#pragma once
// Fitting the HUD picture into the window: the picture keeps its aspect ratio,
// is scaled as large as the window allows and centred, with black bars on the
// two sides that are left over.
#include <SDL.h>

namespace sky::sdl {

struct HudPoint {
  double x = 0, y = 0;
};

struct Letterbox {
  int windowWidth = 1280, windowHeight = 720;
  int hudWidth = 1280, hudHeight = 720;

  // Where the picture lands in the window, in window pixels.
  SDL_Rect destination() const;
  // Window pixels to HUD pixels (points on the bars map outside the HUD).
  HudPoint toHud(double windowX, double windowY) const;
  // HUD pixels to window pixels.
  HudPoint toWindow(double hudX, double hudY) const;
};

}  // namespace sky::sdl
