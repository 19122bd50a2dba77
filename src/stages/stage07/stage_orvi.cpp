// Stage 7's arena room, started by stage card 8. It has no creation code
// (the arena rooms table gives it no music): it plays no music and leaves
// the HUD layer as it was.
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage07 {

namespace {
RoomDef makeStageOrvi() {
  return core::arenaRoom({.name = "StageOrvi",
                          .backdrop = asset::sFondoOrvi,
                          .fighters = {{"objDakro", core::kOpponentX, core::kFightersY},
                                       {"objOrvi", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart7"});
}
}  // namespace

SKY_ROOM(StageOrvi, makeStageOrvi);

}  // namespace sky::stage07
