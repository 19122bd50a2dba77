/*
 * Keeps room definitions by name; adding a name again replaces the earlier room, and find gives
 * null for an unknown one.
 */
#include "room.h"

namespace sky {

RoomRegistry& RoomRegistry::global() {
  static RoomRegistry registry;
  return registry;
}

void RoomRegistry::add(RoomDef room) {
  std::string name = room.name;
  rooms_[name] = std::move(room);
}

const RoomDef* RoomRegistry::find(const std::string& name) const {
  auto it = rooms_.find(name);
  return it == rooms_.end() ? nullptr : &it->second;
}

}  // namespace sky
