// Settings files from anywhere: the reader either refuses the text with a
// SettingsError, leaving the settings as they were, or lays string values over
// them, with every web address an http or https one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/settings.h"
#include "engine/services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const sky::app::Settings defaults{{"url_site", "https://example.org/"}, {"app_id", "shipped"}};
  sky::app::Settings settings = defaults;
  try {
    sky::app::parseSettings(text, "fuzz.json", settings);
    for (const auto& [key, value] : settings)
      if (key.rfind("url_", 0) == 0 && !sky::isWebAddress(value)) std::abort();
  } catch (const sky::app::SettingsError&) {
    if (settings != defaults) std::abort();
  }
  return 0;
}
