#pragma once
// The stage-7 arena room run headless, with helpers that put things where a
// fighter stands so they touch in the next step.
#include <gtest/gtest.h>

#include <string>

#include "core/opponent.h"
#include "core/player_form.h"
#include "support/game_harness.h"

namespace sky::stage07_test {

class Stage07 : public ::testing::Test {
 protected:
  static constexpr int kBannerSteps = 99;
  static constexpr int kNormal = 194, kCharge = 195, kKi = 196, kDamage = 204, kDamage1 = 205, kDead = 206;
  static constexpr int kOff = 1;  // an opponent state that runs no script: it stands still

  sky::testing::GameHarness h{"StageOrvi"};

  core::PlayerForm& form() { return *h.first<core::PlayerForm>("objOrvi"); }
  core::Opponent& dakro() { return *h.first<core::Opponent>("objDakro"); }
  ObjectId id(const std::string& object) const { return h.objectIndex(object); }
  bool shows(const Instance& i, const std::string& sprite) const { return h.spriteName(i) == sprite; }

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
    for (int i = 0; i < 2 * kBannerSteps && h.count("objStart7") > 0; ++i) h.step();
  }
  // Puts the opponent `gap` px to the form's right (left when negative), both on one row.
  void standApart(double gap = 600) {
    form().x = 1700;
    dakro().x = 1700 + gap;
    form().y = dakro().y = 1000;
  }
  // The fight started with the opponent standing still beside the form.
  void quietFight(double gap = 600) {
    startFight();
    dakro().state = kOff;
    standApart(gap);
  }
  // Holds a key for a step and releases it in the next.
  void pressAndRelease(int key, double chargeLevel) {
    h.down(key);
    h.step();
    form().specialPower = chargeLevel;
    h.up(key);
    h.step();
  }
  const Explosion* lastExplosion() {
    const auto& e = h.world().particles().explosions();
    return e.empty() ? nullptr : &e.back();
  }
};

}  // namespace sky::stage07_test
