// What the allies of stages 12 and 17 share of their punches: from the start
// of a real fight the ally flies in and lands them on the opponent, and
// lands them again after a light hit, whatever fraction of a frame its
// entrance, its chase and the hit leave its combo at.
#include "ally_fight.h"

namespace skystages {
namespace {

constexpr double kPunchDamage = 0.2;

class AllyPunches : public AllyFight {
 protected:
  // Whether `wanted` punches land within `steps` steps, the opponent kept
  // standing where it stood, whatever the punches do to it.
  bool punchesIn(int steps, int wanted) {
    const double ox = opponent().x, oy = opponent().y;
    const double from = opponent().vida;
    for (int i = 0; i < steps; ++i) {
      if (opponent().vida < from - wanted * kPunchDamage + 1e-9) return true;
      opponent().x = ox;
      opponent().y = oy;
      opponent().state = opponentRow().inert;
      h.step();
    }
    return false;
  }
};

TEST_P(AllyPunches, FromTheStartOfTheFightItFliesInAndLandsPunchesAlsoAfterALightHit) {
  startFight();
  holdStill();
  besideOpponent(form(), 600, -1);
  form().state = 0;  // no script: only the ally fights
  EXPECT_TRUE(punchesIn(300, 4));
  spawnOn("objHitbox2", ally());
  h.step();
  ASSERT_EQ(ally().state, allyIndex(AllyDamage));
  EXPECT_TRUE(punchesIn(300, 4));
  EXPECT_DOUBLE_EQ(form().vida, 100);
}

INSTANTIATE_TEST_SUITE_P(StagesWithAnAlly, AllyPunches,
                         ::testing::ValuesIn(stagesWhere([](const StageProfile& p) { return p.ally != nullptr; })),
                         StageName());

}  // namespace
}  // namespace skystages
