// The stage-5 arena room: its creation code, a fight won, a fight lost, and
// random play over several seeds.
#include <cmath>
#include <random>

#include "stage05_fight.h"

namespace sky::stage05_test {
namespace {

using StageSivo = Stage05;

// No step is run before these checks, so what they see comes from creating the room alone.
TEST_F(StageSivo, LoopsMusicaVeskAndPlacesBothFightersAndTheStartBanner) {
  EXPECT_TRUE(h.sawEvent("loop MusicaVesk"));
  EXPECT_EQ(h.count("objStart5"), 1);
  EXPECT_EQ(h.count("objDakroLyrn"), 1);
  EXPECT_EQ(h.count("objSivo"), 1);
  EXPECT_TRUE(shows(*h.first("objStart5"), "sReady"));
}

TEST_F(StageSivo, AFightWonWithPunches) {
  startFight();
  ASSERT_EQ(form().state, kNormal);
  // A low vida keeps the fight well inside the 3000 steps allowed.
  sivo().vida = 2;
  int steps = 0;
  for (; steps < 3000 && h.count("objEnd5") == 0; ++steps) {
    // The form is put back 40 px to the left of the opponent before each step, so its blows keep
    // reaching however the opponent moves.
    form().x = sivo().x - 40;
    form().y = sivo().y;
    // F goes down on even steps and up on odd ones, which gives repeated presses instead of one
    // long hold.
    if (steps % 2 == 0) h.down(key::F);
    else h.up(key::F);
    form().vida = 100;  // this test is about winning
    h.step();
  }
  ASSERT_EQ(h.count("objEnd5"), 1) << "no result after " << steps << " steps";
  EXPECT_TRUE(shows(*h.first("objEnd5"), "sWin"));
  h.up(key::F);
  form().x = sivo().x - 600;  // no blow lands any more
  h.step(2);
  EXPECT_EQ(sivo().state, 11);
  // Five seconds at 30 steps a second, the time the result stays before the room is left.
  h.step(5 * 30);
  EXPECT_TRUE(h.sawEvent("room Menu3") || h.sawEvent("missing_room Menu3"));
}

// No key is pressed, so the form just takes the hits; starting at vida 3 keeps the wait short.
TEST_F(StageSivo, AFightLostToTheOpponentsVolleys) {
  startFight();
  form().vida = 3;
  form().x = 1000;  // far enough for the volley, near enough not to be teleported to
  int steps = 0;
  for (; steps < 6000 && h.count("objEnd5") == 0; ++steps) h.step();
  ASSERT_EQ(h.count("objEnd5"), 1) << "no result after " << steps << " steps";
  EXPECT_TRUE(shows(*h.first("objEnd5"), "sLose"));
  h.step();
  EXPECT_EQ(form().state, kDead);
  EXPECT_EQ(form().death, 0);  // no advert countdown in this stage
}

bool finite(const Instance& i) { return std::isfinite(i.x) && std::isfinite(i.y); }

// The seed feeds both the room and the key choice and is shown on failure, so a failing run can be
// repeated.
TEST(StageSivoSoak, RandomPlayStaysFinite) {
  const int keys[] = {key::A, key::D, key::W, key::S, key::C, key::V, key::F, key::G, key::H, key::J, key::X};
  for (std::uint64_t seed : {1u, 5u, 42u, 2024u}) {
    SCOPED_TRACE(seed);
    sky::testing::GameHarness h("StageSivo", seed);
    std::mt19937 pick(static_cast<unsigned>(seed));
    for (int step = 0; step < 2000 && h.world().roomName() == "StageSivo"; ++step) {
      // The remainder is taken straight from mt19937, whose output the standard fixes; a library
      // distribution could pick other keys on another platform.
      int k = keys[pick() % std::size(keys)];
      if (pick() % 2) h.down(k);
      else h.up(k);
      h.step();
      auto* f = h.first<core::PlayerForm>("objDakroLyrn");
      auto* s = h.first<core::Opponent>("objSivo");
      // Once the fight's room is left a fighter may be missing, and the run ends there without
      // failing.
      if (!f || !s) break;
      ASSERT_TRUE(finite(*f) && std::isfinite(f->vida) && std::isfinite(f->maxPower)) << step;
      ASSERT_TRUE(finite(*s) && std::isfinite(s->vida) && std::isfinite(s->maxPower)) << step;
      for (const char* o : {"objDakroLyrnSpecial1", "objDakroLyrnSpecial2", "objDakroLyrnSpecial3",
                            "objDakroLyrnSpecial4", "objSivoSpecial1", "objSivoSpecial2", "objSivvoBullet",
                            "objSivoDamage"})
        if (Instance* i = h.first(o)) {
          ASSERT_TRUE(finite(*i)) << o << " " << step;
        }
    }
  }
}

}  // namespace
}  // namespace sky::stage05_test
