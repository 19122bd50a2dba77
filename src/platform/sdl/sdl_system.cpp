#include "sdl_system.h"

#include <iostream>
#include <utility>

#include "sdl_window.h"
#include "window_fit.h"

namespace sky::sdl {

sky::OsType osFromPlatformName(const std::string& name) {
  static constexpr std::pair<const char*, sky::OsType> kPlatforms[] = {
      {"Linux", sky::OsType::Linux},     {"Windows", sky::OsType::Windows},
      {"Mac OS X", sky::OsType::MacOs},  {"Android", sky::OsType::Android},
      {"iOS", sky::OsType::Ios},
  };
  for (const auto& [platform, os] : kPlatforms)
    if (name == platform) return os;
  return sky::OsType::Unknown;
}

sky::OsType SdlSystem::os() const { return osFromPlatformName(SDL_GetPlatform()); }

void SdlSystem::setFullscreen(bool on) {
  fullscreen_ = on;
  if (windowed_ || !window_) return;
  const bool already = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  if (on == already) return;
  // Where no window manager answers the request the window keeps the size it
  // had while SDL draws for the whole display: cover the display first.
  if (on) coverDisplay(window_);
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!on) fitToDisplay(window_, SdlWindow::kWidth, SdlWindow::kHeight);
}

void SdlSystem::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) debug("cannot open " + url + ": " + SDL_GetError());
}

void SdlSystem::debug(const std::string& line) {
  if (verbose_) std::cerr << "skyduel: " << line << '\n';
}

}  // namespace sky::sdl
