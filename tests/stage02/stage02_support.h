#pragma once
// Stage 2 run headless: the arena StageVesk2 with objImrelLyr and
// objVeskRhen, and helpers that set up one touch at a time.
#include <gtest/gtest.h>

#include <string>

#include "core/opponent.h"
#include "core/player_form.h"
#include "engine/object_type.h"
#include "support/game_harness.h"

namespace stage02test {

using sky::testing::GameHarness;

constexpr int kBannerSteps = 99;  // the start banner's Ready and Begin fades
constexpr int kRoomSpeed = 30;

// Player state indices and opponent state numbers of stage 2.
namespace st {
constexpr int kEntrance = 47, kNormal = 48, kCharge = 49, kKi = 50;
constexpr int kAttack1 = 51, kAttack2 = 52, kAttack3 = 53, kAttack4 = 54;
constexpr int kKick1 = 55, kKick2 = 56, kKick3 = 57;
constexpr int kDamage = 58, kDamage1 = 59, kDead = 60;
}  // namespace st
namespace op {
constexpr int kEntrance = 0, kIdle = 1, kMove = 2, kAttack = 3, kDamage = 7, kDamage1 = 8, kKi = 9;
constexpr int kCharge = 10, kWeek = 11, kSpecial = 12, kSpecial1 = 13, kClash = 14, kTeleport = 15;
}  // namespace op

inline bool registered(const std::string& object) {
  return sky::ObjectRegistry::global().byName(object) != nullptr;
}

class StageTwo : public ::testing::Test {
 protected:
  explicit StageTwo(std::uint64_t seed = 1) : h("StageVesk2", seed) {}

  sky::core::PlayerForm& player() { return *h.first<sky::core::PlayerForm>("objImrelLyr"); }
  sky::core::Opponent& opponent() { return *h.first<sky::core::Opponent>("objVeskRhen"); }
  std::string sprite(const sky::Instance& i) const { return h.spriteName(i); }

  // Runs the start banner out: the fighters are in Normal and Move.
  void startFight() { h.step(kBannerSteps); }
  // The fight started, the opponent held still (state 1 runs nothing in
  // stage 2) at `gap` px to the right of the player form (left when negative).
  void standOff(double gap = 400) {
    startFight();
    opponent().state = op::kIdle;
    opponent().x = player().x + gap;
    opponent().y = player().y;
    opponent().hspeed = opponent().vspeed = 0;
  }
  sky::Instance& spawn(const std::string& object, double x, double y, double hspeed = 0) {
    sky::Ref<> r = h.world().create(h.objectIndex(object), x, y);
    sky::Instance* i = r.get();
    i->hspeed = hspeed;
    return *i;
  }
  // The game asked for the room (it is logged as missing while no such room is built).
  bool asked(const std::string& room) const {
    return h.sawEvent("room " + room) || h.sawEvent("missing_room " + room);
  }
  void press(int code) { h.down(code); h.step(); }
  void release(int code) { h.up(code); h.step(); }
  // Holds a key for `steps` steps (the press step counts) and releases it in the next.
  void hold(int code, int steps) {
    h.down(code);
    h.step(steps);
    h.up(code);
    h.step();
  }

  GameHarness h;
};

}  // namespace stage02test
