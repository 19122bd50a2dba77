/*
 * Derives one centred rectangle from the window and HUD sizes; both point conversions go through
 * it, so they undo each other up to rounding while all sizes are positive.
 */
#include "letterbox.h"

#include <algorithm>
#include <cmath>

namespace sky::sdl {

SDL_Rect Letterbox::destination() const {
  if (hudWidth < 1 || hudHeight < 1) return SDL_Rect{0, 0, windowWidth, windowHeight};
  // The smaller ratio fits both ways: a 1000x1000 window and a 1280x720 HUD give 0.78125, so a
  // 1000x563 picture at y 218.
  double scale = std::min(static_cast<double>(windowWidth) / hudWidth,
                          static_cast<double>(windowHeight) / hudHeight);
  int w = static_cast<int>(std::lround(hudWidth * scale));
  int h = static_cast<int>(std::lround(hudHeight * scale));
  return SDL_Rect{(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

HudPoint Letterbox::toHud(double windowX, double windowY) const {
  SDL_Rect d = destination();
  if (d.w < 1 || d.h < 1) return HudPoint{0, 0};
  return HudPoint{(windowX - d.x) * hudWidth / d.w, (windowY - d.y) * hudHeight / d.h};
}

HudPoint Letterbox::toWindow(double hudX, double hudY) const {
  SDL_Rect d = destination();
  if (hudWidth < 1 || hudHeight < 1) return HudPoint{d.x + 0.0, d.y + 0.0};
  return HudPoint{d.x + hudX * d.w / hudWidth, d.y + hudY * d.h / hudHeight};
}

}  // namespace sky::sdl
