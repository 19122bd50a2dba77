// The opponent's beam: its direction and spawn point, its hit on the player
// form, its end at a wall and when the opponent stops showing its fire sprite.
#include "beam_fight.h"

namespace skybeams {
namespace {

// One side for the player form to stand on, with what the opponent's beam must then look like. The
// two directions use different objects for the beam and for its trail.
struct SideCase {
  const char* name;
  double playerX;
  const char* beam;
  const char* trail;
  double spawnX;
  double speed;
};
void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

// The beam starts 10 px behind the opponent, on the side away from the player form: from 2300 that
// is 2310 for a beam to the left and 2290 for one to the right. After its first step it is at 2275
// or 2325.
const SideCase kSides[] = {
    {"PlayerToTheLeft", 1700, "objVeskQoru2", "objVeskAura2", 2310, -35},
    {"PlayerToTheRight", 2900, "objVeskQoru", "objVeskAura", 2290, 35},
};

class BeamOpponent : public BeamFight, public ::testing::WithParamInterface<SideCase> {};

TEST_P(BeamOpponent, FiresTowardThePlayerFormMirroredToTheLeft) {
  const SideCase& c = GetParam();
  place(c.playerX, kFightY, kOpponentX, kFightY);
  opponentFiresNext();
  h.step();
  sky::Instance* beam = find(c.beam);
  ASSERT_NE(beam, nullptr);
  // The sum covers both directions, so a beam of the wrong object, or a second beam, fails here.
  EXPECT_EQ(count("objVeskQoru") + count("objVeskQoru2"), 1);
  EXPECT_DOUBLE_EQ(beam->hspeed, c.speed);
  EXPECT_DOUBLE_EQ(beam->xscale, c.speed > 0 ? 1 : -1);
  EXPECT_DOUBLE_EQ(beam->y, kFightY);
  EXPECT_DOUBLE_EQ(beam->x, c.spawnX + c.speed);  // moved once in the step it was made
  EXPECT_EQ(spriteOf(opponent()), "sEnemigoSpecial2");
  h.step(2);
  EXPECT_GE(count(c.trail), 1);
}

TEST_P(BeamOpponent, HitsThePlayerFormAndEndsWithItsTrail) {
  const SideCase& c = GetParam();
  place(c.playerX, kFightY, kOpponentX, kFightY);
  opponentFiresNext();
  // The beam covers about 600 px at 35 px a step, some 18 steps, so 40 leaves room. The wait ends
  // in the very step the health drops, and the checks below describe that step.
  ASSERT_TRUE(stepUntil([&] { return player().vida < 100; }, 40));

  EXPECT_DOUBLE_EQ(player().vida, 80);
  EXPECT_EQ(player().state, kPlayerDamage1);
  EXPECT_EQ(player().thrown, 1);
  EXPECT_EQ(player().special, 0);
  EXPECT_EQ(player().clash, 0);
  EXPECT_EQ(spriteOf(player()), "sPersonajeDamage5");
  EXPECT_EQ(count(c.beam), 0);
  EXPECT_EQ(count(c.trail), 0);
  EXPECT_EQ(opponent().state, kOpponentMove);
  // The result banner belongs to a health below zero; at 80 it must not appear.
  EXPECT_EQ(count("objEnd1"), 0);
}

TEST_P(BeamOpponent, AMissEndsAtTheWallAndTheOpponentMovesAgain) {
  const SideCase& c = GetParam();
  place(c.playerX, kOutOfLineY, kOpponentX, kFightY);
  opponentFiresNext();
  h.step();
  ASSERT_EQ(count(c.beam), 1);
  // Even the longer way to a wall, about 2300 px, takes some 65 steps, so 120 is ample.
  ASSERT_TRUE(stepUntil([&] { return count(c.beam) == 0; }, 120));
  EXPECT_EQ(count(c.trail), 0);
  EXPECT_EQ(opponent().state, kOpponentMove);
  EXPECT_DOUBLE_EQ(player().vida, 100);
}

TEST_P(BeamOpponent, EndsWithItsTrailOnceTheOpponentShowsAnotherSprite) {
  const SideCase& c = GetParam();
  place(c.playerX, kOutOfLineY, kOpponentX, kFightY);
  opponentFiresNext();
  h.step(3);
  ASSERT_EQ(count(c.beam), 1);
  ASSERT_GE(count(c.trail), 1);
  // The beam is in mid-flight with nothing in its way, so the change made here by hand is the only
  // thing that can end it. One step must be enough to remove the beam and its whole trail.
  opponent().state = kOpponentIdle;
  opponent().sprite = h.sprite("sEnemigoDamage1");
  h.step();
  EXPECT_EQ(count(c.beam), 0);
  EXPECT_EQ(count(c.trail), 0);
}

INSTANTIATE_TEST_SUITE_P(Beam, BeamOpponent, ::testing::ValuesIn(kSides),
                         [](const auto& info) { return std::string(info.param.name); });

using BeamOpponentHit = BeamFight;

TEST_F(BeamOpponentHit, TheRightwardBeamTakingTheHealthBelowZeroCreatesTheResultBannerAtOnce) {
  place(2900, kFightY, kOpponentX, kFightY);
  // A hit costs 20, so 15 goes to -5: the health is not held at zero. The banner is counted
  // without a further step, which proves it is made in the same step as the hit.
  player().vida = 15;
  opponentFiresNext();
  ASSERT_TRUE(stepUntil([&] { return player().vida < 15; }, 40));
  EXPECT_DOUBLE_EQ(player().vida, -5);
  EXPECT_EQ(count("objEnd1"), 1);
  EXPECT_EQ(player().state, kPlayerDamage1);
}

}  // namespace
}  // namespace skybeams
