// Stage 9's arena room, started by stage card 10. It has no creation code
// (the arena rooms table gives it no music): it plays no music and leaves
// the HUD layer as it was.
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage09 {

namespace {
RoomDef makeStageYaska() {
  return core::arenaRoom({.name = "StageYaska",
                          .backdrop = asset::sFondoYaska,
                          .fighters = {{"objYaska", core::kOpponentX, core::kFightersY},
                                       {"objDakroLyr2", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart9"});
}
}  // namespace

SKY_ROOM(StageYaska, makeStageYaska);

}  // namespace sky::stage09
