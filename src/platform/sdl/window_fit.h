#pragma once
// Fitting the game window to the display it opens on. A window keeps the
// shape of the HUD picture (16:9) and is at most the HUD's own size; on a
// display too small for that it takes the largest such size whose frame fits
// in the display's usable area (the area without task bars and docks), and it
// is centred there. For full screen the window first covers the whole display,
// so the picture fills it even where no window manager resizes it.
#include <SDL.h>

namespace sky::sdl {

// The window manager's decorations around the window's client area, in px.
struct WindowFrame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// Smallest window the fit makes, however small the display.
constexpr int kMinWindowWidth = 320;
constexpr int kMinWindowHeight = 180;

// The client area, in screen coordinates, for a window of at most
// maxWidth x maxHeight (and of that shape) in the usable area.
SDL_Rect fitWindow(const SDL_Rect& usable, const WindowFrame& frame, int maxWidth, int maxHeight);

// Where a window fits on the display: fitWindow over the display's usable
// area, or the full size centred when SDL cannot tell that area.
SDL_Rect fittedPlace(int display, const WindowFrame& frame, int maxWidth, int maxHeight);

// Fits an open window again once the platform reports its decorations; a
// window without any (or whose platform does not say) is left as it is.
void fitToFrame(SDL_Window* window, int maxWidth, int maxHeight);

// Sizes and places an open window by fittedPlace on its own display.
void fitToDisplay(SDL_Window* window, int maxWidth, int maxHeight);

// Makes the window cover its whole display, before it goes full screen.
void coverDisplay(SDL_Window* window);

}  // namespace sky::sdl
