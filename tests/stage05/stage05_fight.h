#pragma once
// The stage-5 arena room run headless, with helpers that put things where a
// fighter stands so they touch in the next step.
#include <gtest/gtest.h>

#include <string>

#include "core/opponent.h"
#include "core/player_form.h"
#include "support/game_harness.h"

namespace sky::stage05_test {

// Until the start banner ends both fighters stand in their entrances.
class Stage05 : public ::testing::Test {
 protected:
  static constexpr int kBannerSteps = 99;
  static constexpr int kNormal = 136, kCharge = 137, kKi = 138, kDamage = 146, kDamage1 = 147, kDead = 148;

  sky::testing::GameHarness h{"StageSivo"};

  core::PlayerForm& form() { return *h.first<core::PlayerForm>("objDakroLyrn"); }
  core::Opponent& sivo() { return *h.first<core::Opponent>("objSivo"); }
  ObjectId id(const std::string& object) const { return h.objectIndex(object); }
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
    for (int i = 0; i < 2 * kBannerSteps && h.count("objStart5") > 0; ++i) h.step();
  }
  // Keeps both fighters apart and out of each other's way for a hit test.
  void standApart(double gap = 600) {
    form().x = 1700;
    sivo().x = 1700 + gap;
    form().y = sivo().y = 1000;
  }
  const Explosion* lastExplosion() {
    const auto& e = h.world().particles().explosions();
    return e.empty() ? nullptr : &e.back();
  }
  size_t explosionCount() { return h.world().particles().explosions().size(); }
};

}  // namespace sky::stage05_test
