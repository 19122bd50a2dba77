// Stage 2's arena room. Its creation code (the HUD sized to the fight camera,
// Musica1 looped) comes from the arena rooms table.
#include "asset_names.h"
#include "core/arena_room.h"

namespace sky::stage02 {

namespace {
RoomDef makeStageVesk2() {
  return core::arenaRoom({.name = "StageVesk2",
                          .backdrop = asset::sFondoVesk2,
                          .fighters = {{"objVeskRhen", core::kOpponentX, core::kFightersY},
                                       {"objImrelLyr", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart2"});
}
}  // namespace

SKY_ROOM(StageVesk2, makeStageVesk2);

}  // namespace sky::stage02
