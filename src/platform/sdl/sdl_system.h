#pragma once
// Operating-system services on SDL: which system this is, full screen, web
// pages in the system browser, and debug lines on stderr.
#include <SDL.h>

#include <string>

#include "engine/services.h"

namespace sky::sdl {

// "Linux", "Windows", "Mac OS X", "Android", "iOS" as SDL_GetPlatform names them.
sky::OsType osFromPlatformName(const std::string& name);

class SdlSystem : public sky::System {
 public:
  // window may be nullptr (no window: full screen is only recorded). With
  // windowed set, full-screen requests are recorded but never applied.
  SdlSystem(SDL_Window* window, bool windowed, bool verbose)
      : window_(window), windowed_(windowed), verbose_(verbose) {}

  sky::OsType os() const override;
  void setFullscreen(bool on) override;
  bool fullscreen() const override { return fullscreen_; }
  void openUrl(const std::string& url) override;
  void debug(const std::string& line) override;

 private:
  SDL_Window* window_;
  bool windowed_;
  bool verbose_;
  bool fullscreen_ = false;
};

}  // namespace sky::sdl
