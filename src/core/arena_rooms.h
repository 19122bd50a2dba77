#pragma once
// The arena rooms the stage cards start, and the music each one loops from
// its creation code. A room without music has no creation code: it plays no
// music and leaves the HUD layer as it was.
#include <array>
#include <functional>
#include <string>

#include "engine/world.h"

namespace sky::core {

// Whether the creation code stops every sound before it loops the music.
enum class CreationSound { KeepsPlaying, StopsFirst };

struct ArenaRoomEntry {
  int card;           // the stage card that starts the room
  const char* room;
  const char* music;  // nullptr: no creation code
  CreationSound sound = CreationSound::KeepsPlaying;
};

extern const std::array<ArenaRoomEntry, 17> kArenaRooms;

// The table's row for a room, nullptr for a room not in it.
const ArenaRoomEntry* arenaRoomEntry(const std::string& room);

// The creation code of a room of the table: stops every sound where its row
// says so, sizes the HUD layer to the fight camera and loops the music.
// Empty for a room without music.
std::function<void(World&)> arenaCreationCode(const std::string& room);

}  // namespace sky::core
