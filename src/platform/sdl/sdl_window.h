#pragma once
// The game window and its renderer, with SDL, SDL_image and SDL_ttf started
// for as long as it lives. Make it before, and destroy it after, everything
// that draws or plays through it (canvas, audio).
#include <SDL.h>

#include <string>
#include <stdexcept>

#include "letterbox.h"
#include "sdl_handles.h"

namespace sky::sdl {

// A window asked for where no display can show it: SDL's video does not
// start, or finds only drivers that show nothing (offscreen, dummy) while
// none was chosen through SDL_VIDEODRIVER.
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowSize {
  int width = 0, height = 0;
};

class SdlWindow {
 public:
  // Opens a window of at most kWidth x kHeight that fits on the display
  // (window_fit.h). Throws NoDisplay without a display, std::runtime_error
  // when SDL, the window or every renderer fails.
  SdlWindow();
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  // In window coordinates, as mouse and finger positions are given.
  WindowSize size() const;
  Letterbox letterbox(int hudWidth, int hudHeight) const;
  bool acceleratedRenderer() const { return accelerated_; }
  // The renderer in use: its name, accelerated or software, and vsync when
  // the display gives it ("opengl (accelerated, vsync)", "software (software)").
  const std::string& rendererDescription() const { return description_; }

  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;
  static constexpr const char* kTitle = "Skyduel";

 private:
  // Starts the libraries in the constructor and stops them in the destructor,
  // so the window and renderer members are destroyed before SDL stops.
  struct Libraries {
    Libraries();
    ~Libraries();
  };
  void createRenderer();

  Libraries libraries_;
  WindowHandle window_;
  RendererHandle renderer_;
  bool accelerated_ = false;
  std::string description_;
};

}  // namespace sky::sdl
