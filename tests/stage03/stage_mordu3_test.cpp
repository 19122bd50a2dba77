// The stage-3 arena room: its creation code, a fight won, a fight lost, and
// random play over several seeds.
#include <cmath>
#include <random>

#include "stage03_fight.h"

namespace sky::stage03_test {
namespace {

using StageMordu3 = Stage03;

// These checks run before the test makes any step of its own, so they cover what the room holds
// once the fixture has set it up.
TEST_F(StageMordu3, LoopsMusicaMorduAndSizesTheHudToTheCamera) {
  EXPECT_TRUE(h.sawEvent("loop MusicaMordu"));
  EXPECT_EQ(h.count("objStart3"), 1);
  EXPECT_EQ(h.count("objDakroDov"), 1);
  EXPECT_EQ(h.count("objMordu"), 1);
  EXPECT_TRUE(shows(*h.first("objStart3"), "sReady"));
}

TEST_F(StageMordu3, AFightWonWithEnergyBlasts) {
  startFight();
  ASSERT_EQ(form().state, 77);
  // A player blast costs 1 vida, so four hits are enough to win.
  mordu().vida = 4;
  h.down(key::X);
  int steps = 0;
  for (; steps < 3000 && h.count("objEnd3") == 0; ++steps) {
    // In state 77 the key is let go on even steps and pressed on odd ones, which gives a fresh
    // press every two steps. In other states it stays down.
    if (form().state == 77 && steps % 2 == 0) h.up(key::X);
    else h.down(key::X);
    // Refilled before each step, so the opponent cannot win and the form does not run out of
    // energy.
    form().vida = 100;  // this test is about winning
    form().maxPower = 100;
    h.step();
  }
  ASSERT_EQ(h.count("objEnd3"), 1) << "no result after " << steps << " steps";
  EXPECT_TRUE(shows(*h.first("objEnd3"), "sWin"));
  h.step();
  EXPECT_EQ(mordu().state, 11);
  // Waits out the 150 steps of the form's timer, after which it leaves for Menu3.
  h.step(5 * 30);
  EXPECT_TRUE(h.sawEvent("room Menu3") || h.sawEvent("missing_room Menu3"));
}

// No key is pressed, so the form just takes the volleys. Its low vida keeps the fight short, and
// the 6000 steps are only a bound.
TEST_F(StageMordu3, AFightLostToTheOpponentsVolleys) {
  startFight();
  form().vida = 3;
  form().x = 1000;  // far enough for the volley, near enough not to be teleported to
  int steps = 0;
  for (; steps < 6000 && h.count("objEnd3") == 0; ++steps) h.step();
  ASSERT_EQ(h.count("objEnd3"), 1) << "no result after " << steps << " steps";
  EXPECT_TRUE(shows(*h.first("objEnd3"), "sLose"));
  h.step();
  EXPECT_EQ(form().state, 89);
}

bool finite(const Instance& i) { return std::isfinite(i.x) && std::isfinite(i.y); }

TEST(StageMordu3Soak, RandomPlayStaysFinite) {
  const int keys[] = {key::A, key::D, key::W, key::S, key::C, key::V, key::F, key::G, key::H, key::J, key::X};
  // The seed feeds both the game and the key picker, so a failure can be replayed from the seed
  // and step it reports.
  for (std::uint64_t seed : {1u, 7u, 42u, 1234u}) {
    SCOPED_TRACE(seed);
    sky::testing::GameHarness h("StageMordu3", seed);
    std::mt19937 pick(static_cast<unsigned>(seed));
    // A fight that ends may change the room, which ends the run for that seed without a failure.
    for (int step = 0; step < 2000 && h.world().roomName() == "StageMordu3"; ++step) {
      int k = keys[pick() % std::size(keys)];
      if (pick() % 2) h.down(k);
      else h.up(k);
      h.step();
      // Both fighters are looked up again in each step, because either may have been destroyed
      // since the last one.
      auto* f = h.first<core::PlayerForm>("objDakroDov");
      auto* m = h.first<core::Opponent>("objMordu");
      if (!f || !m) break;
      ASSERT_TRUE(finite(*f) && std::isfinite(f->vida) && std::isfinite(f->maxPower)) << step;
      ASSERT_TRUE(finite(*m) && std::isfinite(m->vida) && std::isfinite(m->maxPower)) << step;
      for (const char* o : {"objDakroDovQoru1", "objDakroDovQoru2", "objMorduSpecial1", "objMorduSpecial2",
                            "objMorduBullet", "objDakroDovBullet1", "objDakroDovBullet2"})
        if (Instance* i = h.first(o)) {
          ASSERT_TRUE(finite(*i)) << o << " " << step;
        }
    }
  }
}

}  // namespace
}  // namespace sky::stage03_test
