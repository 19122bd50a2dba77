#pragma once
// Stage 1's arena room run headless, with the two fighters put into the
// states and places a case needs. The start banner is removed so that it
// does not reset their states when its fade ends.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/opponent.h"
#include "core/player_form.h"
#include "engine/object_type.h"
#include "support/game_harness.h"

namespace skyduel_fighters {

using sky::Instance;
using sky::core::Opponent;
using sky::core::PlayerForm;
namespace key = sky::key;

// Player state indices of stage 1.
namespace ps {
constexpr int kEntrance = 17, kNormal = 18, kCharge = 19, kKi = 20;
constexpr int kAttack1 = 21, kAttack2 = 22, kAttack3 = 23, kAttack4 = 24;
constexpr int kKick1 = 25, kKick2 = 26, kKick3 = 27;
constexpr int kDamage = 28, kDamage1 = 29, kDead = 30;
constexpr int kNoScript = 0;  // runs no script: keeps the form still for handler cases
}  // namespace ps

// Opponent state numbers of stage 1.
namespace os {
constexpr int kEntrance = 0, kIdle = 1, kMove = 2, kAttack = 3, kAttack2 = 4, kAttack3 = 5,
              kAttack4 = 6, kDamage = 7, kDamage1 = 8, kKi = 9, kCharge = 10, kWeek = 11,
              kSpecial = 12, kSpecial1 = 13, kClash = 14, kTeleport = 15;
}  // namespace os

// Both fighters use a 32 px wide collision box centred on x, from y - 44 to y + 48.
constexpr double kBodyWidth = 32;
constexpr double kBodyHeight = 92;

inline bool registered(const std::string& object) {
  return sky::ObjectRegistry::global().byName(object) != nullptr;
}

class Stage1 : public ::testing::Test {
 protected:
  sky::testing::GameHarness h{"StageVesk1"};

  void SetUp() override {
    if (registered("objStart1")) h.world().destroyAll(h.objectIndex("objStart1"));
    player().state = ps::kNormal;
    opponent().state = os::kIdle;
  }

  PlayerForm& player() { return *h.first<PlayerForm>("sPersonaje"); }
  Opponent& opponent() { return *h.first<Opponent>("sPrueba"); }
  sky::World& world() { return h.world(); }

  static void place(Instance& i, double x, double y) {
    i.x = x;
    i.y = y;
    i.hspeed = i.vspeed = 0;
  }
  // Both fighters at one height, the opponent `dx` px to the right of the player form
  // (centre to centre; the gap between their boxes is |dx| - 32).
  void placeBoth(double px, double py, double dx, double dy = 0) {
    place(player(), px, py);
    place(opponent(), px + dx, py + dy);
  }

  // Presses the keys for one step; they are released at the start of the next.
  void press(std::initializer_list<int> keys) {
    for (int k : keys) h.down(k);
    h.step();
    for (int k : keys) h.up(k);
  }
  void press(int k) { press({k}); }
  void hold(std::initializer_list<int> keys) {
    for (int k : keys) h.down(k);
  }
  void release(std::initializer_list<int> keys) {
    for (int k : keys) h.up(k);
  }

  std::string spriteOf(const Instance& i) const { return h.spriteName(i); }
  void show(Instance& i, const std::string& sprite) { i.sprite = h.sprite(sprite); }

  Instance* make(const std::string& object, double x, double y) {
    return world().create(h.objectIndex(object), x, y).get();
  }
  int count(const std::string& object) const { return h.count(object); }
  // Instances of an object, in creation order.
  std::vector<Instance*> all(const std::string& object) {
    std::vector<Instance*> out;
    for (Instance* i : world().instances())
      if (i->objectName() == object && i->isActive()) out.push_back(i);
    return out;
  }

  // A charge cloud already running, so the Charge state does not start one.
  void chargeCloudRunning() { world().particles().createSystem(5, -1, 0); }
};

}  // namespace skyduel_fighters
