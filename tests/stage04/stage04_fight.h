#pragma once
// The stage-4 arena room run headless, with helpers that put things where a
// fighter stands so they touch in the next step.
#include <gtest/gtest.h>

#include <string>

#include "core/opponent.h"
#include "core/player_form.h"
#include "support/game_harness.h"

namespace sky::stage04_test {

class Stage04 : public ::testing::Test {
 protected:
  static constexpr int kBannerSteps = 99;
  static constexpr int kInert = 1;  // an opponent state that runs no script

  sky::testing::GameHarness h{"StageBrakka"};

  core::PlayerForm& form() { return *h.first<core::PlayerForm>("objDakroLyr"); }
  core::Opponent& brakka() { return *h.first<core::Opponent>("objBrakka"); }
  ObjectId id(const std::string& object) const { return h.objectIndex(object); }
  bool registered(const std::string& object) const { return id(object) != kNoObject; }
  bool shows(const Instance& i, const std::string& sprite) const { return h.spriteName(i) == sprite; }

  // Creates the object at (x, y) with a horizontal speed.
  Instance& spawn(const std::string& object, double x, double y, double hspeed = 0) {
    Instance* i = h.world().create(id(object), x, y).get();
    i->hspeed = hspeed;
    return *i;
  }
  Instance& spawnOn(const std::string& object, const Instance& at, double hspeed = 0) {
    return spawn(object, at.x, at.y, hspeed);
  }
  bool alive(int instanceId) { return h.world().find(instanceId) != nullptr; }

  // Runs the start banner out: the fighters are in Normal and Move.
  void startFight() {
    for (int i = 0; i < 2 * kBannerSteps && h.count("objStart4") > 0; ++i) h.step();
  }
  // Keeps both fighters apart and out of each other's way for a hit test.
  void standApart(double gap = 600) {
    form().x = 1700;
    brakka().x = 1700 + gap;
    form().y = brakka().y = 1000;
  }
  // The radius of the explosion a hit of burst size `size` makes.
  static double burstRadius(double size) { return 10 + 6 * size; }
  const Explosion* lastExplosion() {
    const auto& e = h.world().particles().explosions();
    return e.empty() ? nullptr : &e.back();
  }
};

}  // namespace sky::stage04_test
