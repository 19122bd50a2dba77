// What stage 12's eight-attack opponent does beyond the pattern: it chooses
// between the form and the ally, strikes each with a chain whose last blow
// drops the heavy hitbox, is thrown back by the ally's blows, and its clash
// lasts only as long as its beam. Its volley, charge and teleport are the
// pattern's with its own numbers.
#include <cmath>
#include <string>
#include <vector>

#include "stage12_fight.h"

namespace skystages {
namespace {

using namespace obrax;

// --- the target -----------------------------------------------------------------------------

struct TargetCase {
  int from;            // Move or the ally chase
  double formGap, allyGap;
  int to;
};

TEST_P(Stage12, BothFightersWithin100PxItChasesTheFartherAndTiesChangeNothing) {
  const TargetCase cases[] = {
      {kMove, 30, 50, kMoveDakro},       {kMove, 50, 30, kMove},           {kMove, 40, 40, kMove},
      {kMove, 30, 99, kMoveDakro},       {kMove, 30, 100, kMove},          {kMove, 120, 150, kMove},
      {kMoveDakro, 50, 30, kMove},       {kMoveDakro, 30, 50, kMoveDakro}, {kMoveDakro, 40, 40, kMoveDakro},
      {kMoveDakro, 99, 30, kMove},       {kMoveDakro, 100, 30, kMoveDakro},
      {kMoveDakro, 1000, 300, kMoveDakro}};  // it chases the ally at any distance
  stillFight();
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + ": form " + std::to_string(c.formGap) + ", ally " +
                 std::to_string(c.allyGap));
    opponent().x = kArenaX;
    besideOpponent(form(), c.formGap, -1);
    besideOpponent(ally(), c.allyGap, 1);
    opponent().state = c.from;
    h.step();
    EXPECT_EQ(opponent().state, c.to);
    EXPECT_EQ(obrax().target(), c.to == kMove ? static_cast<sky::core::Fighter*>(&form()) : &ally());
  }
}

TEST_P(Stage12, AFormWithin5PxIsStruckOneStepLaterEvenAsItTurnsToTheAlly) {
  stillFight();
  besideOpponent(form(), 2, -1);
  besideOpponent(ally(), 50, 1);
  opponent().state = kMove;
  h.step();
  EXPECT_EQ(opponent().state, kMoveDakro);
  EXPECT_EQ(opponent().timer(3), 1);
  besideOpponent(ally(), 50, 1);
  h.step();
  EXPECT_EQ(opponent().state, kAttack);  // the first blow on the form
}

TEST_P(Stage12, ItChasesTheAllyAlongItsRowWhicheverSideTheFormIsOnAndStraightAtItOffTheRow) {
  stillFight();
  for (double dy : {0.0, 400.0}) {
    SCOPED_TRACE(dy);
    opponent().x = kArenaX;
    opponent().y = kArenaY;
    besideOpponent(form(), 200, 1);
    besideOpponent(ally(), 300, -1, dy);
    opponent().state = kMoveDakro;
    show(opponent(), "sObraxKi1");
    double x = opponent().x, y = opponent().y;
    h.step();
    EXPECT_EQ(opponent().state, kMoveDakro);
    EXPECT_TRUE(shows(opponent(), "sObraxMove"));
    EXPECT_DOUBLE_EQ(opponent().xscale, -1);  // it faces the ally
    if (dy == 0) {
      EXPECT_DOUBLE_EQ(opponent().hspeed, -15);
      EXPECT_DOUBLE_EQ(opponent().vspeed, 0);
      EXPECT_DOUBLE_EQ(opponent().x, x - 15);
    } else {
      EXPECT_NEAR(std::hypot(opponent().x - x, opponent().y - y), 25, 1e-9);
      EXPECT_GT(opponent().y, y);
    }
  }
}

TEST_P(Stage12, TheAllyWithin5PxStartsTheChainOnTheAlly) {
  stillFight();
  besideOpponent(ally(), 3, 1);
  opponent().state = kMoveDakro;
  h.step();
  EXPECT_EQ(opponent().state, kAllyAttack);
  h.step();
  EXPECT_TRUE(shows(opponent(), "sObraxCombo1"));
}

// --- the chains -------------------------------------------------------------------------------

// Runs a chain from its first blow with its target held `gap` px away,
// and gives the states it went through, the heavy hitboxes seen, where, and
// the state the target was in as the heavy hitbox came.
struct ChainRun {
  std::vector<int> states;
  int heavyHitboxes = 0;
  double heavyX = 0, heavyY = 0;
  int targetStateOnHeavyHit = -1;
};

class Stage12Chain : public Stage12 {
 protected:
  // The ally, when it is the target, is held out of its own scripts: it
  // takes the blows but strikes back with none.
  ChainRun run(int first, sky::core::Fighter& target, double gap) {
    ChainRun out;
    opponent().state = first;
    out.states.push_back(first);
    for (int i = 0; i < 120; ++i) {
      besideOpponent(target, gap, 1);
      if (&target == &ally()) {
        ally().state = allyIndex(AllyDamage1) + 1;
        ally().setTimer(2, 0);
      }
      int heavy = count("objHitbox3");
      h.step();
      if (count("objHitbox3") > heavy) {
        ++out.heavyHitboxes;
        out.heavyX = h.first("objHitbox3")->x;
        out.heavyY = h.first("objHitbox3")->y;
        out.targetStateOnHeavyHit = target.state;
      }
      if (opponent().state != out.states.back()) out.states.push_back(opponent().state);
      if (opponent().state == kMove || opponent().state == kMoveDakro) break;
    }
    return out;
  }
};

TEST_P(Stage12Chain, OnTheFormThreeBlowsThenTheHeavyHitboxThenMove) {
  stillFight();
  opponent().xscale = 1;
  ChainRun r = run(kAttack, form(), 6);
  EXPECT_EQ(r.states, (std::vector<int>{4, 5, 6, 7, kMove}));
  EXPECT_NEAR(form().vida, 100 - 3 * 0.5, 1e-9);  // the heavy hitbox costs the form nothing
  EXPECT_EQ(r.heavyHitboxes, 1);
  EXPECT_DOUBLE_EQ(r.heavyX, kArenaX);
  EXPECT_DOUBLE_EQ(r.heavyY, kArenaY);
  EXPECT_EQ(r.targetStateOnHeavyHit, index(Damage1));
}

TEST_P(Stage12Chain, OnTheAllyThreeBlowsThenTheHeavyHitboxThenTheAllyChase) {
  stillFight();
  opponent().xscale = 1;
  ChainRun r = run(kAllyAttack, ally(), 6);
  EXPECT_EQ(r.states, (std::vector<int>{8, 9, 10, 11, kMoveDakro}));
  EXPECT_EQ(r.heavyHitboxes, 1);
  EXPECT_DOUBLE_EQ(r.heavyX, kArenaX);
  EXPECT_EQ(r.targetStateOnHeavyHit, allyIndex(AllyDamage1));
  EXPECT_LT(ally().vida, 100 - 3 * 0.2 - 0.1);  // three blows and a step of the heavy hitbox
  EXPECT_DOUBLE_EQ(form().vida, 100);
}

struct BreakCase {
  int first;
  double gap;
  std::vector<int> states;
};

TEST_P(Stage12Chain, ATargetThatSlipsPast7PxEndsTheChainInMove) {
  const BreakCase cases[] = {{kAttack, 7, {4, 5, 6, 7, kMove}},
                             {kAttack, 8, {4, kMove}},
                             {kAllyAttack, 7, {8, 9, 10, 11, kMoveDakro}},
                             {kAllyAttack, 8, {8, kMove}}};  // Move, not the ally chase
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " at " + std::to_string(c.gap));
    stillFight();
    sky::core::Fighter& target = c.first == kAttack ? static_cast<sky::core::Fighter&>(form()) : ally();
    EXPECT_EQ(run(c.first, target, c.gap).states, c.states);
    removeAll("objHitbox2");
    removeAll("objHitbox3");
  }
}

TEST_P(Stage12Chain, EachFourthBlowDropsOnlyTheHeavyHitboxAndTheOthersOnlyAnOpponentHitbox) {
  const std::pair<int, bool> blows[] = {{kAttack, false}, {kAttack4, true}, {kAllyAttack, false},
                                        {kAllyAttack4, true}};
  for (const auto& [state, heavy] : blows) {
    SCOPED_TRACE(state);
    stillFight();  // both fighters out of reach of what it drops
    show(opponent(), "sObraxMove");
    opponent().state = state;
    h.step();
    EXPECT_EQ(count("objHitbox2"), heavy ? 0 : 1);
    EXPECT_EQ(count("objHitbox3"), heavy ? 1 : 0);
    h.step();  // one per blow, on its first step only
    EXPECT_EQ(count("objHitbox2") + count("objHitbox3"), 1);
    removeAll("objHitbox2");
    removeAll("objHitbox3");
  }
}

TEST_P(Stage12Chain, ABlowDoesNotTurnItToItsTarget) {
  stillFight();
  besideOpponent(form(), 6, 1);
  opponent().xscale = -1;
  opponent().state = kAttack;
  h.step();
  EXPECT_DOUBLE_EQ(opponent().xscale, -1);
  EXPECT_TRUE(shows(opponent(), "sObraxCombo1"));
}

SKY_ONE_STAGE(Stage12Chain, Stage12);

// --- the heavy hitbox ----------------------------------------------------------------------------

TEST_P(Stage12, TheHeavyHitboxHoldsTheFormInDamage1WithoutDamageUntil12StepsAfterTheLastContact) {
  stillFight();
  form().state = index(Normal);
  double fx = form().x;
  spawnOn("objHitbox3", form());
  int steps = 0;
  while (count("objHitbox3") > 0 && steps < 20) {
    form().x = fx;  // it stands in it for the hitbox's whole life
    h.step();
    ++steps;
    if (count("objHitbox3") > 0) {
      EXPECT_EQ(form().state, index(Damage1)) << steps;
      EXPECT_EQ(form().timer(6), 12) << steps;  // set again in every step of contact
    }
  }
  EXPECT_EQ(steps, 10);  // it lives 10 steps: the last contact is in step 9
  EXPECT_DOUBLE_EQ(form().vida, 100);
  h.step(10);
  EXPECT_EQ(form().state, index(Damage1));
  h.step();  // step 21
  EXPECT_EQ(form().state, index(Normal));
}

TEST_P(Stage12, TheHeavyHitboxPushesTheForm10PxAStepAwayFromTheOpponent) {
  stillFight();
  form().state = index(Normal);
  double fx = form().x;
  spawnOn("objHitbox3", form());
  h.step();
  ASSERT_EQ(form().state, index(Damage1));
  h.step();
  EXPECT_DOUBLE_EQ(form().x, fx - 10);
  EXPECT_TRUE(shows(form(), "ImrelLyr2Damage2"));
}

// --- volley, charge, beam, teleport -------------------------------------------------------------

TEST_P(Stage12, AVolleyFrom300EnergyIsTenBlastsThenItChargesUntilTheFormComesWithin200Px) {
  stillFight();
  form().x = kArenaX - 900;
  form().y = kArenaY - 300;  // out of the blasts' row
  opponent().state = kKi;
  opponent().maxPower = 300;
  int steps = 0;
  for (; steps < 40 && opponent().state == kKi; ++steps) h.step();
  EXPECT_EQ(opponent().state, kCharge);
  EXPECT_EQ(count("objObraxBullet"), 10);
  EXPECT_DOUBLE_EQ(opponent().maxPower, 0);
  h.step(3);
  EXPECT_EQ(opponent().state, kCharge);
  EXPECT_TRUE(shows(opponent(), "sObraxCharge"));
  EXPECT_DOUBLE_EQ(opponent().frameSpeed, 0.5);
  EXPECT_DOUBLE_EQ(opponent().maxPower, 3);
  besideOpponent(form(), 190, -1);
  h.step();
  EXPECT_EQ(opponent().state, kMove);
}

TEST_P(Stage12, TheVolleyStopsItEvenWithTooLittleEnergyToFire) {
  stillFight();
  besideOpponent(form(), 1000, -1);
  opponent().state = kKi;
  opponent().maxPower = 10;
  opponent().hspeed = -15;
  double x = opponent().x;
  h.step();
  EXPECT_DOUBLE_EQ(opponent().x, x);
  EXPECT_EQ(opponent().state, kCharge);
  EXPECT_EQ(count("objObraxBullet"), 0);
}

struct ChargeEnd {
  double formGap;
  int to;
};

TEST_P(Stage12, AFullChargeLeadsToTheBeamOrBeyond1500PxToTheTeleport) {
  const ChargeEnd cases[] = {{1000, kSpecial}, {1500, kSpecial}, {1501, kTeleport}, {150, kMove}};
  for (const ChargeEnd& c : cases) {
    SCOPED_TRACE(c.formGap);
    stillFight();
    opponent().x = 3000;
    besideOpponent(form(), c.formGap, -1);
    opponent().state = kCharge;
    opponent().maxPower = 99;
    h.step();
    EXPECT_EQ(opponent().state, c.to);
  }
}

TEST_P(Stage12, TheBeamChargeHoldsOnePoseAndFiresAt30) {
  stillFight();
  opponent().state = kSpecial;
  opponent().specialPower = 0;
  for (int i = 0; i < 49; ++i) {
    h.step();
    ASSERT_TRUE(shows(opponent(), "sObraxSpecial1")) << i;
  }
  EXPECT_EQ(opponent().state, kSpecial);
  h.step();
  EXPECT_EQ(opponent().state, kSpecial1);
  h.step();
  Instance* beam = h.first("objObraxSpecial2");  // the form stands to its left
  ASSERT_NE(beam, nullptr);
  EXPECT_DOUBLE_EQ(beam->hspeed, -30);
  EXPECT_EQ(count("objObraxAura1") + count("objObraxAura2"), 0);  // no trail
}

TEST_P(Stage12, TheTeleportLandsOnTheFormsLeftWhenAWallStandsOnItsRight) {
  struct Case {
    double formX;
    double landsAt;  // from the form's x
  };
  for (const Case& c : {Case{1000, 50}, Case{3900, -50}}) {
    SCOPED_TRACE(c.formX);
    stillFight();
    form().x = c.formX;
    form().y = 700;
    opponent().state = kTeleport;
    h.step();
    EXPECT_DOUBLE_EQ(opponent().x, c.formX + c.landsAt);
    EXPECT_DOUBLE_EQ(opponent().y, 700);
    EXPECT_EQ(opponent().state, kMove);
  }
}

// --- the ally's blows ------------------------------------------------------------------------------

TEST_P(Stage12, AnAllyBlowThrowsItAwayFromTheFormWhicheverSideTheAllyIsOn) {
  for (int allySide : {1, -1}) {
    SCOPED_TRACE(allySide);
    stillFight();
    opponent().vida = 100;
    opponent().maxPower = 300;
    besideOpponent(ally(), 40, allySide, 300);  // out of its reach
    ally().state = allyIndex(AllyDamage1) + 1;
    spawnOn("objHitbox4", opponent());
    spawnOn("objHitbox4", opponent());
    h.step();
    EXPECT_EQ(opponent().state, kDamage);
    EXPECT_EQ(opponent().timer(8), 10);
    EXPECT_NEAR(opponent().vida, 99.8, 1e-9);
    EXPECT_NEAR(opponent().maxPower, 300.1, 1e-9);
    EXPECT_EQ(count("objHitbox4"), 0);
    double x = opponent().x;
    h.step();
    EXPECT_DOUBLE_EQ(opponent().x, x + 20);  // the form stands to its left
    EXPECT_TRUE(shows(opponent(), "sObraxDamage3"));
    h.step(8);
    EXPECT_EQ(opponent().state, kDamage);
    h.step();
    EXPECT_EQ(opponent().state, kMove);
  }
}

TEST_P(Stage12, AnAllyBlowDuringAStunThrowsItBackUntilTheFirstOfItsTwoTimers) {
  stillFight();
  opponent().state = kDamage1;
  opponent().setTimer(2, 32);
  spawnOn("objHitbox4", opponent());
  h.step();
  EXPECT_EQ(opponent().state, kDamage);
  EXPECT_EQ(opponent().timer(2), 31);  // left as it was
  h.step(9);
  EXPECT_EQ(opponent().state, kDamage);
  h.step();
  EXPECT_EQ(opponent().state, kMove);  // timer 8 first
}

// --- the clash -------------------------------------------------------------------------------------

TEST_P(Stage12, AClashWithoutItsBeamReturnsToMoveAndLeavesTheFormsChargeLevel) {
  stillFight();
  opponentFires();
  opponent().state = kClash;
  form().special = 1;
  form().specialPower = 40;
  h.step();
  EXPECT_EQ(opponent().state, kMove);
  EXPECT_GT(form().specialPower, 40);  // it grows on: nothing zeroes it
}

// A player blow lands in the step in which the beam still locks: the blow's
// stun is overwritten by the lock, and the beam ends in its next step as the
// hurt pose shows. The clash does not outlive the beam.
TEST_P(Stage12, AClashWhoseBeamEndsUnderABlowReturnsToMoveAtOnce) {
  stillFight();
  opponentFires();
  opponent().state = kClash;
  form().special = 1;
  form().clash = 1;
  Instance& theirs = spawn("objObraxSpecial2", kArenaX - 300, kArenaY - 400);
  spawn("objImrelLyr2Special3", kArenaX - 300, kArenaY - 400);
  int beamId = theirs.id();
  h.step();
  ASSERT_EQ(opponent().state, kClash);
  show(form(), "ImrelLyr2Combo1Attack1");  // no script runs for the form: it keeps this
  spawnOn("objHitbox", opponent());
  h.step();
  EXPECT_TRUE(shows(opponent(), "sObraxDamage1"));
  EXPECT_EQ(opponent().state, kClash);  // the lock set it again
  EXPECT_GT(opponent().timer(2), 0);
  h.step();
  EXPECT_FALSE(alive(beamId));
  h.step();
  EXPECT_EQ(opponent().state, kMove);
  form().specialPower = 10;
  h.step();
  EXPECT_EQ(opponent().state, kMove);
  EXPECT_DOUBLE_EQ(form().specialPower, 10);  // not zeroed any more
}

SKY_ONE_STAGE(Stage12, Stage12);

}  // namespace
}  // namespace skystages
