// Stage 16's arena room, started by stage card 18. The arena rooms table
// gives it no creation code: it plays no music.
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage16 {

namespace {
RoomDef makeStageVaun() {
  return core::arenaRoom({.name = "StageVaun",
                          .backdrop = asset::sFondoVaun,
                          .fighters = {{"objObrax2", core::kOpponentX, core::kFightersY},
                                       {"objDakroVaun", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart16"});
}
}  // namespace

SKY_ROOM(StageVaun, makeStageVaun);

}  // namespace sky::stage16
