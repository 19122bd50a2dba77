/*
 * Chooses a client rectangle and applies it to an SDL window. fitWindow only computes; fittedPlace
 * feeds it the display's usable bounds, fitToDisplay adds the window's current frame and applies
 * the result, and fitToFrame does so only when a frame is reported. Nothing is remembered, so each
 * call measures again.
 */
#include "window_fit.h"

#include <algorithm>

namespace sky::sdl {

namespace {

WindowFrame frameOf(SDL_Window* window) {
  WindowFrame f;
  // A failed query becomes an all-zero frame, which hasFrame reads as no decorations.
  if (SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0) return {};
  return f;
}

bool hasFrame(const WindowFrame& f) { return f.top > 0 || f.left > 0 || f.bottom > 0 || f.right > 0; }

void place(SDL_Window* window, const SDL_Rect& r) {
  // Size goes first because SDL resolves SDL_WINDOWPOS_CENTERED with the window's current size.
  SDL_SetWindowSize(window, r.w, r.h);
  SDL_SetWindowPosition(window, r.x, r.y);
}

}  // namespace

SDL_Rect fitWindow(const SDL_Rect& usable, const WindowFrame& frame, int maxWidth, int maxHeight) {
  const int roomW = usable.w - frame.left - frame.right;
  const int roomH = usable.h - frame.top - frame.bottom;
  int w, h;
  // Compares roomW / maxWidth with roomH / maxHeight by cross-multiplying, in long long against
  // overflow. Room 1366 x 698 for 1920 x 1080 gives 1475280 > 1340160, so the height limits and
  // the result is 1240 x 698.
  if (static_cast<long long>(roomW) * maxHeight <= static_cast<long long>(roomH) * maxWidth) {
    w = std::min(maxWidth, roomW);  // the width is what limits
    h = static_cast<int>(static_cast<long long>(w) * maxHeight / maxWidth);
  } else {
    h = std::min(maxHeight, roomH);
    w = static_cast<int>(static_cast<long long>(h) * maxWidth / maxHeight);
  }
  // Both sides are replaced together to keep the shape; in a smaller room the centring offsets
  // turn negative and the window overhangs.
  if (w < kMinWindowWidth || h < kMinWindowHeight) {
    w = kMinWindowWidth;
    h = kMinWindowHeight;
  }
  return SDL_Rect{usable.x + frame.left + (roomW - w) / 2, usable.y + frame.top + (roomH - h) / 2, w, h};
}

SDL_Rect fittedPlace(int display, const WindowFrame& frame, int maxWidth, int maxHeight) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w < 1 || usable.h < 1)
    return SDL_Rect{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                    maxWidth, maxHeight};
  return fitWindow(usable, frame, maxWidth, maxHeight);
}

void fitToFrame(SDL_Window* window, int maxWidth, int maxHeight) {
  if (hasFrame(frameOf(window))) fitToDisplay(window, maxWidth, maxHeight);
}

void fitToDisplay(SDL_Window* window, int maxWidth, int maxHeight) {
  // SDL reports failure as a negative index; display 0 is used then.
  int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  place(window, fittedPlace(display, frameOf(window), maxWidth, maxHeight));
}

void coverDisplay(SDL_Window* window) {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &bounds) != 0) return;
  place(window, bounds);
}

}  // namespace sky::sdl
