// Stage 3's arena room, started by stage card 1. Its creation code, from the
// arena rooms table, sizes the HUD layer and loops MusicaMordu.
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage03 {

namespace {
RoomDef makeStageMordu3() {
  return core::arenaRoom({.name = "StageMordu3",
                          .backdrop = asset::sFondoMordu3,
                          .fighters = {{"objMordu", core::kOpponentX, core::kFightersY},
                                       {"objDakroDov", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart3"});
}
}  // namespace

SKY_ROOM(StageMordu3, makeStageMordu3);

}  // namespace sky::stage03
