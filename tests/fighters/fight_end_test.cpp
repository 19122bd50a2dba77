// Stage 1 played to the end from the room start: a scripted player form
// that flies up to the opponent and punches beats it; an idle one is beaten.
#include <set>

#include "stage1_fixture.h"

namespace skyduel_fighters {
namespace {

class FightEndTest : public ::testing::Test {
 protected:
  sky::testing::GameHarness h{"StageVesk1"};

  PlayerForm& player() { return *h.first<PlayerForm>("sPersonaje"); }
  Opponent& opponent() { return *h.first<Opponent>("sPrueba"); }

  // The start banner's fade, or (without one) the states it would set.
  void begin() {
    for (int i = 0; i < 120 && player().state == ps::kEntrance; ++i) h.step();
    if (player().state == ps::kEntrance) {
      player().state = ps::kNormal;
      opponent().state = os::kMove;
    }
    ASSERT_EQ(player().state, ps::kNormal);
    ASSERT_EQ(opponent().state, os::kMove);
  }

  // Keeps exactly `keys` held from the next step on.
  void holdOnly(const std::set<int>& keys) {
    for (int k : held_)
      if (!keys.count(k)) h.up(k);
    for (int k : keys)
      if (!held_.count(k)) h.down(k);
    held_ = keys;
  }

  // One step of a player who flies to the opponent and punches four-blow combos.
  void fighterStep(long n) {
    PlayerForm& p = player();
    Opponent& o = opponent();
    double dx = o.x - p.x, dy = o.y - p.y;
    std::set<int> keys;
    bool close = std::abs(dx) < 40 && std::abs(dy) < 20;
    bool facingIt = (dx > 0) == (p.xscale > 0);
    if (p.state == ps::kNormal) {
      if (!close || !facingIt) {
        if (dx > 20) keys.insert(key::D);
        if (dx < -20) keys.insert(key::A);
        if (dy > 20) keys.insert(key::S);
        if (dy < -20) keys.insert(key::W);
        if (!facingIt && keys.empty()) keys.insert(dx > 0 ? key::D : key::A);
      } else if (!p.waitAttack && n % 2 == 0) {
        keys.insert(key::F);
      }
    } else if (p.state >= ps::kAttack1 && p.state <= ps::kAttack3 && n % 4 == 1) {
      keys.insert(key::F);
    }
    holdOnly(keys);
    h.step();
  }

  std::set<int> held_;
};

TEST_F(FightEndTest, ScriptedPlayerBeatsTheOpponent) {
  if (!registered("objEnd1")) GTEST_SKIP() << "the result banner is not in the game yet";
  begin();
  long n = 0;
  for (; n < 20000 && opponent().state != os::kWeek; ++n) fighterStep(n);
  ASSERT_EQ(opponent().state, os::kWeek) << "after " << n << " steps, opponent health "
                                          << opponent().vida;
  EXPECT_LE(opponent().vida, 0);
  EXPECT_GT(player().vida, 0);
  ASSERT_EQ(h.count("objEnd1"), 1);
  EXPECT_EQ(h.spriteName(*h.first("objEnd1")), "sWin");
  EXPECT_DOUBLE_EQ(h.first("objEnd1")->y, 320);
  // The last blow left the opponent stunned; its own stun state, which runs
  // before the player form's step, armed the advert timer for five seconds.
  EXPECT_GT(player().timer(0), 5 * 30 - 3);
  EXPECT_LE(player().timer(0), 5 * 30);
  holdOnly({});
  h.step(60);
  EXPECT_EQ(opponent().state, os::kWeek);
  EXPECT_DOUBLE_EQ(opponent().y, 2000);
  EXPECT_EQ(h.spriteName(opponent()), "sEnemigoDamage5");
  EXPECT_EQ(h.count("objEnd1"), 1);
}

TEST_F(FightEndTest, OpponentBeatsAnIdlePlayer) {
  if (!registered("objEnd1")) GTEST_SKIP() << "the result banner is not in the game yet";
  begin();
  long n = 0;
  for (; n < 40000 && player().state != ps::kDead; ++n) h.step();
  ASSERT_EQ(player().state, ps::kDead) << "after " << n << " steps, player health " << player().vida;
  EXPECT_LE(player().vida, 0);
  EXPECT_GT(opponent().vida, 0);
  ASSERT_EQ(h.count("objEnd1"), 1);
  EXPECT_EQ(h.spriteName(*h.first("objEnd1")), "sLose");
  EXPECT_DOUBLE_EQ(h.first("objEnd1")->y, 310);
  h.step(100);
  EXPECT_EQ(player().state, ps::kDead);
  EXPECT_DOUBLE_EQ(player().y, 1980);
  EXPECT_EQ(h.spriteName(player()), "sPersonajeDamage5");
  EXPECT_EQ(h.count("objEnd1"), 1);
}

}  // namespace
}  // namespace skyduel_fighters
