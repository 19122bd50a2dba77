// The stage-7 arena room: no creation code, a fight won, a fight lost, and
// random play over several seeds.
#include <cmath>
#include <random>

#include "stage07_fight.h"

namespace sky::stage07_test {
namespace {

using StageOrvi = Stage07;

// Creation code would leave an event that starts with "loop "; rfind from position 0 tests for
// exactly that prefix. No step runs before the checks, so the banner still shows its first sprite.
TEST_F(StageOrvi, HasNoCreationCodeAndHoldsItsFightersAndStartBanner) {
  for (const std::string& e : h.events()) EXPECT_NE(e.rfind("loop ", 0), 0u) << e;
  EXPECT_EQ(h.count("objStart7"), 1);
  EXPECT_EQ(h.count("objOrvi"), 1);
  EXPECT_EQ(h.count("objDakro"), 1);
  EXPECT_TRUE(shows(*h.first("objStart7"), "sReady"));
}

// The opponent starts with 4 health so that a few blasts decide the fight, and the cap of 3000
// steps turns a fight without a result into a failure instead of an endless loop.
TEST_F(StageOrvi, AFightWonWithEnergyBlasts) {
  startFight();
  ASSERT_EQ(form().state, kNormal);
  dakro().vida = 4;
  h.down(key::X);
  int steps = 0;
  for (; steps < 3000 && h.count("objEnd7") == 0; ++steps) {
    // A new blast needs a new press, so the key goes up on even steps in Normal and down again on
    // the next one. In other states it stays held.
    if (form().state == kNormal && steps % 2 == 0) h.up(key::X);
    else h.down(key::X);
    form().vida = 100;  // this test is about winning
    form().maxPower = 100;
    h.step();
  }
  ASSERT_EQ(h.count("objEnd7"), 1) << "no result after " << steps << " steps";
  EXPECT_TRUE(shows(*h.first("objEnd7"), "sWin"));
  h.step();
  EXPECT_EQ(dakro().state, 11);
  h.step(5 * 30);
  // The change of room counts whether or not the harness has the room Menu3 to go to.
  EXPECT_TRUE(h.sawEvent("room Menu3") || h.sawEvent("missing_room Menu3"));
}

// No key is pressed: the opponent has to find and beat the form by itself, within 6000 steps.
TEST_F(StageOrvi, AFightLostToTheOpponentsVolleys) {
  startFight();
  form().vida = 3;
  form().x = 1000;  // far enough for the volley, near enough not to be teleported to
  int steps = 0;
  for (; steps < 6000 && h.count("objEnd7") == 0; ++steps) h.step();
  ASSERT_EQ(h.count("objEnd7"), 1) << "no result after " << steps << " steps";
  EXPECT_TRUE(shows(*h.first("objEnd7"), "sLose"));
  h.step();
  EXPECT_EQ(form().state, kDead);
  EXPECT_EQ(form().timer(0), -1);
}

bool finite(const Instance& i) { return std::isfinite(i.x) && std::isfinite(i.y); }

// The seed drives both the room and the choice of keys, so a failing seed can be run again. Keys
// stay down until a later pick releases them, which also mixes several held keys.
TEST(StageOrviSoak, RandomPlayStaysFinite) {
  const int keys[] = {key::A, key::D, key::W, key::S, key::C, key::V, key::F, key::G, key::H, key::J, key::X};
  for (std::uint64_t seed : {1u, 7u, 42u, 1234u}) {
    SCOPED_TRACE(seed);
    sky::testing::GameHarness h("StageOrvi", seed);
    std::mt19937 pick(static_cast<unsigned>(seed));
    for (int step = 0; step < 2000 && h.world().roomName() == "StageOrvi"; ++step) {
      int k = keys[pick() % std::size(keys)];
      if (pick() % 2) h.down(k);
      else h.up(k);
      h.step();
      auto* f = h.first<core::PlayerForm>("objOrvi");
      auto* d = h.first<core::Opponent>("objDakro");
      // Once either fighter is gone there is nothing left to compare, and the rest of this seed is
      // skipped.
      if (!f || !d) break;
      ASSERT_TRUE(finite(*f) && std::isfinite(f->vida) && std::isfinite(f->maxPower)) << step;
      ASSERT_TRUE(finite(*d) && std::isfinite(d->vida) && std::isfinite(d->maxPower)) << step;
      for (const char* o : {"objOrviSpecial1", "objOrviSpecial2", "objOrviSpecial3", "objOrviSpecial4",
                            "objDakroSpecial1", "objDakroSpecial2", "objBullet2", "objDakroDovBullet1",
                            "objDakroDovBullet2"})
        if (Instance* i = h.first(o)) {
          ASSERT_TRUE(finite(*i)) << o << " " << step;
        }
    }
  }
}

}  // namespace
}  // namespace sky::stage07_test
