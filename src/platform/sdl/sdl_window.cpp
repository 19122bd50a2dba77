#include "sdl_window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

#include "window_fit.h"

namespace sky::sdl {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

[[noreturn]] void fail(const std::string& what, const char* error) {
  throw std::runtime_error("skyduel: " + what + ": " + error);
}

void setHints() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // A touch is a touch only, and a click is a click only.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

}  // namespace

SdlWindow::Libraries::Libraries() {
  setHints();
  if (SDL_Init(kSubsystems) != 0) {
    // A machine without sound still plays: the audio backend goes silent.
    if (SDL_Init(kSubsystems & ~SDL_INIT_AUDIO) != 0) fail("cannot start SDL", SDL_GetError());
  }
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    SDL_Quit();
    fail("cannot start SDL_image", IMG_GetError());
  }
  if (TTF_Init() != 0) {
    IMG_Quit();
    SDL_Quit();
    fail("cannot start SDL_ttf", TTF_GetError());
  }
}

SdlWindow::Libraries::~Libraries() {
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

SdlWindow::SdlWindow() {
  SDL_Rect place = fittedPlace(0, {}, kWidth, kHeight);
  window_.reset(SDL_CreateWindow(kTitle, place.x, place.y, place.w, place.h, SDL_WINDOW_RESIZABLE));
  if (!window_) fail("cannot open the window", SDL_GetError());
  fitToFrame(window_.get(), kWidth, kHeight);
  createRenderer();
}

SdlWindow::~SdlWindow() = default;

void SdlWindow::createRenderer() {
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                     SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  accelerated_ = renderer_ != nullptr;
  if (!renderer_)
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  if (!renderer_) fail("cannot make a renderer", SDL_GetError());
}

WindowSize SdlWindow::size() const {
  WindowSize s;
  SDL_GetWindowSize(window_.get(), &s.width, &s.height);
  return s;
}

Letterbox SdlWindow::letterbox(int hudWidth, int hudHeight) const {
  WindowSize s = size();
  return Letterbox{s.width, s.height, hudWidth, hudHeight};
}

}  // namespace sky::sdl
