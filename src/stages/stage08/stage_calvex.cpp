// Stage 8's arena room, started by stage card 2. Its creation code, from the
// arena rooms table, sizes the HUD layer and loops MusicaCalvex.
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage08 {

namespace {
RoomDef makeStageCalvex() {
  return core::arenaRoom({.name = "StageCalvex",
                          .backdrop = asset::sFondoCalvex,
                          .fighters = {{"objValdric", core::kOpponentX, core::kFightersY},
                                       {"objImrel2", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart8"});
}
}  // namespace

SKY_ROOM(StageCalvex, makeStageCalvex);

}  // namespace sky::stage08
