// Stage 5's arena room, started by stage card 3. Its creation code, from the
// arena rooms table, sizes the HUD layer and loops MusicaVesk.
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage05 {

namespace {
RoomDef makeStageSivo() {
  return core::arenaRoom({.name = "StageSivo",
                          .backdrop = asset::sFondoSivo5,
                          .fighters = {{"objSivo", core::kOpponentX, core::kFightersY},
                                       {"objDakroLyrn", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart5"});
}
}  // namespace

SKY_ROOM(StageSivo, makeStageSivo);

}  // namespace sky::stage05
