// What stage 16's opponent objObrax2 does differently from the pattern: its
// Move bands (a blow within 25 px, the volley up to 1200 px, the teleport
// beyond), a strike begun beyond its chain's 7 px that flies in before its
// first blow, a blow's stun that countdown timer 8 ends 40 steps after the last
// blow while countdown timer 2 sets Move again 64 steps after it, the third
// kick's 30-step throw, and a beam that starts 170 px ahead of it.
#include <string>

#include "core/fight_rules.h"
#include "stages/stage_fight.h"

namespace skystages {
namespace {

using Stage16 = StageFight;

constexpr int kAttack = 3, kThrown = 7, kStunned = 8, kCharge = 10, kSpecial = 12;
constexpr int kRecoverTimer = 2, kMoveAgainTimer = 8;

struct BandCase {
  double gap;
  int state;      // after one step of Move
  bool chases;    // 15 px toward the form
  bool strikes;   // countdown timer 3 armed: its first blow in the next step
};

TEST_P(Stage16, MoveStrikesWithin25ChasesUpTo800VolleysUpTo1200AndTeleportsBeyond) {
  const BandCase cases[] = {{10, op::kMove, false, true},    {24, op::kMove, false, true},
                            {25, op::kMove, false, false},   {26, op::kMove, true, false},
                            {799, op::kMove, true, false},   {800, op::kMove, false, false},
                            {801, op::kKi, false, false},    {1200, op::kKi, false, false},
                            {1201, op::kTeleport, false, false}, {1600, op::kTeleport, false, false},
                            {1700, op::kTeleport, false, false}};
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.gap);
    QuietFight q(stage(), 600);
    sky::core::Opponent& o = q.opponent();
    placeAt(q.form(), o, c.gap);
    ASSERT_DOUBLE_EQ(sky::core::gapBetween(q.form(), o), c.gap);
    o.state = op::kMove;
    const double x = o.x;
    q.g.step();
    EXPECT_EQ(o.state, c.state);
    EXPECT_DOUBLE_EQ(o.x, c.chases ? x - 15 : x);
    if (c.state == op::kMove) {
      q.g.step();
      EXPECT_EQ(o.state, c.strikes ? kAttack : op::kMove);
    }
  }
}

struct StrikeCase {
  double gap;           // px between the boxes as Move arms the strike
  const char* showing;  // its sprite then
  int landsInStep;      // the step, counted from Move's, in which its first blow lands
  double flown;         // px it flies in before the blow
};

// Its chain goes on only within 7 px, and a first blow whose sprite already
// shows (a chain that broke off after it) makes no hitbox: struck where it
// stood, the form stayed out of reach for good. A strike begun beyond 7 px
// flies in at 15 px a step first.
TEST_P(Stage16, AStrikeBegunBeyondItsChainsReachFliesInAndLandsItsFirstBlow) {
  const StrikeCase cases[] = {{9, "sprObraxCombo1", 3, 15},   // the gap a teleport after a beam hit leaves
                              {17, "sprObraxCombo1", 3, 15},  // the gap three blows' drift leave
                              {24, "sprObraxMove", 4, 30},
                              {7, "sprObraxCombo2", 2, 0},
                              {3, "sprObraxMove", 2, 0}};
  for (const StrikeCase& c : cases) {
    SCOPED_TRACE(c.gap);
    QuietFight q(stage(), 600);
    sky::core::PlayerForm& f = q.form();
    sky::core::Opponent& o = q.opponent();
    placeAt(f, o, c.gap);
    o.sprite = q.g.sprite(c.showing);
    o.state = op::kMove;
    const double x = o.x;
    int steps = 0;
    while (steps < 10 && f.vida == 100) {
      q.g.step();
      ++steps;
    }
    EXPECT_EQ(steps, c.landsInStep);
    EXPECT_DOUBLE_EQ(f.vida, 99.5);
    EXPECT_EQ(q.g.spriteName(o), "sprObraxCombo1");
    EXPECT_DOUBLE_EQ(o.x, x - c.flown);
    EXPECT_EQ(q.g.count("objHitbox2"), 0);  // the one hitbox, spent on the form
  }
}

TEST_P(Stage16, AStrikeWhoseFormLeavesThe25PxBandBeforeItsBlowGoesBackToMove) {
  for (double gap : {25.0, 60.0}) {
    SCOPED_TRACE(gap);
    QuietFight q(stage(), 600);
    sky::core::Opponent& o = q.opponent();
    placeAt(q.form(), o, gap);
    o.sprite = q.g.sprite("sprObraxMove");
    o.state = kAttack;
    q.g.step();
    EXPECT_EQ(o.state, op::kMove);
    EXPECT_EQ(q.g.count("objHitbox2"), 0);
  }
}

class Stage16Blows : public StageFight {
 protected:
  // The opponent standing still 600 px to the form's right, struck by a blow
  // while the form shows `blow`.
  void strike(const char* blow) {
    show(form(), blow);
    spawnOn("objHitbox", opponent());
    h.step();
  }
  void farApart() {
    quietFight(600);
    form().state = 0;  // no script of any form: it keeps the sprite it is given
  }
};

TEST_P(Stage16Blows, ABlowStunsItUntilTimer8Returns40StepsLaterAndTimer2SetsMoveAgainAt64) {
  farApart();
  sky::core::Opponent& o = opponent();
  strike("DakroVaunCombo1Attack1");
  EXPECT_EQ(o.state, kStunned);
  EXPECT_EQ(o.timer(kRecoverTimer), 64);
  EXPECT_EQ(o.timer(kMoveAgainTimer), 40);
  EXPECT_TRUE(shows(o, "sprObraxDamage1"));
  h.step(39);
  EXPECT_EQ(o.state, kStunned);
  h.step();
  EXPECT_EQ(o.state, op::kMove);  // 40 steps after the blow
  // A beam charge begun meanwhile is cut short 64 steps after the blow.
  o.state = kSpecial;
  o.specialPower = 0;
  h.step(23);
  EXPECT_EQ(o.state, kSpecial);
  h.step();
  EXPECT_EQ(o.state, op::kMove);
  EXPECT_LT(o.specialPower, 100);
}

TEST_P(Stage16Blows, EachBlowReArmsBothTimers) {
  farApart();
  sky::core::Opponent& o = opponent();
  strike("DakroVaunCombo2Attack1");
  h.step(30);
  strike("DakroVaunCombo1Attack2");
  EXPECT_TRUE(shows(o, "sprObraxDamage2"));
  EXPECT_EQ(o.timer(kRecoverTimer), 64);
  EXPECT_EQ(o.timer(kMoveAgainTimer), 40);
  h.step(39);
  EXPECT_EQ(o.state, kStunned);  // 70 steps after the first blow: held by the second
  h.step();
  EXPECT_EQ(o.state, op::kMove);
}

TEST_P(Stage16Blows, TheThirdKickThrowsIt40PxAStepFor30StepsAndTimer8SetsMoveAgainAt40) {
  farApart();
  sky::core::Opponent& o = opponent();
  form().x = 1000;
  o.x = 1400;
  strike("DakroVaunCombo2Attack3");
  EXPECT_EQ(o.state, kThrown);
  EXPECT_EQ(o.timer(kRecoverTimer), 30);
  EXPECT_EQ(o.timer(kMoveAgainTimer), 40);
  const double x = o.x;
  h.step(29);
  EXPECT_EQ(o.state, kThrown);
  EXPECT_DOUBLE_EQ(o.x, x + 29 * 40);
  form().x = o.x - 300;  // near enough to be chased, not teleported to
  h.step();
  EXPECT_EQ(o.state, op::kMove);
  o.state = kCharge;  // far from the form: it charges on
  o.maxPower = 0;
  h.step(9);
  EXPECT_EQ(o.state, kCharge);
  h.step();
  EXPECT_EQ(o.state, op::kMove);  // 40 steps after the kick
}

// Its flying beam lives on while it is stunned: the fire pose still shows.
TEST_P(Stage16Blows, TheFourthPunchAndAnyOtherSpriteStunItWithoutAHurtPoseAndItsBeamFliesOn) {
  for (const char* blow : {"DakroVaunCombo1Attack4", "DakroVaunIdle"}) {
    SCOPED_TRACE(blow);
    farApart();
    sky::core::Opponent& o = opponent();
    show(o, "sprObraxSpecial2");
    const int beam = spawn("objObrax2Special1", kSkyX, kSkyY, 35).id();
    strike(blow);
    EXPECT_EQ(o.state, kStunned);
    EXPECT_TRUE(shows(o, "sprObraxSpecial2"));
    EXPECT_EQ(o.timer(kMoveAgainTimer), 40);
    h.step(3);
    EXPECT_TRUE(alive(beam));
    EXPECT_EQ(o.state, kStunned);
    removeAll("objObrax2Special1");
  }
}

struct BeamStartCase {
  double formAt;  // px to its right
  bool hits;      // the beam overlaps the form in its first step
};

TEST_P(Stage16, ItsBeamStarts170PxAheadAndHitsAFormItOverlapsInItsFirstStep) {
  const BeamStartCase cases[] = {{60, false}, {180, true}};
  for (const BeamStartCase& c : cases) {
    SCOPED_TRACE(c.formAt);
    QuietFight q(stage(), 0);
    auto& f = q.form();
    auto& o = q.opponent();
    f.x = 1500;
    o.x = f.x - c.formAt;
    o.y = f.y = 1000;
    o.state = op::kSpecial1;
    o.specialPower = 80;
    q.g.step();
    if (c.hits) {
      EXPECT_DOUBLE_EQ(f.vida, 80);
      EXPECT_DOUBLE_EQ(f.x, 1500 + 90);
      EXPECT_EQ(q.g.count("objObrax2Special1"), 0);
      EXPECT_EQ(o.state, op::kMove);
    } else {
      EXPECT_DOUBLE_EQ(f.vida, 100);
      ASSERT_EQ(q.g.count("objObrax2Special1"), 1);
      EXPECT_DOUBLE_EQ(q.g.first("objObrax2Special1")->x, o.x + 170 + 35);
      EXPECT_EQ(o.state, op::kSpecial1);
    }
  }
}

SKY_ONE_STAGE(Stage16, Stage16);
SKY_ONE_STAGE(Stage16Blows, Stage16);

}  // namespace
}  // namespace skystages
