#pragma once
// Settings: a JSON object of string values (advert identifiers, web
// addresses), the shipped defaults first and an optional file over them.
#include <map>
#include <stdexcept>
#include <string>

namespace sky::app {

class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Settings = std::map<std::string, std::string>;

// Reads a settings file and lays its values over `into`. Throws
// SettingsError "FILE: what is wrong".
void loadSettings(const std::string& path, Settings& into);

}  // namespace sky::app
