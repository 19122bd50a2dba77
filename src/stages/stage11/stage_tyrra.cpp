// Stage 11's arena room, started by stage card 11. Its creation code, from
// the arena rooms table, stops every sound, sizes the HUD layer and loops
// MusicaTyrra. A beam knocks the form 90 px aside with no wall test: the
// arena's walls stand beyond where its clamped body reaches (arena_room.h).
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage11 {

namespace {
RoomDef makeStageTyrra() {
  return core::arenaRoom({.name = "StageTyrra",
                          .backdrop = asset::sFondoTyrra,
                          .fighters = {{"objTyrra", core::kOpponentX, core::kFightersY},
                                       {"objDakroQE", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart11"});
}
}  // namespace

SKY_ROOM(StageTyrra, makeStageTyrra);

}  // namespace sky::stage11
