#include "sdl_system.h"

#include <iostream>
#include <utility>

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
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlSystem::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) debug("cannot open " + url + ": " + SDL_GetError());
}

void SdlSystem::debug(const std::string& line) {
  if (verbose_) std::cerr << "skyduel: " << line << '\n';
}

}  // namespace sky::sdl
