// What stage 16's form objDakroVaun does differently from the pattern: an
// opponent beam knocks it 90 px aside and holds it in Damage1 for 8 or 20
// steps, it stands idle at the frame speed its last state set, and it fires
// stage 11's energy blasts, which end its cool-down 5 steps after a shot to
// the right and 10 after one to the left.
#include <string>
#include <vector>

#include "stages/stage_fight.h"

namespace skystages {
namespace {

using Stage16Form = StageFight;

struct KnockCase {
  bool fromTheRight;  // the opponent to the right: its beam flies left
  double x;           // where the form stands
  double struck;      // where the hit leaves it at once (the next step's clamp holds it in the arena)
  double recovered;   // where it stands back in Normal
  int steps;          // countdown timer 6
};

TEST_P(Stage16Form, ABeamKnocksItNinetyPixelsAsideAndHoldsDamage1For8Or20Steps) {
  // Damage1 pushes it 10 px a step from the step after the hit until the
  // step before countdown timer 6 runs out; at an edge the clamp holds it,
  // clear of the wall beyond.
  const KnockCase cases[] = {{true, 1700, 1610, 1610 - 10 * 7, 8},
                             {false, 1700, 1790, 1790 + 10 * 19, 20},
                             {true, 60, -30, 20, 8},
                             {false, 3940, 4030, 3980, 20}};
  for (const KnockCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + (c.fromTheRight ? " from the right" : " from the left"));
    QuietFight q(stage(), c.fromTheRight ? 600 : -600);
    GameHarness& g = q.g;
    auto& f = q.form();
    f.x = c.x;
    q.opponent().x = c.x + (c.fromTheRight ? 600 : -600);
    q.opponent().show("sprObraxSpecial2");
    g.world().create(g.objectIndex(c.fromTheRight ? "objObrax2Special2" : "objObrax2Special1"), f.x, f.y);
    g.step();
    EXPECT_DOUBLE_EQ(f.x, c.struck);
    EXPECT_DOUBLE_EQ(f.vida, 80);
    EXPECT_EQ(f.state, index(Damage1));
    EXPECT_TRUE(shows(f, "DakroVaunDamage4"));
    EXPECT_EQ(f.thrown, 0);
    EXPECT_EQ(f.timer(2), -1);
    EXPECT_EQ(f.timer(6), c.steps);
    g.step(c.steps - 1);
    EXPECT_EQ(f.state, index(Damage1));
    EXPECT_GE(f.x, 20);
    EXPECT_LE(f.x, 3980);
    g.step();
    EXPECT_EQ(f.state, index(Normal));
    EXPECT_DOUBLE_EQ(f.x, c.recovered);
    EXPECT_FALSE(g.world().placeMeeting(f, f.x, f.y, g.objectIndex("objPared")));  // never inside a wall
    // Free to leave the edge: back into the arena, and up.
    const int away = c.fromTheRight ? key::D : key::A;
    g.down(away);
    g.step();
    g.up(away);
    EXPECT_DOUBLE_EQ(f.x, c.recovered + (c.fromTheRight ? 30 : -30));
    const double y = f.y;
    g.down(key::W);
    g.step();
    EXPECT_DOUBLE_EQ(f.y, y - 30);
  }
}

TEST_P(Stage16Form, IdleItKeepsTheFrameSpeedItsLastStateSet) {
  startFight();
  form().vida = 100;
  holdStill();
  standApart(600);
  h.step();
  ASSERT_TRUE(shows(form(), "DakroVaunIdle"));
  EXPECT_DOUBLE_EQ(form().frameSpeed, 1.0 / 3);  // the entrance's pace
  h.down(key::H);
  h.step(3);
  h.up(key::H);
  h.step();
  h.step();
  ASSERT_TRUE(shows(form(), "DakroVaunIdle"));
  EXPECT_DOUBLE_EQ(form().frameSpeed, 11.0 / 30);  // the charge's
}

struct CooldownCase {
  double opponentAt;  // px from the form
  const char* blast;
  std::vector<int> shots;
};

TEST_P(Stage16Form, XHeldFiresStage11sBlastsEveryFiveStepsToTheRightAndEveryTenToTheLeft) {
  const CooldownCase cases[] = {{2200, "objDakroQEBullet1", {1, 6, 11, 16, 21, 26}},
                                {-1600, "objDakroQEBullet2", {1, 11, 21}}};
  for (const CooldownCase& c : cases) {
    SCOPED_TRACE(c.blast);
    QuietFight q(stage(), c.opponentAt);
    q.opponent().y -= 400;  // off the blasts' row
    EXPECT_EQ(shotsWhileXIsHeld(q, 30), c.shots);
    EXPECT_EQ(q.g.count(c.blast), static_cast<int>(c.shots.size()));
  }
}

SKY_ONE_STAGE(Stage16Form, Stage16);

}  // namespace
}  // namespace skystages
