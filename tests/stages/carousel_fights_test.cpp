// Each built stage chosen from the stage select and fought to the end: a
// player who flies in and punches wins, one who flies in and never strikes
// loses, and one who never touches a key is beaten (or, beside an ally,
// won for); either way the result banner leads back to Menu3. The exit key
// leaves for Menu.
#include <gtest/gtest.h>

#include <string>

#include "core/fighter.h"
#include "menus/menu_support.h"
#include "stage_profile.h"

namespace skystages {
namespace {

using skymenu::clickOn;
using skymenu::GameHarness;
using skymenu::pressAt;
using skymenu::spotOf;
namespace key = sky::key;

constexpr int kFightLimit = 30000;  // steps
constexpr int kIdleFightLimit = 60000;  // steps: an ally's fight beside an idle form is a long one
constexpr double kNear = 25;         // px: close enough to stop flying in

class CarouselFight : public ::testing::TestWithParam<StageProfile> {
 protected:
  CarouselFight() : h("Menu3") {}

  void chooseStage() {
    for (int i = 0; i < GetParam().nextPresses; ++i) clickOn(h, "objBoton9");
    pressAt(h, spotOf(h, "objMisiones"));
    h.touchUp(0);
    h.step();
    ASSERT_EQ(h.world().roomName(), GetParam().room);
  }
  sky::core::Fighter& fighter(const char* object) {
    return *h.first<sky::core::Fighter>(object);
  }
  // Flies at the opponent until a result banner shows, punching every other step when `strikes`.
  void fight(bool strikes) {
    const StageProfile& c = GetParam();
    for (int i = 0; i < kFightLimit && h.count(c.end) == 0; ++i) {
      const double dx = fighter(c.opponent.object).x - fighter(c.form.object).x;
      const double dy = fighter(c.opponent.object).y - fighter(c.form.object).y;
      flyToward(dx, key::A, key::D);
      flyToward(dy, key::W, key::S);
      if (strikes && i % 2 == 0) h.down(key::F);
      else h.up(key::F);
      h.step();
    }
  }
  void flyToward(double d, int back, int forward) {
    h.up(back);
    h.up(forward);
    if (d > kNear) h.down(forward);
    if (d < -kNear) h.down(back);
  }
  std::string bannerSprite() {
    sky::Instance* end = h.first(GetParam().end);
    return end ? h.spriteName(*end) : "no banner";
  }
  void expectBackInMenu3() {
    h.clearEvents();
    h.step(5 * sky::kRoomSpeed + 1);
    EXPECT_TRUE(h.sawEvent("room Menu3"));
    EXPECT_TRUE(h.sawEvent("ads_show_interstitial"));
  }

  GameHarness h;
};

TEST_P(CarouselFight, APlayerWhoPunchesWins) {
  chooseStage();
  fight(true);
  EXPECT_EQ(bannerSprite(), "sWin");
  EXPECT_LE(fighter(GetParam().opponent.object).vida, 0);
  expectBackInMenu3();
}

TEST_P(CarouselFight, APlayerWhoNeverStrikesLoses) {
  chooseStage();
  fight(false);
  EXPECT_EQ(bannerSprite(), "sLose");
  EXPECT_LE(fighter(GetParam().form.object).vida, 0);
  expectBackInMenu3();
}

// The opponent must come and beat a form that stands where the fight put it.
TEST_P(CarouselFight, AnIdlePlayerIsBeatenUnlessItsAllyWins) {
  chooseStage();
  const char* end = GetParam().end;
  int steps = 0;
  for (; steps < kIdleFightLimit && h.count(end) == 0; ++steps) h.step();
  ASSERT_LT(steps, kIdleFightLimit) << "no result banner";
  if (!GetParam().ally) {
    EXPECT_EQ(bannerSprite(), "sLose");
    EXPECT_LE(fighter(GetParam().form.object).vida, 0);
  }
  expectBackInMenu3();
}

TEST_P(CarouselFight, TheExitKeyRequestsTheShowAndGoesToMenu) {
  chooseStage();
  h.step(99);  // the start banner
  h.clearEvents();
  h.down(key::Escape);
  h.step();
  EXPECT_EQ(h.world().roomName(), "Menu");
  EXPECT_EQ(h.countEvents("ads_show_interstitial"), 1);
  EXPECT_TRUE(h.sawEvent("stop_all"));
}

INSTANTIATE_TEST_SUITE_P(BuiltStages, CarouselFight, ::testing::ValuesIn(kStageProfiles), StageName());

}  // namespace
}  // namespace skystages
