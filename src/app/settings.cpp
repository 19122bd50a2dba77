#include "settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services.h"

namespace sky::app {

void loadSettings(const std::string& path, Settings& into) {
  std::ifstream in(path);
  if (!in) throw SettingsError(path + ": cannot read the settings file");
  nlohmann::json j;
  try {
    in >> j;
  } catch (const nlohmann::json::parse_error& e) {
    throw SettingsError(path + ": not valid JSON (byte " + std::to_string(e.byte) + ")");
  }
  if (!j.is_object()) throw SettingsError(path + ": expected a JSON object of settings");
  for (const auto& [key, value] : j.items()) {
    if (!value.is_string())
      throw SettingsError(path + ": setting '" + key + "' must be a string");
    std::string text = value.get<std::string>();
    // Web addresses ("url_..."): only http and https pages are ever opened.
    if (key.rfind("url_", 0) == 0 && !isWebAddress(text))
      throw SettingsError(path + ": setting '" + key + "' must be an http or https address");
    into[key] = std::move(text);
  }
}

}  // namespace sky::app
