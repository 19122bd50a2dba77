// What stage 17's opponent, objObrax3, shares with stage 12's and its stage
// keeps: with both fighters within 100 px it chases the farther one, and its
// beam, crossing the ally, flies on at the form.
#include <string>

#include "stage17_fight.h"

namespace skystages {
namespace {

using namespace obrax3;

using Stage17Opponent = Stage17;

struct TargetCase {
  int from;  // Move or the ally chase
  double formGap, allyGap;
  int to;
};

TEST_P(Stage17Opponent, BothFightersWithin100PxItChasesTheFarther) {
  const TargetCase cases[] = {{kMove, 30, 50, kMoveDakro},      {kMove, 50, 30, kMove},
                              {kMove, 30, 100, kMove},          {kMoveDakro, 50, 30, kMove},
                              {kMoveDakro, 30, 50, kMoveDakro}, {kMoveDakro, 100, 30, kMoveDakro}};
  stillFight();
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + ": form " + std::to_string(c.formGap) + ", ally " +
                 std::to_string(c.allyGap));
    opponent().x = kArenaX;
    opponent().y = kArenaY;
    besideOpponent(form(), c.formGap, -1);
    besideOpponent(ally(), c.allyGap, 1);
    opponent().state = c.from;
    h.step();
    EXPECT_EQ(opponent().state, c.to);
  }
}

TEST_P(Stage17Opponent, ItsBeamStarts170PxAheadAndFliesThroughTheAllyToTheForm) {
  stillFight();
  besideOpponent(form(), 800, -1);
  ally().x = form().x + 400;
  ally().y = form().y + 4;
  ally().state = allyIndex(AllyDefend);
  opponent().state = 18;
  opponent().specialPower = 80;
  h.step();
  Instance* beam = h.first("objObrax2Special2");
  ASSERT_NE(beam, nullptr);
  EXPECT_DOUBLE_EQ(beam->x, kArenaX - 170 - 30);
  EXPECT_DOUBLE_EQ(beam->y, kArenaY - 4);
  const int beamId = beam->id();
  bool allyHit = false;
  for (int i = 0; i < 60 && alive(beamId); ++i) {
    h.step();
    allyHit = allyHit || ally().vida < 100;
    if (alive(beamId)) {
      ASSERT_EQ(opponent().state, kSpecial1) << i;
    }
  }
  EXPECT_TRUE(allyHit);
  EXPECT_FALSE(alive(beamId));
  EXPECT_LT(form().vida, 100);  // it ends on the form
  EXPECT_EQ(opponent().state, kMove);
  EXPECT_EQ(count("objObraxAura2"), 0);
}

SKY_ONE_STAGE(Stage17Opponent, Stage17);

}  // namespace
}  // namespace skystages
