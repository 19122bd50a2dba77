// The stage-4 arena room: its creation code, a fight won, a fight lost, and
// random play over several seeds.
#include <cmath>
#include <random>

#include "stage04_fight.h"

namespace sky::stage04_test {
namespace {

using StageBrakka = Stage04;

TEST_F(StageBrakka, LoopsMusicaBrakkaAndHoldsBothFightersAndTheStartBanner) {
  EXPECT_TRUE(h.sawEvent("loop MusicaBrakka"));
  EXPECT_EQ(h.count("objStart4"), 1);
  EXPECT_EQ(h.count("objDakroLyr"), 1);
  EXPECT_EQ(h.count("objBrakka"), 1);
  EXPECT_TRUE(shows(*h.first("objStart4"), "sReady"));
}

// The X key fires the blasts, so the loop works it like a player until the result banner appears.
// The opponent starts with only 4 health to keep the fight short, and the 3000-step limit stops a
// fight that never ends.
TEST_F(StageBrakka, AFightWonWithEnergyBlasts) {
  startFight();
  ASSERT_EQ(form().state, 106);
  brakka().vida = 4;
  h.down(key::X);
  int steps = 0;
  for (; steps < 3000 && h.count("objEnd4") == 0; ++steps) {
    // In state 106 the key is released on even steps and pressed on odd ones, giving a new press
    // every second step. In other states it stays down.
    if (form().state == 106 && steps % 2 == 0) h.up(key::X);
    else h.down(key::X);
    form().vida = 100;  // this test is about winning
    form().maxPower = 100;
    h.step();
  }
  ASSERT_EQ(h.count("objEnd4"), 1) << "no result after " << steps << " steps";
  EXPECT_TRUE(shows(*h.first("objEnd4"), "sWin"));
  h.step();
  EXPECT_EQ(brakka().state, 11);
  h.step(5 * 30);
  // Either event counts as leaving for Menu3, so the test does not depend on which of the two is
  // logged.
  EXPECT_TRUE(h.sawEvent("room Menu3") || h.sawEvent("missing_room Menu3"));
}

// No key is pressed here: the form stands still with 3 health until the opponent has worn it down.
TEST_F(StageBrakka, AFightLostToTheOpponentsVolleys) {
  startFight();
  form().vida = 3;
  form().x = 1000;  // far enough for the volley, near enough not to be teleported to
  int steps = 0;
  for (; steps < 6000 && h.count("objEnd4") == 0; ++steps) h.step();
  ASSERT_EQ(h.count("objEnd4"), 1) << "no result after " << steps << " steps";
  EXPECT_TRUE(shows(*h.first("objEnd4"), "sLose"));
  h.step();
  EXPECT_EQ(form().state, 118);
}

bool finite(const Instance& i) { return std::isfinite(i.x) && std::isfinite(i.y); }

// The same seed drives the harness and the key picker, so a failure can be replayed from the
// traced seed.
TEST(StageBrakkaSoak, RandomPlayStaysFinite) {
  const int keys[] = {key::A, key::D, key::W, key::S, key::C, key::V, key::F, key::G, key::H, key::J, key::X};
  for (std::uint64_t seed : {2u, 9u, 77u, 4321u}) {
    SCOPED_TRACE(seed);
    sky::testing::GameHarness h("StageBrakka", seed);
    std::mt19937 pick(static_cast<unsigned>(seed));
    for (int step = 0; step < 2000 && h.world().roomName() == "StageBrakka"; ++step) {
      int k = keys[pick() % std::size(keys)];
      // The second draw only presses or releases the chosen key, so several keys can be down at
      // once.
      if (pick() % 2) h.down(k);
      else h.up(k);
      h.step();
      auto* f = h.first<core::PlayerForm>("objDakroLyr");
      auto* b = h.first<core::Opponent>("objBrakka");
      // A missing fighter ends this seed's run before either pointer is used.
      if (!f || !b) break;
      ASSERT_TRUE(finite(*f) && std::isfinite(f->vida) && std::isfinite(f->maxPower)) << step;
      ASSERT_TRUE(finite(*b) && std::isfinite(b->vida) && std::isfinite(b->maxPower)) << step;
      for (const char* o : {"objDakroLyrQoru1", "objDakroLyrQoru2", "objDakroLyrSpecial1", "objDakroLyrSpecial2",
                            "objBrakkaSpecial1", "objBrakkaSpecial2", "objBrakkaBullet", "objDakroLyrBullet1",
                            "objDakroLyrBullet2"})
        if (Instance* i = h.first(o)) {
          ASSERT_TRUE(finite(*i)) << o << " " << step;
        }
    }
  }
}

}  // namespace
}  // namespace sky::stage04_test
