#include "sdl_window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "window_fit.h"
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

// SDL's own software renderer draws this game in less time and far less
// memory than OpenGL drawn in software does, so without a graphics device,
// or when the OpenGL on offer is a software one, it is the one used (unless
// SDL_RENDER_DRIVER names a renderer).
bool hasGraphicsDevice() {
  std::error_code ec;
  std::filesystem::directory_iterator devices("/dev/dri", ec);
  return !ec && devices != std::filesystem::directory_iterator();
}

bool drawsOpenGlInSoftware(SDL_Renderer* renderer) {
  constexpr unsigned kGlRenderer = 0x1F01;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  std::string gl(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (gl.find(soft) != std::string::npos) return true;
  return false;
}

// The software renderer shows its pictures through X11's own shared-memory
// images rather than through an OpenGL texture, unless told otherwise.
void preferPlainFramebuffer() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string(driver) == "x11")
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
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
  SDL_Rect place = fittedPlace(0, {}, kWidth, kHeight);
  window_.reset(SDL_CreateWindow(kTitle, place.x, place.y, place.w, place.h, SDL_WINDOW_RESIZABLE));
  if (!window_) fail("cannot open the window", SDL_GetError());
  fitToFrame(window_.get(), kWidth, kHeight);
  createRenderer();
  keepLoadedLibrariesForLeakReports();
}

SdlWindow::~SdlWindow() = default;

void SdlWindow::createRenderer() {
  constexpr Uint32 kAccelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC;
  constexpr Uint32 kSoftware = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
  const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  preferPlainFramebuffer();
  if (named || hasGraphicsDevice()) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, kAccelerated));
    if (renderer_ && !named && drawsOpenGlInSoftware(renderer_.get())) renderer_.reset();
  }
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, kSoftware));
  if (!renderer_) fail("cannot make a renderer", SDL_GetError());
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer_.get(), &info);
  accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  description_ = std::string(info.name) + (accelerated_ ? " (accelerated" : " (software") +
                 ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync)" : ")");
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
