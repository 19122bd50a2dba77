/*
 * Turns a stage's ArenaSpec into a RoomDef: the fixed arena size and camera, then the instances in
 * push order, then one creation function. That function joins the arena table's code, looked up by
 * the room's name, with the spec's own, and touches no World until it is called.
 */
#include "arena_room.h"

#include "arena_rooms.h"
#include "touch_controls.h"

namespace sky::core {

namespace {
constexpr double kCameraWidth = 1280, kCameraHeight = 720;

std::function<void(World&)> creationCode(const ArenaSpec& spec) {
  auto table = arenaCreationCode(spec.name);
  if (!spec.creationCode) return table;
  if (!table) return spec.creationCode;
  // Both functions are captured by value, so the result does not depend on the spec staying alive.
  return [table, own = spec.creationCode](World& w) {
    table(w);
    own(w);
  };
}
}  // namespace

RoomDef arenaRoom(const ArenaSpec& spec) {
  RoomDef room;
  room.name = spec.name;
  room.width = kArenaWidth;
  room.height = kArenaHeight;
  room.backdrop = 0x402010;
  room.backdropSprite = spec.backdrop;
  room.surroundings = Surroundings::Scenery;  // the fight camera may stand past the edges
  room.view.enabled = true;
  room.view.width = kCameraWidth;
  room.view.height = kCameraHeight;
  // Centres the view between the fighters: (2300 + 1700) / 2 - 640 = 1360, and the top is 1000 -
  // 360 = 640.
  room.view.left = (kOpponentX + kPlayerX) / 2 - kCameraWidth / 2;
  room.view.top = kFightersY - kCameraHeight / 2;
  room.instances.push_back({"objPared", spec.walls.left - kWallWidth, 0});
  room.instances.push_back({"objPared", spec.walls.right, 0});
  for (const auto& t : touchControlInstances()) room.instances.push_back(t);
  for (const auto& f : spec.fighters) room.instances.push_back(f);
  for (const auto& e : spec.extras) room.instances.push_back(e);
  if (!spec.startBanner.empty())
    room.instances.push_back({spec.startBanner, kStartBannerX, kStartBannerY});
  room.creationCode = creationCode(spec);
  return room;
}

}  // namespace sky::core
