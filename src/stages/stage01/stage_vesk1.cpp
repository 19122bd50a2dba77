// Stage 1's arena room.
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage01 {

namespace {
RoomDef makeStageVesk1() {
  // Fighters and banner are looked up by string, so these must match the names given where the
  // objects are registered; a misspelling is not caught by the compiler.
  return core::arenaRoom({.name = "StageVesk1",
                          .backdrop = asset::sFondoVesk1,
                          .fighters = {{"sPrueba", core::kOpponentX, core::kFightersY},
                                       {"sPersonaje", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart1"});
}
}  // namespace

SKY_ROOM(StageVesk1, makeStageVesk1);

}  // namespace sky::stage01
