// Stage 11's arena room, started by stage card 11. Its creation code, from
// the arena rooms table, stops every sound, sizes the HUD layer and loops
// MusicaTyrra. Its walls stand beyond where the form's body reaches inside
// its clamp: a beam knocks the form 90 px aside with no wall test, and it
// must never land inside a wall, where every move's wall probe would hold it.
#include "asset_names.h"
#include "core/arena_room.h"
#include "stage11_cast.h"

namespace sky::stage11 {

namespace {
constexpr double kFormHalfWidth = 16;  // its masks are 32 px wide about its x

RoomDef makeStageTyrra() {
  return core::arenaRoom({.name = "StageTyrra",
                          .backdrop = asset::sFondoTyrra,
                          .fighters = {{"objTyrra", core::kOpponentX, core::kFightersY},
                                       {"objDakroQE", core::kPlayerX, core::kFightersY}},
                          .startBanner = "objStart11",
                          .walls = {.left = kDakroQE.minX - kFormHalfWidth, .right = kDakroQE.maxX + kFormHalfWidth}});
}
}  // namespace

SKY_ROOM(StageTyrra, makeStageTyrra);

}  // namespace sky::stage11
