#pragma once
// Room data: size, the instances it starts with (in order), the view, the
// backdrop and optional creation code run after the instances are created.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "color.h"
#include "object_type.h"
#include "view.h"

namespace sky {

class World;

constexpr int kRoomSpeed = 30;  // steps per second

struct RoomInstance {
  std::string object;
  double x = 0, y = 0;
  std::string sprite;  // "" keeps the object's default
  double xscale = 1, yscale = 1;
};

// What a view shows past the room's edges.
enum class Surroundings {
  ClearColour,  // the backdrop colour the frame is cleared to
  Scenery,      // the backdrop picture continued (backdrop.h)
};

struct RoomDef {
  std::string name;
  double width = 1280, height = 720;
  Color backdrop = kBlack;
  std::string backdropSprite;  // "" for a plain colour; drawn stretched over the room
  Surroundings surroundings = Surroundings::ClearColour;
  View view;                   // view 1; view.enabled false shows the room from (0, 0)
  std::vector<RoomInstance> instances;
  std::function<void(World&)> creationCode;
};

class RoomRegistry {
 public:
  static RoomRegistry& global();
  void add(RoomDef room);
  const RoomDef* find(const std::string& name) const;
  const std::map<std::string, RoomDef>& all() const { return rooms_; }

 private:
  std::map<std::string, RoomDef> rooms_;
};

// Registers a room built by a function: SKY_ROOM(StageVesk1, makeStageVesk1);
inline bool registerRoom(RoomDef room) {
  RoomRegistry::global().add(std::move(room));
  return true;
}

}  // namespace sky

#define SKY_ROOM(Name, maker) \
  [[maybe_unused]] static const bool SKY_CONCAT(kRoomRegistered_, Name) = ::sky::registerRoom(maker())
