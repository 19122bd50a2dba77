#include "sdl_window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "leak_reports.h"

namespace sky::sdl {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

[[noreturn]] void fail(const std::string& what, const char* error) {
  throw std::runtime_error(what + ": " + error);
}

// SDL falls back to drivers that show nothing (offscreen, dummy) when no
// display answers; a game nobody can see is refused unless one was asked for.
bool driverChosen() {
  const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return chosen && *chosen;
}

// Nothing SDL could show a window on: no X or Wayland display named and no
// kernel display device. Asking SDL then only makes its probes print noise.
bool noDisplayInSight() {
  auto named = [](const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
  };
  std::error_code ec;
  return !named("DISPLAY") && !named("WAYLAND_DISPLAY") && !std::filesystem::exists("/dev/dri", ec);
}

bool showsNothing(const char* driver) {
  return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

[[noreturn]] void refuseWithoutDisplay(const std::string& why) {
  throw NoDisplay("no display to open a window on" + why + "; --headless runs without one");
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
  if (!driverChosen() && noDisplayInSight()) refuseWithoutDisplay("");
  if (SDL_Init(kSubsystems) != 0) {
    // A machine without sound still plays: the audio backend goes silent.
    if (SDL_Init(kSubsystems & ~SDL_INIT_AUDIO) != 0)
      refuseWithoutDisplay(std::string(" (") + SDL_GetError() + ")");
  }
  if (!driverChosen() && showsNothing(SDL_GetCurrentVideoDriver())) {
    SDL_Quit();
    refuseWithoutDisplay("");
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
  window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                 kHeight, SDL_WINDOW_RESIZABLE));
  if (!window_) fail("cannot open the window", SDL_GetError());
  createRenderer();
  keepLoadedLibrariesForLeakReports();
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
