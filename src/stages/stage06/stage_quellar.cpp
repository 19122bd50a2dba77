// Stage 6's arena room, started by stage card 6. The arena rooms table gives
// it no creation code: it plays no music.
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage06 {

namespace {
RoomDef makeStageQuellar() {
  return core::arenaRoom({.name = "StageQuellar",
                          .backdrop = asset::sFondoQuellar,
                          .fighters = {{"objQuellar", core::kOpponentX, core::kFightersY},
                                       {"objZorvannLyr", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart6"});
}
}  // namespace

SKY_ROOM(StageQuellar, makeStageQuellar);

}  // namespace sky::stage06
