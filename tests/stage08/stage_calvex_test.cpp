// The StageCalvex arena: its room, its creation code and random play.
#include <cmath>
#include <random>

#include "stage08_fight.h"

namespace sky::stage08_test {
namespace {

using StageCalvex = Stage08;

// The test takes no step, so it sees the room as the harness hands it over, with the banner still
// on its first sprite.
TEST_F(StageCalvex, HoldsOneOfEachFighterAndTheStartBannerShowingReady) {
  EXPECT_EQ(h.count("objImrel2"), 1);
  EXPECT_EQ(h.count("objValdric"), 1);
  EXPECT_EQ(h.count("objStart8"), 1);
  Instance* banner = h.first("objStart8");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(sprite(*banner), "sReady");
  EXPECT_LT(form().x, valdric().x);
  EXPECT_EQ(h.count("objImrelLyr"), 0);
}

TEST_F(StageCalvex, ItsCreationCodeLoopsMusicaCalvexAndSizesTheHudToTheCamera) {
  EXPECT_TRUE(h.sawEvent("loop MusicaCalvex"));
  // The view's size is a floating-point number, so it is rounded to the nearest whole pixel: 683.5
  // would become 684.
  EXPECT_EQ(h.world().hudWidth(), static_cast<int>(std::lround(h.world().view().width)));
  EXPECT_EQ(h.world().hudHeight(), static_cast<int>(std::lround(h.world().view().height)));
}

TEST_F(StageCalvex, ALostFightEndsWithLoseAndMenu3AndNoAdvertLoader) {
  Calvex t;
  t.form().vida = 0;
  t.h.step();
  Instance* end = t.h.first("objEnd8");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(t.sprite(*end), "sLose");
  // 5 * 30 = 150 steps, five seconds of play, leave time for the end banner to ask for the next
  // room.
  t.h.step(5 * kRoomSpeed);
  // Passes whether the harness logged the room as entered or as missing, so the test needs only
  // the request.
  EXPECT_TRUE(t.asked("Menu3"));
  EXPECT_FALSE(t.h.sawEvent("ads_load_interstitial"));
}

bool finite(const Instance& i) {
  return std::isfinite(i.x) && std::isfinite(i.y) && std::isfinite(i.hspeed) && std::isfinite(i.vspeed) &&
         std::isfinite(i.frame) && std::isfinite(i.alpha);
}

bool finite(const core::Fighter& f) {
  // The cast picks the Instance overload. Without it the call would choose this same function
  // again and recurse without end.
  return finite(static_cast<const Instance&>(f)) && std::isfinite(f.vida) && std::isfinite(f.maxPower) &&
         std::isfinite(f.specialPower);
}

// Random presses and releases of the fight keys (no pause, no exit).
TEST(StageCalvexSoak, RandomPlayKeepsEveryNumberFiniteAndOneOfEachFighter) {
  const int keys[] = {key::A, key::D, key::W, key::S, key::F, key::G,
                      key::H, key::J, key::X, key::C, key::V};
  // Each seed drives both the game and the key presses, so the seed and step in a failure message
  // are enough to replay it.
  for (std::uint64_t seed : {1u, 2u, 5u, 8u, 88u}) {
    GameHarness g("StageCalvex", seed);
    std::mt19937 rng(static_cast<unsigned>(seed));
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(keys)) - 1);
    std::bernoulli_distribution downNotUp(0.5);
    for (int step = 0; step < 4000; ++step) {
      // Two key events per step let presses and releases overlap. A key may be pressed again while
      // down or released while up.
      for (int n = 0; n < 2; ++n) {
        int code = keys[pick(rng)];
        if (downNotUp(rng)) g.down(code);
        else g.up(code);
      }
      g.step();
      // The fight is over once the menu is asked for, so the checks below no longer apply. Only
      // this seed's run ends; the next seed still plays.
      if (g.sawEvent("room Menu3")) break;
      ASSERT_EQ(g.count("objImrel2"), 1) << "seed " << seed << " step " << step;
      ASSERT_EQ(g.count("objValdric"), 1) << "seed " << seed << " step " << step;
      ASSERT_LE(g.count("objEnd8"), 1) << "seed " << seed << " step " << step;
      for (Instance* i : g.world().instances()) ASSERT_TRUE(finite(*i)) << "seed " << seed << " step " << step;
      auto* p = g.first<core::PlayerForm>("objImrel2");
      auto* o = g.first<core::Opponent>("objValdric");
      // The loop above checked every instance's position, speed, frame and alpha; the Fighter
      // overload adds health and both power values.
      ASSERT_TRUE(finite(*p) && finite(*o)) << "seed " << seed << " step " << step;
      // -1 means the timer is not armed, so the form's timer 0 must stay idle through the whole
      // fight, even after a loss.
      ASSERT_EQ(p->timer(0), -1) << "seed " << seed << " step " << step;
    }
  }
}

}  // namespace
}  // namespace sky::stage08_test
