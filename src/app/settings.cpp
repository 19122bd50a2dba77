/*
 * Turns JSON text into string settings, all or nothing. The text passes the size, NUL and syntax
 * checks first, then its values are tested one by one into a map of their own. Only when the last
 * has passed are they laid over the caller's map. Loading from a path reads the file under the
 * same size limit and goes through the same checks.
 */
#include "settings.h"

#include <nlohmann/json.hpp>

#include "engine/message_text.h"
#include "engine/services.h"
#include "engine/text_file.h"

namespace sky::app {

void parseSettings(const std::string& text, const std::string& file, Settings& into) {
  const std::string source = echoed(file);
  if (text.size() > kMaxSettingsBytes)
    throw SettingsError(source + ": the settings file is larger than " + byteSize(kMaxSettingsBytes));
  if (const std::string nul = nulByteProblem(text); !nul.empty())
    throw SettingsError(source + ": not valid JSON (" + nul + ")");
  nlohmann::json j;
  // parse_error derives from exception, so its handler has to come first or its byte position
  // would be lost.
  try {
    j = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    throw SettingsError(source + ": not valid JSON (byte " + std::to_string(e.byte) + ")");
  } catch (const nlohmann::json::exception&) {
    // Not a syntax error but as bad: a number past a double (1e309), for one.
    throw SettingsError(source + ": not valid JSON (a number out of range)");
  }
  if (!j.is_object()) throw SettingsError(source + ": expected a JSON object of settings");
  // Collected apart from `into`: a bad value may come after good ones, and the throw must leave
  // `into` as it was.
  Settings read;
  for (const auto& [key, value] : j.items()) {
    if (!value.is_string())
      throw SettingsError(source + ": setting " + inQuotes(key) + " must be a string");
    std::string text = value.get<std::string>();
    // Web addresses ("url_..."): only http and https pages are ever opened.
    if (key.rfind("url_", 0) == 0 && !isWebAddress(text))
      throw SettingsError(source + ": setting " + inQuotes(key) + " must be an http or https address");
    read[key] = std::move(text);
  }
  // A key already in `into` takes the new value; keys the text doesn't name keep theirs.
  for (auto& [key, value] : read) into[key] = std::move(value);
}

void loadSettings(const std::string& path, Settings& into) {
  parseSettings(readTextFileAs<SettingsError>(path, kMaxSettingsBytes, "settings file"), path, into);
}

}  // namespace sky::app
