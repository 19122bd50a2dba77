// Stage 12's arena room, started by stage card 13. Its creation code, from
// the arena rooms table, stops all sound, sizes the HUD layer and loops
// MusicaObrax. The ally stands behind the player form.
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage12 {

namespace {
constexpr double kAllyX = core::kPlayerX - 150;

RoomDef makeStageObrax() {
  return core::arenaRoom({.name = "StageObrax",
                          .backdrop = asset::sFondoObrax,
                          .fighters = {{"objObrax", core::kOpponentX, core::kFightersY},
                                       {"objImrelLyr2", core::kPlayerX, core::kFightersY},
                                       {"objDakro2", kAllyX, core::kFightersY}},
                          .startBanner = "objStart12"});
}
}  // namespace

SKY_ROOM(StageObrax, makeStageObrax);

}  // namespace sky::stage12
