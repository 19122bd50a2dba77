// Stage 17's arena room, started by stage card 19; it has no creation code.
// The ally stands behind the player form.
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage17 {

namespace {
constexpr double kAllyX = core::kPlayerX - 150;

RoomDef makeStageObrax2() {
  return core::arenaRoom({.name = "StageObrax2",
                          .backdrop = asset::sFondoObrax2,
                          .fighters = {{"objObrax3", core::kOpponentX, core::kFightersY},
                                       {"objDakroBase", core::kPlayerX, core::kFightersY},
                                       {"objCalvex", kAllyX, core::kFightersY}},
                          .startBanner = "objStart17"});
}
}  // namespace

SKY_ROOM(StageObrax2, makeStageObrax2);

}  // namespace sky::stage17
