#pragma once
// A world of its own for the pieces that read fighters of later stages: the
// game's assets, a room and stand-in fighters registered under the object
// indices those stages will use, beside the shared objects under test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/fighter.h"
#include "core/player_form.h"
#include "engine/world.h"
#include "platform/headless/headless_system.h"
#include "support/game_harness.h"

namespace skyfight {

// Fighters that do nothing but hold what the tests set.
struct StandInFighter : sky::core::Fighter {};

struct StandInForm : sky::core::PlayerForm {
  StandInForm() : PlayerForm(cast(), hits()) {}
  void onCreate() override {}
  void onStep() override {}
  static const sky::core::Cast& cast() {
    static const sky::core::PlayerFormDef form{};
    static const sky::core::OpponentDef opponent{};
    static const sky::core::Cast standIns{form, opponent};
    return standIns;
  }
  static const sky::core::DamageTable& hits() {
    static const sky::core::DamageTable none{};
    return none;
  }
};

class StandInWorld {
 public:
  StandInWorld() {
    sky::RoomDef room{.name = "rmStandIn", .width = 4000, .height = 2000};
    rooms.add(room);
  }
  // Call once everything is registered.
  sky::World& start() {
    objects.resolve(sky::testing::GameHarness::assets());
    sky::Platform p{&canvas, &audio, &system, &ads};
    world = std::make_unique<sky::World>(sky::testing::GameHarness::assets(), objects, rooms, p, 3);
    world->start("rmStandIn");
    return *world;
  }
  template <class T>
  T& make(sky::ObjectId object, double x, double y) {
    return static_cast<T&>(*world->create(object, x, y).get());
  }
  // The game's own object, registered again here with only the collisions
  // whose partners are there.
  void copyObject(const std::string& name, std::vector<std::string> collides = {}) {
    const sky::ObjectType* t = sky::ObjectRegistry::global().byName(name);
    ASSERT_NE(t, nullptr) << name;
    sky::ObjectType copy = *t;
    copy.collideNames = std::move(collides);
    objects.add(copy);
  }

  sky::ObjectRegistry objects;
  sky::RoomRegistry rooms;
  sky::NullCanvas canvas;
  sky::NullAudioBackend audio;
  sky::headless::HeadlessSystem system{sky::OsType::Linux};
  sky::testing::FakeAds ads;
  std::unique_ptr<sky::World> world;
};

}  // namespace skyfight
