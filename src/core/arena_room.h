#pragma once
// Arena rooms: 4000 x 2000 px, a wall at each side edge, the touch controls
// and their pictures, the fight camera (view 1) framing the two fighters at
// room start, the stage's own instances in order (the opponent before the
// player form, so it takes its turn first each step) and last the start
// banner, once the pictures it hides exist. The creation code is the arena
// rooms table's (arena_rooms.h).
#include <string>
#include <vector>

#include "arena_bounds.h"
#include "engine/room.h"

namespace sky::core {

constexpr double kWallWidth = 64;

// The inner edges of the two walls: where the left one ends and where the
// right one begins. They stand just beyond where a clamped player form's body
// reaches (its clamp box less its half width), the walls themselves mostly
// past the room's side edges, so that no move, push or knock-back leaves the
// form's body inside a wall, where every wall probe of its moves would touch
// and hold it for good.
struct WallEdges {
  double left = kFormMinX - kBodyHalfWidth, right = kFormMaxX + kBodyHalfWidth;
};

struct ArenaSpec {
  std::string name;
  std::string backdrop;                 // a 4000 x 2000 picture
  std::vector<RoomInstance> fighters;   // opponent, player form (and ally), in turn order
  std::vector<RoomInstance> extras;     // stage pictures and the like
  std::string startBanner;              // the stage's start banner object
  std::function<void(World&)> creationCode;  // run after the table's, if any
  WallEdges walls;
};

// The room for a stage: walls, fighters and the fight's shared objects.
RoomDef arenaRoom(const ArenaSpec& spec);

// Where the fighters stand at room start.
constexpr double kFightersY = 1000;
constexpr double kOpponentX = 2300;
constexpr double kPlayerX = 1700;
// Where the start banner stands on the HUD layer.
constexpr double kStartBannerX = 640, kStartBannerY = 360;

}  // namespace sky::core
