// Stage 13's arena room, started by stage card 17. The arena rooms table
// gives it no creation code: it plays no music.
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage13 {

namespace {
RoomDef makeStagePellan() {
  return core::arenaRoom({.name = "StagePellan",
                          .backdrop = asset::sFondoPellan,
                          .fighters = {{"objPellan", core::kOpponentX, core::kFightersY},
                                       {"objZorvannLyr2", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart13"});
}
}  // namespace

SKY_ROOM(StagePellan, makeStagePellan);

}  // namespace sky::stage13
