// Stage 10's arena room, started by stage card 7. Its creation code, from the
// arena rooms table, sizes the HUD layer and loops MusicaQuellar.
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage10 {

namespace {
RoomDef makeStageQuellar2() {
  return core::arenaRoom({.name = "StageQuellar2",
                          .backdrop = asset::sFondoQuellar2,
                          .fighters = {{"objQuellar2", core::kOpponentX, core::kFightersY},
                                       {"objDakroLyrn2", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart10"});
}
}  // namespace

SKY_ROOM(StageQuellar2, makeStageQuellar2);

}  // namespace sky::stage10
