// Stage 16's arena room, started by stage card 18. The arena rooms table
// gives it no creation code: it plays no music. Its walls stand beyond where
// the form's body reaches inside its clamp: a beam knocks the form 90 px
// aside with no wall test, and it must never land inside a wall, where every
// move's wall probe would hold it.
#include "asset_names.h"
#include "core/arena_room.h"
#include "stage16_cast.h"

namespace sky::stage16 {

namespace {
constexpr double kFormHalfWidth = 16;  // its masks are 32 px wide about its x

RoomDef makeStageVaun() {
  return core::arenaRoom({.name = "StageVaun",
                          .backdrop = asset::sFondoVaun,
                          .fighters = {{"objObrax2", core::kOpponentX, core::kFightersY},
                                       {"objDakroVaun", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart16",
                          .walls = {.left = kDakroVaun.minX - kFormHalfWidth,
                                    .right = kDakroVaun.maxX + kFormHalfWidth}});
}
}  // namespace

SKY_ROOM(StageVaun, makeStageVaun);

}  // namespace sky::stage16
