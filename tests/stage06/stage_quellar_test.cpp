// The stage-6 arena room: no creation code, a fight won, a fight lost, and
// random play over several seeds.
#include <cmath>
#include <random>

#include "stage06_fight.h"

namespace sky::stage06_test {
namespace {

using StageQuellar = Stage06;

TEST_F(StageQuellar, PlaysNoMusicAndPlacesBothFightersAndTheStartBanner) {
  // rfind with start position 0 can match just at the front of the string, so an event fails here
  // if it begins with "loop ", wherever else the word may stand.
  for (const std::string& e : h.events()) EXPECT_NE(e.rfind("loop ", 0), 0u) << e;
  EXPECT_EQ(h.count("objStart6"), 1);
  EXPECT_EQ(h.count("objZorvannLyr"), 1);
  EXPECT_EQ(h.count("objQuellar"), 1);
  EXPECT_TRUE(shows(*h.first("objStart6"), "sReady"));
  EXPECT_TRUE(shows(form(), "ZorvannEntrance"));
}

TEST_F(StageQuellar, TheEntranceChangesNothingButTheAnimation) {
  double x = form().x, y = form().y;
  // Stops one step short of the step in which the banner moves the form on to 165.
  h.step(kBannerSteps - 1);
  EXPECT_EQ(form().state, 164);
  EXPECT_DOUBLE_EQ(form().x, x);
  EXPECT_DOUBLE_EQ(form().y, y);
  EXPECT_TRUE(shows(form(), "ZorvannEntrance"));
}

TEST_F(StageQuellar, AFightWonWithEnergyBlasts) {
  startFight();
  ASSERT_EQ(form().state, kNormal);
  // Low health keeps the fight well inside the 3000-step limit.
  quellar().vida = 4;
  h.down(key::X);
  int steps = 0;
  for (; steps < 3000 && h.count("objEnd6") == 0; ++steps) {
    // Outside kNormal the key stays held, because a release ends the firing state. Back in kNormal
    // it is let go on even steps and pressed on odd ones, so each shot begins with a fresh press.
    if (form().state == kNormal && steps % 2 == 0) h.up(key::X);
    else h.down(key::X);
    form().vida = 100;  // this test is about winning
    // Refilled each step so that a lack of energy can't stop the blasts before the opponent falls.
    form().maxPower = 100;
    h.step();
  }
  // Must be an ASSERT: the next line dereferences the banner, which is absent if the loop ran into
  // its step limit.
  ASSERT_EQ(h.count("objEnd6"), 1) << "no result after " << steps << " steps";
  EXPECT_TRUE(shows(*h.first("objEnd6"), "sWin"));
  h.step();
  EXPECT_EQ(quellar().state, 11);
  h.step(5 * 30);
  EXPECT_TRUE(h.sawEvent("room Menu3") || h.sawEvent("missing_room Menu3"));
}

TEST_F(StageQuellar, AFightLostToTheOpponentsVolleys) {
  startFight();
  // No key is pressed in this test, so a few hits on the idle form decide it.
  form().vida = 3;
  form().x = 1000;  // far enough for the volley, near enough not to be teleported to
  int steps = 0;
  for (; steps < 6000 && h.count("objEnd6") == 0; ++steps) h.step();
  ASSERT_EQ(h.count("objEnd6"), 1) << "no result after " << steps << " steps";
  EXPECT_TRUE(shows(*h.first("objEnd6"), "sLose"));
  h.step();
  EXPECT_EQ(form().state, 177);
  h.step(5 * 30);
  EXPECT_TRUE(h.sawEvent("room Menu3") || h.sawEvent("missing_room Menu3"));
}

bool finite(const Instance& i) { return std::isfinite(i.x) && std::isfinite(i.y); }

TEST(StageQuellarSoak, RandomPlayStaysFinite) {
  const int keys[] = {key::A, key::D, key::W, key::S, key::C, key::V, key::F, key::G, key::H, key::J, key::X};
  // Each seed feeds both the harness and the key picker, so a failing run can be repeated from the
  // seed in its trace.
  for (std::uint64_t seed : {3u, 11u, 66u, 2026u}) {
    SCOPED_TRACE(seed);
    sky::testing::GameHarness h("StageQuellar", seed);
    std::mt19937 pick(static_cast<unsigned>(seed));
    for (int step = 0; step < 2000 && h.world().roomName() == "StageQuellar"; ++step) {
      // One key changes per step and the others stay as they were, so several can be held
      // together.
      int k = keys[pick() % std::size(keys)];
      if (pick() % 2) h.down(k);
      else h.up(k);
      h.step();
      auto* f = h.first<core::PlayerForm>("objZorvannLyr");
      auto* q = h.first<core::Opponent>("objQuellar");
      // Both pointers are looked up again each step, as a fighter may have been destroyed in the
      // step just run.
      if (!f || !q) break;
      ASSERT_TRUE(finite(*f) && std::isfinite(f->vida) && std::isfinite(f->maxPower)) << step;
      ASSERT_TRUE(finite(*q) && std::isfinite(q->vida) && std::isfinite(q->maxPower)) << step;
      for (const char* o : {"objZorvannSpecial1", "objZorvannSpecial2", "objZorvannSpecial3", "objZorvannSpecial4",
                            "objQuellarSpecial1", "objQuellarSpecial2", "objQuellarBullet", "objDakroDovBullet1",
                            "objDakroDovBullet2"})
        if (Instance* i = h.first(o)) {
          ASSERT_TRUE(finite(*i)) << o << " " << step;
        }
    }
  }
}

}  // namespace
}  // namespace sky::stage06_test
