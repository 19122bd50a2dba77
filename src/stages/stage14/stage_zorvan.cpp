// Stage 14's arena room, started by stage card 16. The arena rooms table
// gives it no creation code: it plays no music.
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage14 {

namespace {
RoomDef makeStageZorvan() {
  return core::arenaRoom({.name = "StageZorvan",
                          .backdrop = asset::sFondoZorvan,
                          .fighters = {{"objZorvan2", core::kOpponentX, core::kFightersY},
                                       {"objPellan2", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart14"});
}
}  // namespace

SKY_ROOM(StageZorvan, makeStageZorvan);

}  // namespace sky::stage14
