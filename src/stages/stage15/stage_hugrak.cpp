// Stage 15's arena room, started by stage card 15. The arena rooms table
// gives its creation code: it sizes the HUD layer to the fight camera and
// loops MusicaQuellar.
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage15 {

namespace {
RoomDef makeStageHugrak() {
  return core::arenaRoom({.name = "StageHugrak",
                          .backdrop = asset::sFondoHugrak,
                          .fighters = {{"objHugrak", core::kOpponentX, core::kFightersY},
                                       {"objPellan3", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart15"});
}
}  // namespace

SKY_ROOM(StageHugrak, makeStageHugrak);

}  // namespace sky::stage15
