#pragma once
// Settings: a JSON object of string values (advert identifiers, web
// addresses), the shipped defaults first and an optional file over them.
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>

namespace sky::app {

class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Settings = std::map<std::string, std::string>;

constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;

// Reads a settings file and lays its values over `into`. Throws
// SettingsError "FILE: what is wrong" (a folder, an unreadable or oversized
// file, bad JSON or a bad value); `into` is unchanged then.
void loadSettings(const std::string& path, Settings& into);

// The same on settings text already read; `source` names it in messages.
void parseSettings(const std::string& text, const std::string& source, Settings& into);

}  // namespace sky::app
