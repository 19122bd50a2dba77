// Stage 12's ally, objDakro2: its entrance, its chase, the punches it lands
// on the hit frames of its combo, its guard while the opponent charges its
// beam, its escort while the form holds a special, and its hit table.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/color.h"
#include "stage12_fight.h"

namespace skystages {
namespace {

using namespace obrax;
using sky::kCyan;
using sky::kYellow;

using Stage12Ally = Stage12;

bool wholeFrame(double frame) { return std::fabs(frame - std::round(frame)) < 1e-9; }

TEST_P(Stage12Ally, TheEntranceHoversOnItsLastFramesAtOneFramePerStepAndTheBannerStartsTheChase) {
  sky::core::Ally& a = ally();
  EXPECT_EQ(a.state, allyIndex(AllyEntrance));
  EXPECT_TRUE(shows(a, "sDakro2Entrance"));
  EXPECT_DOUBLE_EQ(a.vida, 100);
  EXPECT_DOUBLE_EQ(a.maxPower, 300);
  bool reachedEnd = false;
  for (int i = 0; i < kBannerSteps - 1; ++i) {
    h.step();
    ASSERT_DOUBLE_EQ(a.frameSpeed, 1) << i;
    ASSERT_TRUE(wholeFrame(a.frame)) << i;
    if (reachedEnd) {
      ASSERT_GE(a.frame, 10) << i;
    }
    reachedEnd = reachedEnd || a.frame >= 11;
  }
  EXPECT_TRUE(reachedEnd);
  EXPECT_EQ(a.state, allyIndex(AllyEntrance));
  h.step();  // step 99: the start banner starts the ally as well
  EXPECT_EQ(a.state, allyIndex(AllyMove));
  EXPECT_DOUBLE_EQ(a.frameSpeed, 1);  // the pace its later states keep
}

// --- the chase ---------------------------------------------------------------------------------

struct ChaseCase {
  int side;   // the opponent to its right (1) or left (-1)
  double dy;  // the ally below the opponent
};

TEST_P(Stage12Ally, ItChasesTheOpponentAt15AlongTheRowOrStraightAtIt) {
  const ChaseCase cases[] = {{1, 0}, {-1, 0}, {1, 300}, {-1, -300}};
  stillFight();
  for (const ChaseCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.dy));
    besideOpponent(ally(), 400, -c.side, c.dy);
    ally().state = allyIndex(AllyMove);
    double x = ally().x, y = ally().y;
    h.step();
    EXPECT_TRUE(shows(ally(), "DakroLyrnRight"));
    EXPECT_DOUBLE_EQ(ally().xscale, c.side);
    EXPECT_EQ(ally().dir, c.side);
    EXPECT_NEAR(std::hypot(ally().x - x, ally().y - y), 15, 1e-9);
    EXPECT_GT((ally().x - x) * c.side, 0);
    if (c.dy == 0) {
      EXPECT_DOUBLE_EQ(ally().hspeed, 15 * c.side);
      EXPECT_DOUBLE_EQ(ally().vspeed, 0);
    }
  }
}

TEST_P(Stage12Ally, Within5PxItAttacksAndAtExactly5ItKeepsItsSpeedAndState) {
  stillFight();
  besideOpponent(ally(), 4, -1);
  ally().state = allyIndex(AllyMove);
  h.step();
  EXPECT_EQ(ally().state, allyIndex(AllyAttack));
  besideOpponent(ally(), 5, -1);
  ally().state = allyIndex(AllyMove);
  ally().hspeed = 0;
  h.step();
  EXPECT_EQ(ally().state, allyIndex(AllyMove));
  EXPECT_DOUBLE_EQ(ally().hspeed, 0);
}

// --- the punches --------------------------------------------------------------------------------

// The ally attacking an opponent just below it (2 px between the boxes).
class Stage12Punches : public Stage12 {
 protected:
  void attackOverhead(int side, double startFrame, double pace) {
    stillFight();
    attackAbove(side, 2);
    show(ally(), "DakroLyrnCombo");
    ally().frame = startFrame;
    ally().frameSpeed = pace;
  }
};

TEST_P(Stage12Punches, OnePassOfTheComboLandsAPunchOnFrames2468) {
  for (double start : {0.0, 3.0, 7.0}) {
    SCOPED_TRACE(start);
    attackOverhead(1, start, 1);
    std::vector<double> frames = punchFrames(10);  // one pass of its ten frames
    std::sort(frames.begin(), frames.end());
    EXPECT_EQ(frames, (std::vector<double>{2, 4, 6, 8}));
    EXPECT_EQ(ally().state, allyIndex(AllyAttack));
    EXPECT_TRUE(shows(ally(), "DakroLyrnCombo"));
    removeAll("objHitbox4");
  }
}

TEST_P(Stage12Punches, EachPunchLands10PxAheadOfItsFacing) {
  for (int side : {1, -1}) {
    SCOPED_TRACE(side);
    attackOverhead(side, 2, 1);
    double x = ally().x, y = ally().y;
    h.step();
    ASSERT_EQ(count("objHitbox4"), 1);
    EXPECT_DOUBLE_EQ(ally().xscale, side);
    EXPECT_DOUBLE_EQ(h.first("objHitbox4")->x, x + 10 * side);
    EXPECT_DOUBLE_EQ(h.first("objHitbox4")->y, y);
    EXPECT_DOUBLE_EQ(ally().hspeed, 0);
    removeAll("objHitbox4");
  }
}

TEST_P(Stage12Punches, AfterALightHitItStillLandsItsPunchesAtAThirdOfAFramePerStep) {
  attackOverhead(1, 0, 1);
  h.step(3);  // frames 0 to 3
  spawnOn("objHitbox2", ally());
  h.step();
  ASSERT_EQ(ally().state, allyIndex(AllyDamage));
  h.step(10);  // the light hit's ten steps, then Move, which finds the opponent in reach
  for (int i = 0; i < 3 && ally().state != allyIndex(AllyAttack); ++i) h.step();
  ASSERT_EQ(ally().state, allyIndex(AllyAttack));
  EXPECT_NEAR(ally().frameSpeed, 1.0 / 3, 1e-12);
  removeAll("objHitbox4");
  EXPECT_EQ(punchFrames(30).size(), 4u);  // one pass of ten frames at a third each
}

TEST_P(Stage12Punches, ItGoesOnPunchingWhileTheFormHoldsASpecial) {
  attackOverhead(1, 0, 1);
  form().special = 1;
  EXPECT_EQ(punchFrames(10).size(), 4u);
  EXPECT_EQ(ally().state, allyIndex(AllyAttack));
}

TEST_P(Stage12Punches, OutOfReachItGoesBackToTheChase) {
  attackOverhead(1, 0, 1);
  opponent().y = ally().y + kBodyHeight + 5;
  h.step();
  EXPECT_EQ(ally().state, allyIndex(AllyMove));
  EXPECT_EQ(count("objHitbox4"), 0);
}

SKY_ONE_STAGE(Stage12Punches, Stage12);

// --- guard and escort ------------------------------------------------------------------------------

TEST_P(Stage12Ally, WhileTheOpponentChargesItsBeamTheAllyStandsInItsGuardAlternatingMoveAndDefend) {
  stillFight();
  besideOpponent(ally(), 300, -1, 200);
  ally().state = allyIndex(AllyMove);
  ally().xscale = -1;
  double x = ally().x, y = ally().y;
  opponent().state = kSpecial;
  std::vector<int> states;
  for (int i = 0; i < 6; ++i) {
    opponent().specialPower = 0;  // it charges on
    h.step();
    states.push_back(ally().state);
    EXPECT_DOUBLE_EQ(ally().x, x) << i;
    EXPECT_DOUBLE_EQ(ally().y, y) << i;
    if (i > 0) {
      EXPECT_TRUE(shows(ally(), "DakroLyrnGuard")) << i;  // from its first step in Defend
    }
  }
  const int m = allyIndex(AllyMove), d = allyIndex(AllyDefend);
  EXPECT_EQ(states, (std::vector<int>{d, m, d, m, d, m}));
  EXPECT_DOUBLE_EQ(ally().xscale, -1);  // the hand-over does not turn it
}

TEST_P(Stage12Ally, AsTheBeamFiresItStaysInDefendIfItHoldsDefendElseItChases) {
  for (bool inDefend : {true, false}) {
    SCOPED_TRACE(inDefend);
    stillFight();
    besideOpponent(ally(), 300, -1, 200);
    ally().state = allyIndex(inDefend ? AllyDefend : AllyMove);
    opponent().state = kSpecial1;
    opponent().specialPower = 0;  // it fires nothing more
    double x = ally().x;
    h.step(3);
    if (inDefend) {
      EXPECT_EQ(ally().state, allyIndex(AllyDefend));
      EXPECT_DOUBLE_EQ(ally().x, x);
    } else {
      EXPECT_EQ(ally().state, allyIndex(AllyMove));
      EXPECT_GT(ally().x, x);
      EXPECT_TRUE(shows(ally(), "DakroLyrnRight"));
    }
    opponent().state = opponentRow().inert;
    h.step();
    EXPECT_EQ(ally().state, allyIndex(AllyMove));
  }
}

TEST_P(Stage12Ally, WhileTheFormsSpecialIs1ItHoldsItsX30PxBehindTheFormAndKeepsItsYAndSpeeds) {
  stillFight();
  form().x = 1500;
  form().y = 1000;
  form().special = 1;
  ally().x = 1200;
  ally().y = 800;
  ally().state = allyIndex(AllyMove);
  ally().xscale = 1;
  ally().vspeed = 5;
  h.step();
  EXPECT_DOUBLE_EQ(ally().x, 1500 - 30);
  EXPECT_DOUBLE_EQ(ally().y, 805);  // its vertical speed carries it on
  EXPECT_TRUE(shows(ally(), "DakroLyrnGuard"));
  EXPECT_DOUBLE_EQ(ally().xscale, 1);  // it faces the opponent
  h.step();
  EXPECT_DOUBLE_EQ(ally().x, 1470);
  EXPECT_DOUBLE_EQ(ally().y, 810);
  opponent().x = 1000;  // now to its left: it turns, and the spot is on the form's other side
  h.step();
  EXPECT_DOUBLE_EQ(ally().xscale, -1);
  h.step();
  EXPECT_DOUBLE_EQ(ally().x, 1500 + 30);
  form().special = 0;
  h.step();
  EXPECT_TRUE(shows(ally(), "DakroLyrnRight"));  // back to the chase
}

// --- its hit table ---------------------------------------------------------------------------------

TEST_P(Stage12Ally, AnOpponentBlastPushesIt15PxRightFromEitherSide) {
  for (double blastSpeed : {45.0, -45.0}) {
    SCOPED_TRACE(blastSpeed);
    stillFight();
    besideOpponent(ally(), 300, -1, -400);
    ally().state = allyIndex(AllyMove);
    ally().vida = 100;
    double x = ally().x;
    // It flies into the ally in this step: from its left, or from its right.
    int blastId = spawn("objObraxBullet", x - blastSpeed, ally().y, blastSpeed).id();
    h.clearEvents();
    ally().state = allyIndex(AllyDamage1) + 1;  // no script: only the hit moves it
    h.step();
    EXPECT_DOUBLE_EQ(ally().x, x + 1.5);
    EXPECT_NEAR(ally().vida, 99, 1e-9);
    EXPECT_TRUE(shows(ally(), "DakroLyrnDamage3"));
    EXPECT_EQ(ally().state, allyIndex(AllyDamage1) + 1);  // the state is left
    EXPECT_FALSE(alive(blastId));
    EXPECT_TRUE(h.sawEvent("play soundKiExplotion"));
    const sky::Explosion* e = lastExplosion();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->color, kYellow);
    EXPECT_DOUBLE_EQ(e->radius, burstRadius(0.6));
  }
}

TEST_P(Stage12Ally, AnOpponentBeamEndsOnItCosts25AndThrowsItFor30Steps) {
  for (const char* beam : {"objObraxSpecial1", "objObraxSpecial2"}) {
    SCOPED_TRACE(beam);
    stillFight();
    opponentFires();
    opponent().state = kSpecial1;
    opponent().specialPower = 0;
    besideOpponent(ally(), 300, -1, -400);
    ally().state = allyIndex(AllyMove);
    ally().vida = 100;
    spawnOn(beam, ally());
    h.clearEvents();
    h.step();
    EXPECT_DOUBLE_EQ(ally().vida, 75);
    EXPECT_EQ(ally().state, allyIndex(AllyDamage1));
    EXPECT_EQ(ally().timer(2), 30);
    EXPECT_EQ(count(beam), 0);          // the beam ends on the ally ...
    EXPECT_EQ(opponent().state, kMove);  // ... and puts the opponent in Move
    EXPECT_TRUE(h.sawEvent("play soundQoruExplotion"));
    const sky::Explosion* e = lastExplosion();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->color, kCyan);
    EXPECT_DOUBLE_EQ(e->radius, burstRadius(15));
    double x = ally().x;
    h.step();
    EXPECT_TRUE(shows(ally(), "DakroLyrnDamage4"));
    EXPECT_DOUBLE_EQ(ally().x, x - 20);  // away from the opponent
    h.step(28);
    EXPECT_EQ(ally().state, allyIndex(AllyDamage1));
    h.step();
    EXPECT_EQ(ally().state, allyIndex(AllyMove));
  }
}

TEST_P(Stage12Ally, TheHeavyHitboxCosts02AStepOfContactAndHoldsItInDamage1) {
  stillFight();
  besideOpponent(ally(), 300, -1, -400);
  ally().state = allyIndex(AllyMove);
  double x = ally().x;
  spawnOn("objHitbox3", ally());
  for (int i = 1; i <= 3; ++i) {
    ally().x = x;  // it stays in it
    h.step();
    EXPECT_NEAR(ally().vida, 100 - 0.2 * i, 1e-9) << i;
    EXPECT_NEAR(ally().maxPower, 300 + 0.1 * i, 1e-9) << i;
    EXPECT_EQ(ally().state, allyIndex(AllyDamage1)) << i;
    EXPECT_EQ(ally().timer(2), 20) << i;
  }
  EXPECT_EQ(count("objHitbox3"), 1);  // it stays
}

TEST_P(Stage12Ally, AnOpponentHitboxCosts02AndRemovesEveryOneAlsoThoseAtTheForm) {
  stillFight();
  besideOpponent(ally(), 300, -1, -400);
  ally().state = allyIndex(AllyMove);
  spawnOn("objHitbox2", ally());
  spawn("objHitbox2", form().x, form().y - 300);  // meant for the form, touching nothing
  h.clearEvents();
  h.step();
  EXPECT_NEAR(ally().vida, 99.8, 1e-9);
  EXPECT_NEAR(ally().maxPower, 300.1, 1e-9);
  EXPECT_EQ(ally().state, allyIndex(AllyDamage));
  EXPECT_EQ(ally().timer(2), 10);
  EXPECT_EQ(count("objHitbox2"), 0);
  EXPECT_TRUE(h.sawEvent("play sPunch"));
}

TEST_P(Stage12Ally, ItsGuardProtectsFromNothing) {
  stillFight();
  besideOpponent(ally(), 300, -1, -400);
  opponent().state = kSpecial1;  // the beam fire: it stays in Defend
  opponent().specialPower = 0;
  ally().state = allyIndex(AllyDefend);
  h.step();
  ASSERT_TRUE(shows(ally(), "DakroLyrnGuard"));
  spawnOn("objHitbox2", ally());
  spawnOn("objObraxBullet", ally());
  h.step();
  EXPECT_NEAR(ally().vida, 100 - 0.2 - 1, 1e-9);
  EXPECT_EQ(ally().state, allyIndex(AllyDamage));
}

struct LightHit {
  const char* opponentShows;
  const char* hurt;  // nullptr: its sprite unchanged
};

TEST_P(Stage12Ally, ItsLightHitCopiesTheOpponentsFirstThreeBlowsAndDriftsAway) {
  const LightHit cases[] = {{"sObraxCombo1", "DakroLyrnDamage1"},
                            {"sObraxCombo2", "DakroLyrnDamage2"},
                            {"sObraxCombo3", "DakroLyrnDamage3"},
                            {"sObraxCombo4", nullptr},
                            {"sObraxMove", nullptr}};
  stillFight();
  for (const LightHit& c : cases) {
    SCOPED_TRACE(c.opponentShows);
    besideOpponent(ally(), 300, 1);
    ally().xscale = -1;
    show(ally(), "DakroLyrnRight");
    show(opponent(), c.opponentShows);
    ally().state = allyIndex(AllyDamage);
    double x = ally().x;
    h.step();
    EXPECT_EQ(spriteOf(ally()), c.hurt ? c.hurt : "DakroLyrnRight");
    EXPECT_NEAR(ally().x - x, 0.9, 1e-9);  // the opponent is to its left
    EXPECT_NEAR(ally().frameSpeed, 1.0 / 3, 1e-12);
  }
}

TEST_P(Stage12Ally, AWallBehindItStopsTheDriftAndAWallItTouchesSendsItToMoveFromAnyState) {
  stillFight();
  opponent().x = 600;
  ally().x = 4 + 16 + 5;  // 5 px from the left wall, the opponent to its right
  ally().y = kArenaY;
  ally().xscale = 1;
  ally().state = allyIndex(AllyDamage1);
  double x = ally().x;
  h.step();
  EXPECT_DOUBLE_EQ(ally().x, x);  // the wall stands 10 px behind it
  for (AllyScript s : {AllyEntrance, AllyAttack, AllyDefend, AllyDamage, AllyDamage1}) {
    SCOPED_TRACE(s);
    ally().x = 10;
    ally().state = allyIndex(s);
    h.step();
    EXPECT_EQ(ally().state, allyIndex(AllyMove));
  }
}

TEST_P(Stage12Ally, DuringItsEntranceAWallStartsItsChaseBeforeTheBannerEnds) {
  ally().x = 10;
  h.step();
  EXPECT_EQ(ally().state, allyIndex(AllyMove));
  EXPECT_EQ(count(stage().start), 1);
  double x = ally().x;
  h.step();
  EXPECT_GT(ally().x, x);  // it chases the opponent
}

TEST_P(Stage12Ally, ItIsNeverDefeatedNeverClampedAndThePlayersProjectilesPassThroughIt) {
  stillFight();
  ally().vida = -50;
  ally().x = -300;  // left of the arena
  ally().y = kArenaY;
  ally().state = allyIndex(AllyMove);
  h.step(3);
  EXPECT_EQ(ally().state, allyIndex(AllyMove));
  EXPECT_DOUBLE_EQ(ally().x, -300 + 3 * 15);
  EXPECT_EQ(count(stage().end), 0);
  besideOpponent(ally(), 300, -1, -400);
  ally().state = allyIndex(AllyDamage1) + 1;
  form().special = 1;
  std::vector<int> ids;
  for (const char* p : {"objImrelLyr2Special1", "objImrelLyr2Special4", "objImrelBullet1", "objHitbox"})
    ids.push_back(spawnOn(p, ally()).id());
  h.step();
  for (int id : ids) EXPECT_TRUE(alive(id));
  EXPECT_DOUBLE_EQ(ally().vida, -50);
  EXPECT_EQ(ally().state, allyIndex(AllyDamage1) + 1);
}

SKY_ONE_STAGE(Stage12Ally, Stage12);

}  // namespace
}  // namespace skystages
