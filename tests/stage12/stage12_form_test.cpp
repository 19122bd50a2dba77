// What stage 12's player form, objImrelLyr2, does beyond the pattern: F runs
// the attack cycle, J, H, F and G act whatever flags are set (X waits only
// for `special`), it faces the opponent idle and in its blows, a C release
// keeps the hold only while an own special flies, and after a lost clash it
// moves again. Its room stops all sound before its music.
#include <algorithm>
#include <string>

#include "stage12_fight.h"

namespace skystages {
namespace {

using namespace obrax;

using Stage12Form = Stage12;

// Presses `code` with the form in Normal, steps once, releases it and gives
// the state the press led to.
class Stage12Keys : public Stage12 {
 protected:
  int press(int code) {
    h.down(code);
    h.step();
    int state = form().state;
    h.up(code);
    return state;
  }
};

struct CycleCase {
  int attack;
  Script punch;
  int next;
};

TEST_P(Stage12Keys, FStartsAttack1Attack2OrAttack3ByTheAttackCycle) {
  const CycleCase cases[] = {{1, Attack1, 2}, {2, Attack2, 3}, {3, Attack3, 1}};
  stillFight();
  for (const CycleCase& c : cases) {
    SCOPED_TRACE(c.attack);
    form().state = index(Normal);
    form().waitAttack = 0;
    form().attack = c.attack;
    EXPECT_EQ(press(key::F), index(c.punch));
    EXPECT_EQ(form().attack, c.next);
    h.step();
  }
}

TEST_P(Stage12Keys, FAndGAdvanceOneCycle) {
  stillFight();
  const std::pair<int, Script> presses[] = {{key::F, Attack1}, {key::G, Kick2}, {key::F, Attack3},
                                            {key::G, Kick1}, {key::G, Kick2}, {key::F, Attack3}};
  for (const auto& [code, state] : presses) {
    form().state = index(Normal);
    form().waitAttack = 0;
    EXPECT_EQ(press(code), index(state)) << state;
    h.step();
  }
}

struct GateCase {
  const char* flags;
  int special, thrown, clash, death;
};

TEST_P(Stage12Keys, JHFAndGActWhateverFlagIsSetXOnlyWithoutSpecialAndTheMovesNever) {
  const GateCase cases[] = {{"thrown", 0, 1, 0, 0}, {"clash", 0, 0, 1, 0}, {"death", 0, 0, 0, 1},
                            {"special", 1, 0, 0, 0}, {"special and clash", 1, 0, 1, 0}};
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.flags);
    auto set = [&] {
      form().state = index(Normal);
      form().waitAttack = 0;
      form().attack = 1;
      form().special = c.special;
      form().thrown = c.thrown;
      form().clash = c.clash;
      form().death = c.death;
      form().specialPower = 0;
    };
    stillFight();
    set();
    EXPECT_EQ(press(key::H), index(Charge));
    h.step();
    set();
    EXPECT_EQ(press(key::F), index(Attack1));
    set();
    EXPECT_EQ(press(key::G), index(Kick1));
    set();
    EXPECT_EQ(press(key::X), index(c.special ? Normal : Ki));
    set();
    h.down(key::J);
    h.step();
    EXPECT_TRUE(shows(form(), "ImrelLyr2Guard"));
    h.up(key::J);
    set();
    double x = form().x, y = form().y;
    h.down(key::A);
    h.down(key::W);
    h.step();
    EXPECT_DOUBLE_EQ(form().x, x);
    EXPECT_DOUBLE_EQ(form().y, y);
    h.up(key::A);
    h.up(key::W);
    h.step();
  }
}

TEST_P(Stage12Keys, TheComboCooldownHoldsBackFAndGButNotHJOrX) {
  stillFight();
  auto set = [&] {
    form().state = index(Normal);
    form().waitAttack = 1;
  };
  set();
  EXPECT_EQ(press(key::F), index(Normal));
  set();
  EXPECT_EQ(press(key::G), index(Normal));
  set();
  EXPECT_EQ(press(key::H), index(Charge));
  h.step();
  set();
  EXPECT_EQ(press(key::X), index(Ki));
  h.step();
  set();
  h.down(key::J);
  h.step();
  EXPECT_TRUE(shows(form(), "ImrelLyr2Guard"));
}

TEST_P(Stage12Keys, ANewStateEndsNormalForTheStepSoCIsNotRead) {
  stillFight();
  form().state = index(Normal);
  h.down(key::H);
  h.down(key::C);
  h.step();
  EXPECT_EQ(form().state, index(Charge));
  EXPECT_EQ(form().special, 0);  // the C press found no Normal to read it
}

SKY_ONE_STAGE(Stage12Keys, Stage12);

// --- facing -----------------------------------------------------------------------------------------

TEST_P(Stage12Form, ItFacesTheOpponentStandingIdleAndInEveryBlow) {
  stillFight();
  besideOpponent(form(), 600, 1);  // the opponent to its left
  for (Script s : {Normal, Attack1, Attack4, Kick1, Kick3}) {
    SCOPED_TRACE(s);
    removeAll("objHitbox");
    form().state = index(s);
    form().xscale = 1;
    h.step();
    EXPECT_DOUBLE_EQ(form().xscale, -1);
    if (s != Normal) {
      ASSERT_EQ(count("objHitbox"), 1);
      EXPECT_DOUBLE_EQ(h.first("objHitbox")->x, form().x - 10);  // made after the turn
    }
  }
}

// --- the special's release ---------------------------------------------------------------------------

TEST_P(Stage12Form, AReleaseInTheFirePoseKeepsTheHoldOnlyWhileAnOwnSpecialFlies) {
  stillFight();
  besideOpponent(form(), 1500, -1);
  form().state = index(Normal);
  holdAndRelease(key::C, 22);  // the second hold pose, which is the fire pose; level 44 fires nothing
  EXPECT_EQ(count("objImrelLyr2Special1"), 0);
  EXPECT_EQ(form().special, 0);
  EXPECT_TRUE(shows(form(), "ImrelLyr2Special2"));
  holdAndRelease(key::C, 25);  // level 50: it fires
  ASSERT_EQ(count("objImrelLyr2Special1"), 1);
  EXPECT_EQ(form().special, 1);
  holdAndRelease(key::C, 2);  // the fire pose shows and the special flies: the hold stays
  EXPECT_EQ(form().special, 1);
  removeAll("objImrelLyr2Special1");
  holdAndRelease(key::C, 2);  // the same pose, no special any more: the form is free
  EXPECT_EQ(form().special, 0);
}

// --- a lost clash --------------------------------------------------------------------------------------

// The opponent's beam wins the clash and reaches the form while the form's
// beam still lies against it: the hit ends that beam at once, the form is
// thrown back with no lock left behind, and once it has recovered it moves
// again.
//
// This is no test of the lock guard (a locked projectile sets the form's
// `clash` only while `special` is 1), and no stage-12 fight reaches that
// guard: here a beam hit destroys the form's special and beam flying toward
// it, so they never touch the beam again in that step (no collision runs for
// an instance destroyed earlier in it), and whatever else clears `special`
// does so in the form's own step, after which the projectile ends in its
// step. The guard is held where a projectile outlives the hit that cleared
// `special`: StageProjectiles.ALockNeverUndoesAHitThatEndedTheClashInTheSameStep
// (stages 13, 14 and 15, whose beam hit leaves the form's projectiles to end
// in their next step), Stage11Form.AfterAHitEndsTheClashTheFormMovesGuardsChargesAndPunchesAgain
// (stage 11, a projectile locked with the other of two opponent beams) and
// ClashLock.ALockAfterAHitThatClearedSpecialLeavesClashAtZero (stage 1's
// handlers called in the harmful order).
TEST_P(Stage12Form, ABeamThatWinsTheClashEndsTheLockedBeamWithItsHitAndTheFormMovesAgain) {
  stillFight();
  form().state = index(Normal);
  opponentFires();
  opponent().state = kSpecial1;
  opponent().specialPower = 0;
  form().special = 1;
  Instance& mine = spawn("objImrelLyr2Special3", form().x + 200, form().y);
  Instance& theirs = spawn("objObraxSpecial2", form().x + 200, form().y);
  h.step();
  ASSERT_EQ(form().clash, 1);
  ASSERT_EQ(opponent().state, kClash);
  mine.x = theirs.x = form().x;  // pushed back onto the form, still locked
  h.step();
  EXPECT_EQ(form().state, index(Damage1));
  EXPECT_EQ(form().special, 0);
  EXPECT_EQ(form().clash, 0);
  EXPECT_EQ(count("objImrelLyr2Special3"), 0);
  EXPECT_EQ(count("objObraxSpecial2"), 0);
  EXPECT_EQ(opponent().state, kMove);
  holdStill();
  for (int i = 0; i < 20; ++i) {
    h.step();
    ASSERT_EQ(form().clash, 0) << i;
  }
  EXPECT_EQ(form().state, index(Normal));
  double x = form().x;
  h.down(key::D);
  h.step(2);
  EXPECT_GT(form().x, x);
}

// --- the room ------------------------------------------------------------------------------------------

TEST_P(Stage12Form, TheRoomStopsAllSoundBeforeItLoopsItsMusic) {
  h.step();
  const auto& e = h.events();
  auto stop = std::find(e.begin(), e.end(), "stop_all");
  auto music = std::find(e.begin(), e.end(), "loop MusicaObrax");
  ASSERT_NE(stop, e.end());
  ASSERT_NE(music, e.end());
  EXPECT_LT(stop - e.begin(), music - e.begin());
}

TEST_P(Stage12Form, TheRoomHoldsTheAllyBehindTheFormInItsEntrance) {
  ASSERT_EQ(count("objDakro2"), 1);
  EXPECT_LT(ally().x, form().x);
  EXPECT_DOUBLE_EQ(ally().y, form().y);
  EXPECT_EQ(ally().state, allyIndex(AllyEntrance));
}

SKY_ONE_STAGE(Stage12Form, Stage12);

}  // namespace
}  // namespace skystages
