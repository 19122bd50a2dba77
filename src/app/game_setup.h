#pragma once
// What both ways of running the game need before the first step: the
// checked assets, the resolved objects, the settings, the input script, the
// room and seed to start with, and outputs that can be written.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/assets.h"
#include "engine/input_script.h"
#include "engine/object_type.h"
#include "engine/room.h"
#include "options.h"
#include "settings.h"

namespace sky::app {

// Bad input found while starting: printed as one line, exit status 2.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct GameSetup {
  std::string assetDir;
  Assets assets;
  Settings settings;
  std::optional<InputScript> script;
  std::string room;         // the command line's, or else the input script's own
  std::uint64_t seed = 1;   // likewise
  ObjectRegistry& objects = ObjectRegistry::global();
  RoomRegistry& rooms = RoomRegistry::global();
};

// Throws StartupError naming the file (or option) and what is wrong; nothing
// is written before every check has passed.
std::unique_ptr<GameSetup> prepareGame(const Options& options);

}  // namespace sky::app
