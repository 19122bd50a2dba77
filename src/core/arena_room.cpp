#include "arena_room.h"

namespace sky::core {

namespace {
constexpr double kCameraWidth = 1280, kCameraHeight = 720;
}  // namespace

RoomDef arenaRoom(const ArenaSpec& spec) {
  RoomDef room;
  room.name = spec.name;
  room.width = kArenaWidth;
  room.height = kArenaHeight;
  room.backdrop = 0x402010;
  room.backdropSprite = spec.backdrop;
  room.view.enabled = true;
  room.view.width = kCameraWidth;
  room.view.height = kCameraHeight;
  room.view.left = (kOpponentX + kPlayerX) / 2 - kCameraWidth / 2;
  room.view.top = kFightersY - kCameraHeight / 2;
  room.instances.push_back({"objPared", 0, 0});
  room.instances.push_back({"objPared", kArenaWidth - kWallWidth, 0});
  for (const auto& f : spec.fighters) room.instances.push_back(f);
  for (const auto& e : spec.extras) room.instances.push_back(e);
  room.creationCode = spec.creationCode;
  return room;
}

}  // namespace sky::core
