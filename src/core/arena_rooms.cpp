/*
 * Maps an arena room's name to its music and builds from that row the function that sizes the HUD
 * layer and starts the loop. The lookup scans the table by name, and the built function keeps
 * copies of the row's music name and stop flag.
 */
#include "arena_rooms.h"

#include <cmath>

#include "asset_names.h"

namespace sky::core {

namespace a = sky::asset;

namespace {
constexpr int kMusicPriority = 1;
}  // namespace

// Card numbers skip 12 and 14, so a card is not an index into the array. The size in the type must
// match the rows: a spare element would hold a null room name, which the lookup's string
// comparison cannot take.
const std::array<ArenaRoomEntry, 17> kArenaRooms = {{
    {1, "StageMordu3", a::MusicaMordu},
    {2, "StageCalvex", a::MusicaCalvex},
    {3, "StageSivo", a::MusicaVesk},
    {4, "StageVesk1", nullptr},
    {5, "StageVesk2", a::Musica1},
    {6, "StageQuellar", nullptr},
    {7, "StageQuellar2", a::MusicaQuellar, CreationSound::StopsFirst},
    {8, "StageOrvi", nullptr},
    {9, "StageBrakka", a::MusicaBrakka},
    {10, "StageYaska", nullptr},
    {11, "StageTyrra", a::MusicaTyrra, CreationSound::StopsFirst},
    {13, "StageObrax", a::MusicaObrax},
    {15, "StageHugrak", a::MusicaQuellar},
    {16, "StageZorvan", nullptr},
    {17, "StagePellan", nullptr},
    {18, "StageVaun", nullptr},
    {19, "StageObrax2", nullptr},
}};

const ArenaRoomEntry* arenaRoomEntry(const std::string& room) {
  for (const ArenaRoomEntry& e : kArenaRooms)
    if (room == e.room) return &e;
  return nullptr;
}

std::function<void(World&)> arenaCreationCode(const std::string& room) {
  const ArenaRoomEntry* e = arenaRoomEntry(room);
  if (!e || !e->music) return {};
  const char* music = e->music;
  const bool silence = e->sound == CreationSound::StopsFirst;
  return [music, silence](World& w) {
    // Stopping has to come before the play call below, or it would silence the new loop too.
    if (silence) w.audio().stopAll();
    w.setHudSize(static_cast<int>(std::lround(w.view().width)),
                 static_cast<int>(std::lround(w.view().height)));
    w.audio().play(w.assets().sound(music), kMusicPriority, true);
  };
}

}  // namespace sky::core
