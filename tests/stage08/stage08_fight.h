#pragma once
// Stage 8 run headless: the arena StageCalvex with objImrel2 and objValdric,
// and helpers that put things where a fighter stands so they touch in the
// next step.
#include <gtest/gtest.h>

#include <string>

#include "core/opponent.h"
#include "core/player_form.h"
#include "support/game_harness.h"

namespace sky::stage08_test {

using sky::testing::GameHarness;

constexpr int kBannerSteps = 99;  // the start banner's Ready and Begin fades
constexpr int kRoomSpeed = 30;

// Player state indices and opponent state numbers of stage 8.
namespace st {
constexpr int kEntrance = 222, kNormal = 223, kCharge = 224, kKi = 225;
constexpr int kAttack1 = 226, kAttack2 = 227, kAttack3 = 228, kAttack4 = 229;
constexpr int kKick1 = 230, kKick2 = 231, kKick3 = 232;
constexpr int kDamage = 233, kDamage1 = 234, kDead = 235;
}  // namespace st
namespace op {
constexpr int kEntrance = 0, kIdle = 1, kMove = 2, kAttack = 3, kDamage = 7, kDamage1 = 8, kKi = 9;
constexpr int kCharge = 10, kWeek = 11, kSpecial = 12, kSpecial1 = 13, kClash = 14, kTeleport = 15;
}  // namespace op

// A fresh StageCalvex with the fight started and the opponent held still
// (state 1 runs nothing) `gap` px to the right of the form (left when negative).
struct Calvex {
  explicit Calvex(double gap = 400, std::uint64_t seed = 1) : h("StageCalvex", seed) {
    h.step(kBannerSteps);
    valdric().state = op::kIdle;
    valdric().x = form().x + gap;
    valdric().y = form().y;
    valdric().hspeed = valdric().vspeed = 0;
  }
  core::PlayerForm& form() { return *h.first<core::PlayerForm>("objImrel2"); }
  core::Opponent& valdric() { return *h.first<core::Opponent>("objValdric"); }
  std::string sprite(const Instance& i) const { return h.spriteName(i); }
  Instance& spawn(const std::string& object, double x, double y, double hspeed = 0) {
    Instance* i = h.world().create(h.objectIndex(object), x, y).get();
    i->hspeed = hspeed;
    return *i;
  }
  Instance& spawnOn(const std::string& object, const Instance& at) { return spawn(object, at.x, at.y); }
  bool asked(const std::string& room) const {
    return h.sawEvent("room " + room) || h.sawEvent("missing_room " + room);
  }

  GameHarness h;
};

class Stage08 : public ::testing::Test {
 protected:
  GameHarness h{"StageCalvex"};

  core::PlayerForm& form() { return *h.first<core::PlayerForm>("objImrel2"); }
  core::Opponent& valdric() { return *h.first<core::Opponent>("objValdric"); }
  std::string sprite(const Instance& i) const { return h.spriteName(i); }
  void startFight() {
    for (int i = 0; i < 2 * kBannerSteps && h.count("objStart8") > 0; ++i) h.step();
  }
};

}  // namespace sky::stage08_test
