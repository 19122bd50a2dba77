// The StageVesk2 arena: its room, a fight won, a fight lost, and random play.
#include <cmath>
#include <random>

#include "stage02_support.h"

namespace stage02test {
namespace {

namespace key = sky::key;
using StageVesk2 = StageTwo;

// At 30 steps a second this is about 1000 seconds of play. Reaching it leaves no objEnd2, which
// the callers' ASSERT_NE reports.
constexpr int kFightLimit = 30000;  // steps; a fight that runs longer fails the test

TEST_F(StageVesk2, HoldsOneOfEachFighterAndTheStartBannerShowingReady) {
  EXPECT_EQ(h.count("objImrelLyr"), 1);
  EXPECT_EQ(h.count("objVeskRhen"), 1);
  EXPECT_EQ(h.count("objStart2"), 1);
  sky::Instance* banner = h.first("objStart2");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(sprite(*banner), "sReady");
  EXPECT_DOUBLE_EQ(banner->alpha, 1);
  EXPECT_LT(player().x, opponent().x);
}

TEST_F(StageVesk2, ItsCreationCodeLoopsMusica1AndSizesTheHudToTheCamera) {
  EXPECT_TRUE(h.sawEvent("loop Musica1"));
  EXPECT_EQ(h.world().hudWidth(), static_cast<int>(std::lround(h.world().view().width)));
  EXPECT_EQ(h.world().hudHeight(), static_cast<int>(std::lround(h.world().view().height)));
}

// Flies up to the opponent again and again until a result banner shows,
// punching on every other step when `strikes`.
void fightUpClose(GameHarness& g, bool strikes) {
  // Both references are taken once and used until the loop ends, so neither fighter may be
  // destroyed while the fight runs.
  auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
  auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
  // Within 25 px on either side both direction keys are let go, so the form does not swing back
  // and forth across the opponent.
  constexpr double kNear = 25;
  for (int i = 0; i < kFightLimit && g.count("objEnd2") == 0; ++i) {
    double dx = o.x - p.x;
    // The opposite key goes up before the wanted one goes down, so A and D are never held
    // together. With dx = 100, A is released and D held; with dx = 10, both end up released.
    g.up(dx > kNear ? key::A : key::D);
    if (dx > kNear) g.down(key::D);
    else if (dx < -kNear) g.down(key::A);
    else g.up(key::A);
    // F goes down on even steps and up on odd ones, so each punch is a fresh press and not one
    // long hold.
    if (strikes && i % 2 == 0) g.down(key::F);
    else g.up(key::F);
    g.step();
  }
}

TEST_F(StageVesk2, AFightWonWithBlowsEndsWithWinAndMenu3) {
  startFight();
  fightUpClose(h, true);
  sky::Instance* end = h.first("objEnd2");
  ASSERT_NE(end, nullptr) << "no result after " << kFightLimit << " steps";
  EXPECT_EQ(sprite(*end), "sWin");
  EXPECT_DOUBLE_EQ(end->y, 320);
  EXPECT_LE(opponent().vida, 0);
  EXPECT_GT(player().vida, 0);
  h.up(key::F);
  h.step(30);  // the combo runs out; the form sets Week every step
  EXPECT_EQ(opponent().state, op::kWeek);
  EXPECT_EQ(player().timer(0), -1);
  h.clearEvents();
  // With the 30 steps above this makes 150, the full five seconds after the banner. The form's
  // timer 0 is still at -1, so something else leads to Menu3 here.
  h.step(5 * kRoomSpeed - 30);
  EXPECT_TRUE(asked("Menu3"));
  EXPECT_TRUE(h.sawEvent("ads_show_interstitial"));
}

// The form still flies up to the opponent but never strikes, which keeps it within reach of the
// blows.
TEST_F(StageVesk2, AFightLeftToTheOpponentEndsWithLoseAndMenu3) {
  startFight();
  fightUpClose(h, false);
  sky::Instance* end = h.first("objEnd2");
  ASSERT_NE(end, nullptr) << "no result after " << kFightLimit << " steps";
  EXPECT_EQ(sprite(*end), "sLose");
  EXPECT_DOUBLE_EQ(end->y, 310);
  EXPECT_LE(player().vida, 0);
  EXPECT_GT(opponent().vida, 0);
  // The banner appears one step before the state is checked, and the count of 1 shows that Dead
  // adds no second banner.
  h.step();
  EXPECT_EQ(player().state, st::kDead);
  EXPECT_EQ(h.count("objEnd2"), 1);
  h.clearEvents();
  h.step(5 * kRoomSpeed);
  EXPECT_TRUE(asked("Menu3"));
}

// Both healths reach zero before the same step, so the order of the two death tests decides the
// result. One banner in all means the loss is not shown as well.
TEST_F(StageVesk2, ADoubleKnockOutShowsWin) {
  standOff(600);
  player().vida = 0;
  opponent().vida = 0;
  h.step();
  sky::Instance* end = h.first("objEnd2");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(sprite(*end), "sWin");
  EXPECT_EQ(h.count("objEnd2"), 1);
}

bool finite(const sky::Instance& i) {
  return std::isfinite(i.x) && std::isfinite(i.y) && std::isfinite(i.hspeed) && std::isfinite(i.vspeed) &&
         std::isfinite(i.frame) && std::isfinite(i.alpha);
}

bool finite(const sky::core::Fighter& f) {
  // The cast picks the Instance overload; without it this function would call itself without end.
  return finite(static_cast<const sky::Instance&>(f)) && std::isfinite(f.vida) &&
         std::isfinite(f.maxPower) && std::isfinite(f.specialPower);
}

// Random presses and releases of the fight keys (no pause, no exit).
TEST(StageVesk2Soak, RandomPlayKeepsEveryNumberFiniteAndOneOfEachFighter) {
  const int keys[] = {key::A, key::D, key::W, key::S, key::F, key::G,
                      key::H, key::J, key::X, key::C, key::V};
  // Each seed drives both the game and the key presses, so a failing run can be repeated with the
  // same standard library. The distributions may give other sequences under another one.
  for (std::uint64_t seed : {1u, 2u, 3u, 7u, 42u}) {
    GameHarness g("StageVesk2", seed);
    std::mt19937 rng(static_cast<unsigned>(seed));
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(keys)) - 1);
    std::bernoulli_distribution downNotUp(0.5);
    for (int step = 0; step < 4000; ++step) {
      // Two draws a step let keys overlap, stay down for many steps, or go down and up again
      // before the game sees them.
      for (int n = 0; n < 2; ++n) {
        int code = keys[pick(rng)];
        if (downNotUp(rng)) g.down(code);
        else g.up(code);
      }
      g.step();
      // Must come before the counts below, since the fighters do not live on into Menu3.
      if (g.sawEvent("room Menu3")) break;  // the fight is over and Menu3 has begun
      ASSERT_EQ(g.count("objImrelLyr"), 1) << "seed " << seed << " step " << step;
      ASSERT_EQ(g.count("objVeskRhen"), 1) << "seed " << seed << " step " << step;
      ASSERT_LE(g.count("objEnd2"), 1) << "seed " << seed << " step " << step;
      for (sky::Instance* i : g.world().instances())
        ASSERT_TRUE(finite(*i)) << "seed " << seed << " step " << step;
      auto* p = g.first<sky::core::PlayerForm>("objImrelLyr");
      auto* o = g.first<sky::core::Opponent>("objVeskRhen");
      ASSERT_TRUE(finite(*p) && finite(*o)) << "seed " << seed << " step " << step;
      // A clash may only exist while the form holds its special; clash 1 with special 0 would
      // fail.
      ASSERT_TRUE(p->clash == 0 || p->special == 1) << "seed " << seed << " step " << step;
    }
  }
}

}  // namespace
}  // namespace stage02test
