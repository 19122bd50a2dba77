// Stage 4's arena room, started by stage card 9. Its creation code, from the
// arena rooms table, sizes the HUD layer and loops MusicaBrakka.
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage04 {

namespace {
RoomDef makeStageBrakka() {
  return core::arenaRoom({.name = "StageBrakka",
                          .backdrop = asset::sFondoBrakka4,
                          .fighters = {{"objBrakka", core::kOpponentX, core::kFightersY},
                                       {"objDakroLyr", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart4"});
}
}  // namespace

SKY_ROOM(StageBrakka, makeStageBrakka);

}  // namespace sky::stage04
