// The player form's pattern in every built stage: its record, entrance,
// keys, energy blasts, special and beam, clash pushes, camera and fall.
#include <string>
#include <vector>

#include "core/fight_rules.h"
#include "fight/fight_support.h"
#include "stage_fight.h"
#include "support/player_record.h"

namespace skystages {
namespace {

using StageForm = StageFight;

TEST_P(StageForm, IsCreatedWithTheFirstFormsRecordInItsEntrance) {
  sky::testing::expectFreshRecord(form(), index(Entrance));
  EXPECT_TRUE(shows(form(), formRow().entranceSprite));
}

TEST_P(StageForm, TheEntranceChangesNothingButItsAnimation) {
  double x = form().x, y = form().y;
  h.step(kBannerSteps - 1);
  EXPECT_EQ(form().state, index(Entrance));
  EXPECT_DOUBLE_EQ(form().x, x);
  EXPECT_DOUBLE_EQ(form().y, y);
  EXPECT_TRUE(shows(form(), formRow().entranceSprite));
}

TEST_P(StageForm, TheEntranceJumpsBackToItsLoopFrameOrHoldsItsLastFrame) {
  sky::core::PlayerForm& f = form();
  // A negative loop frame marks a form that holds its last frame. Otherwise it is the frame the
  // animation returns to after its end.
  const int loop = formRow().entranceLoopFrame;
  const int last = f.frameCount() - 1;
  const double pace = formRow().entranceFrameSpeed;
  bool reachedEnd = false, jumpedBack = false;
  for (int i = 0; i < kBannerSteps - 1; ++i) {
    double before = f.frame;
    h.step();
    if (before >= last - 1e-9) reachedEnd = true;  // a pace like 1/6 reaches it within rounding
    // Forms that hold leave the loop body here: their speed drops to 0 at the end, so the pace
    // check at the bottom would fail for them. They are checked after the loop instead.
    if (loop < 0) continue;
    // A frame lower than the one before can only come from a return, and it counts only after the
    // end was reached. With loop frame 5 and a pace of 0.2 the step would show 5.2; a repeating
    // entrance instead lands between 0 and its pace.
    if (reachedEnd && f.frame < before) {
      jumpedBack = true;
      if (formRow().entranceRepeats) {
        EXPECT_LT(f.frame, pace);  // run on past its last frame round to its first
      } else {
        EXPECT_NEAR(f.frame, loop + pace, 1e-9);  // set to the loop frame, then one step of its pace
      }
    }
    if (reachedEnd) {
      EXPECT_GE(f.frame, loop) << "step " << i + 1;
    }
    EXPECT_DOUBLE_EQ(f.frameSpeed, pace);
  }
  ASSERT_TRUE(reachedEnd);
  if (loop >= 0) {
    EXPECT_TRUE(jumpedBack);
  } else {
    EXPECT_DOUBLE_EQ(f.frameSpeed, 0);
    EXPECT_GE(f.frame, last - 1e-9);  // a pace like 0.2 adds up to it within rounding
    EXPECT_LT(f.frame, last + 1);
  }
  EXPECT_EQ(f.state, index(Entrance));
}

// Checks the step before the handover as well as the handover itself: up to then both fighters
// stay in their entrance states, and in one and the same step the banner goes and both are
// released.
TEST_P(StageForm, TheStartBannerSetsNormalAndMoveInStep99) {
  h.step(kBannerSteps - 1);
  EXPECT_EQ(form().state, index(Entrance));
  EXPECT_EQ(opponent().state, opponentRow().entranceState);
  h.step();
  EXPECT_EQ(count(stage().start), 0);
  EXPECT_EQ(form().state, index(Normal));
  EXPECT_EQ(opponent().state, ops().move);
}

struct KeyCase {
  int key;
  int attack;  // the kick cycle's place before the press
  Script state;
};

TEST_P(StageForm, NormalEntersItsStatesByKey) {
  const KeyCase cases[] = {{key::H, 1, Charge}, {key::X, 1, Ki},     {key::F, 1, Attack1},
                           {key::G, 1, Kick1},  {key::G, 2, Kick2}, {key::G, 3, Kick3}};
  quietFight();
  for (const KeyCase& c : cases) {
    // Key and cycle place in one number, since the three G cases would otherwise give the same
    // trace.
    SCOPED_TRACE(c.key * 10 + c.attack);
    standApart();
    form().state = index(Normal);
    form().attack = c.attack;
    // A finished combo leaves `waitAttack` at 1. Clearing it lets the press be judged by the key
    // and the cycle alone.
    form().waitAttack = 0;
    h.down(c.key);
    h.step();
    EXPECT_EQ(form().state, index(c.state));
    h.up(c.key);
    h.step();
  }
}

TEST_P(StageForm, GStartsKick1Kick2Kick3ByTheAttackCycle) {
  quietFight(400);
  // `attack` is not set between the presses, so each kick depends on the one before having moved
  // the cycle on. The second Kick1 shows that it wraps after three.
  for (Script kick : {Kick1, Kick2, Kick3, Kick1}) {
    form().state = index(Normal);
    form().waitAttack = 0;
    h.down(key::G);
    h.step();
    EXPECT_EQ(form().state, index(kick));
    h.up(key::G);
    h.step();
  }
}

struct CyclePress {
  int key;
  Script byCycle;     // where the press goes in a form whose punches take the attack cycle
  Script firstPunch;  // where it goes in one whose F always starts Attack1
};

TEST_P(StageForm, FStartsAttack1OrThePunchOfTheAttackCycleTheKicksShare) {
  // Where punches share the cycle it runs 1, 2, 3, 1, 2, 3, 1 over the seven presses and stands at
  // 2 afterwards. Where F always starts Attack1, punches leave it alone: just the two G presses
  // move it, from 1 to 2 to 3. The end value checked below tells the two kinds apart.
  const CyclePress presses[] = {{key::F, Attack1, Attack1}, {key::F, Attack2, Attack1}, {key::F, Attack3, Attack1},
                                {key::F, Attack1, Attack1}, {key::G, Kick2, Kick1},     {key::F, Attack3, Attack1},
                                {key::G, Kick1, Kick2}};
  const bool byCycle = formRow().punchByCycle;
  quietFight(400);
  int n = 0;
  for (const CyclePress& c : presses) {
    SCOPED_TRACE(++n);
    form().state = index(Normal);
    form().waitAttack = 0;
    h.down(c.key);
    h.step();
    EXPECT_EQ(form().state, index(byCycle ? c.byCycle : c.firstPunch));
    h.up(c.key);
    h.step();
  }
  EXPECT_EQ(form().attack, byCycle ? 2 : 3);
}

// A press that starts a state in Normal ends that step's Normal script: the
// C or V pressed with it starts no hold.
TEST_P(StageForm, AStartingPressLeavesTheRestOfNormalForTheNextStep) {
  for (int starter : {key::H, key::F, key::G, key::X})
    for (int hold : {key::C, key::V}) {
      SCOPED_TRACE(std::to_string(starter) + " with " + std::to_string(hold));
      QuietFight q(stage(), 600);
      GameHarness& g = q.g;
      auto& p = q.form();
      g.clearEvents();
      g.down(starter);
      g.down(hold);
      g.step();
      EXPECT_NE(p.state, index(Normal));
      EXPECT_EQ(p.special, 0);
      // C starts timer 8 and V starts timer 5 when a hold begins, so with both at -1, `special` at
      // 0 and neither charge sound played, no hold has begun.
      EXPECT_EQ(p.timer(8), -1);
      EXPECT_EQ(p.timer(5), -1);
      EXPECT_FALSE(g.sawEvent("play soundSpecialCharge"));
      EXPECT_FALSE(g.sawEvent("play soundQoruCharge"));
    }
}

struct HeldCase {
  std::vector<int> keys;
  double hspeed, vspeed;
};

// Each step the idle line sets both speeds to 0 and every held key adds its
// 30 px to that: a key held for steps flies at 30, opposite keys cancel.
TEST_P(StageForm, HeldKeysAddTheirSpeedToTheIdleZeroEachStep) {
  const HeldCase cases[] = {{{key::D}, 30, 0},          {{key::A}, -30, 0},         {{key::W}, 0, -30},
                            {{key::S}, 0, 30},          {{key::A, key::D}, 0, 0},   {{key::W, key::S}, 0, 0},
                            {{key::D, key::S}, 30, 30}, {{key::A, key::W}, -30, -30}};
  quietFight(800);
  for (const HeldCase& c : cases) {
    SCOPED_TRACE(c.keys.size() * 1000 + c.keys[0]);
    standApart(800);
    form().state = index(Normal);
    for (int k : c.keys) h.down(k);
    // Several steps show that the speed does not pile up: D gives 30, 30, 30 and not 30, 60, 90,
    // so the form covers 90 px in three steps.
    for (int i = 0; i < 3; ++i) {
      double x = form().x, y = form().y;
      h.step();
      EXPECT_DOUBLE_EQ(form().hspeed, c.hspeed);
      EXPECT_DOUBLE_EQ(form().vspeed, c.vspeed);
      EXPECT_DOUBLE_EQ(form().x, x + c.hspeed);
      EXPECT_DOUBLE_EQ(form().y, y + c.vspeed);
    }
    for (int k : c.keys) h.up(k);
    h.step();
  }
}

struct WallSide {
  const char* name;
  int toward, away;  // the key that flies toward the wall and the one that flies back
  double from, clamp;
};

// A flight toward a side wall runs on to the form's clamp and never ends where
// the wall holds it. From 91 px off the left edge (94 px off the right) the
// held key takes the form 30 px a step past the place where its body would
// overlap a wall standing at the room's edge and every probe would touch it;
// it stops at its clamp, and there each other key still moves it.
TEST_P(StageForm, AFlightTowardASideWallRunsToTheClampAndLeavesTheFormFree) {
  // The starts are chosen so that whole steps miss the clamp: 91, 61, 31, 1 passes 20, and 3906,
  // 3936, 3966, 3996 passes 3980. The form must end on the clamp itself and not on the last
  // multiple of 30.
  const WallSide sides[] = {{"left", key::A, key::D, 91, 20}, {"right", key::D, key::A, 3906, 3980}};
  constexpr double kStep = 30;
  quietFight();
  for (const WallSide& s : sides) {
    SCOPED_TRACE(s.name);
    form().state = index(Normal);
    form().x = s.from;
    form().y = 1000;
    form().hspeed = form().vspeed = 0;
    opponent().x = 2000;
    opponent().y = 1000;
    // Five steps are more than the way needs, so the key is still held against the edge for some
    // of them. The release step then stops the form before its place is read.
    holdAndRelease(s.toward, 5);
    ASSERT_DOUBLE_EQ(form().x, s.clamp);
    ASSERT_DOUBLE_EQ(form().y, 1000);
    holdAndRelease(key::W, 1);
    EXPECT_DOUBLE_EQ(form().y, 1000 - kStep);
    holdAndRelease(key::S, 1);
    EXPECT_DOUBLE_EQ(form().y, 1000);
    holdAndRelease(s.away, 1);
    EXPECT_DOUBLE_EQ(form().x, s.clamp + (s.toward == key::A ? kStep : -kStep));
  }
}

struct ChainCase {
  Script from;
  int key;
  Script to;
};

// The next attack depends on the place in the combo and on the key, not on whether the last blow
// was a punch or a kick: Attack1 and Kick1 both go to Attack2 on F and to Kick2 on G. F leads on
// to Attack4 from the third place.
TEST_P(StageForm, ABufferedPressChainsTheComboByItsIndices) {
  const ChainCase cases[] = {{Attack1, key::F, Attack2}, {Kick1, key::F, Attack2}, {Attack2, key::F, Attack3},
                             {Kick2, key::F, Attack3},   {Attack3, key::F, Attack4}, {Kick3, key::F, Attack4},
                             {Attack1, key::G, Kick2},   {Kick1, key::G, Kick2},   {Attack2, key::G, Kick3},
                             {Kick2, key::G, Kick3}};
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " + " + std::to_string(c.key));
    QuietFight q(stage(), 600);
    GameHarness& g = q.g;
    auto& p = q.form();
    p.state = index(c.from);
    g.down(c.key);
    g.step();
    g.up(c.key);
    // The press is released at once and must be remembered until the running attack gives way. The
    // limit of 40 steps keeps a form that never chains from hanging the test; it then fails on the
    // state.
    for (int i = 0; i < 40 && p.state == index(c.from); ++i) g.step();
    EXPECT_EQ(p.state, index(c.to));
  }
}

TEST_P(StageForm, AComboLeftToEndReturnsToNormalWithTheCooldown) {
  quietFight();
  form().state = index(Attack4);
  for (int i = 0; i < 40 && form().state == index(Attack4); ++i) h.step();
  EXPECT_EQ(form().state, index(Normal));
  EXPECT_EQ(form().waitAttack, 1);
}

TEST_P(StageForm, ChargeAndKiReturnToNormalOnRelease) {
  quietFight();
  for (int k : {key::H, key::X}) {
    standApart();
    form().state = index(Normal);
    h.down(k);
    h.step();
    h.up(k);
    h.step();
    EXPECT_EQ(form().state, index(Normal)) << k;
  }
}

TEST_P(StageForm, EachStateShowsItsOwnSprite) {
  const FormProfile& r = formRow();
  const std::pair<Script, const char*> cases[] = {
      {Charge, r.charge},   {Ki, r.ki},           {Attack1, r.attack[0]}, {Attack4, r.attack[3]},
      {Kick1, r.kick[0]},   {Kick3, r.kick[2]},   {Damage1, r.damage[3]}, {Dead, r.damage[4]}};
  quietFight();
  for (const auto& [state, sprite] : cases) {
    SCOPED_TRACE(sprite);
    standApart();
    form().state = index(state);
    // A neutral sprite first, so that the expected one can only have been set by the state's
    // script. Charge and Ki get their keys held, as they fall back to Normal without them.
    show(form(), r.idle);
    if (state == Charge) h.down(key::H);
    if (state == Ki) h.down(key::X);
    h.step();
    EXPECT_TRUE(shows(form(), sprite)) << spriteOf(form());
    h.up(key::H);
    h.up(key::X);
    form().vida = 100;
    h.step();
  }
}

struct FacingCase {
  double gap;     // the opponent's x minus the form's
  double xscale;  // the form's facing after the step, where it turns every step
};

// A state that turns nothing by itself (Charge): only a form that faces its
// opponent every step turns, to the left when both stand at one x.
TEST_P(StageForm, ItTurnsTowardTheOpponentEachStepOnlyWhereItsStageSaysSo) {
  const FacingCase cases[] = {{-600, -1}, {600, 1}, {0, -1}, {-1, -1}, {1, 1}};
  quietFight();
  // H stays down for the whole test because letting go would end Charge. Each case first turns the
  // form the wrong way, so a turn, or the lack of one, shows.
  h.down(key::H);
  h.step();
  ASSERT_EQ(form().state, index(Charge));
  for (const FacingCase& c : cases) {
    SCOPED_TRACE(c.gap);
    double before = -c.xscale;
    form().xscale = before;
    opponent().x = form().x + c.gap;
    h.step();
    ASSERT_EQ(form().state, index(Charge));
    EXPECT_DOUBLE_EQ(form().xscale, formRow().facesEveryStep ? c.xscale : before);
  }
}

// The blast has already flown one step when it is read, so to the right it stands at x - 10 + 45 =
// x + 35, and to the left at x - 45. Each shot starts 5 px above the form's y, and the first one
// takes energy from 100 to 95.
TEST_P(StageForm, KiFiresItsBlastRightFromXMinus10OrLeftFromXUnmirrored) {
  quietFight();
  double fx = form().x, fy = form().y;
  form().state = index(Ki);
  h.clearEvents();
  h.step();
  EXPECT_TRUE(shows(form(), formRow().ki));
  EXPECT_TRUE(h.sawEvent("play soundKi"));
  Instance* right = h.first(formRow().blasts.right);
  ASSERT_NE(right, nullptr);
  EXPECT_DOUBLE_EQ(right->hspeed, 45);
  EXPECT_DOUBLE_EQ(right->xscale, 1);
  EXPECT_DOUBLE_EQ(right->y, fy - 5);
  EXPECT_DOUBLE_EQ(right->x, fx - 10 + 45);
  EXPECT_DOUBLE_EQ(form().maxPower, 95);

  // Moving the opponent to the other side is what turns the second shot left. `canShoot` and the
  // state are set anew so that it leaves in the very next step.
  opponent().x = form().x - 600;
  fx = form().x;
  form().canShoot = 1;
  form().state = index(Ki);
  h.step();
  Instance* left = h.first(formRow().blasts.left);
  ASSERT_NE(left, nullptr);
  EXPECT_DOUBLE_EQ(left->hspeed, -45);
  EXPECT_DOUBLE_EQ(left->xscale, 1);  // not mirrored
  EXPECT_DOUBLE_EQ(left->x, fx - 45);
  EXPECT_DOUBLE_EQ(left->y, fy - 5);
}

TEST_P(StageForm, ChargingMakesItsOwnCloudBelowTheFormAndHReleaseReturnsToNormal) {
  quietFight();
  // Energy grows by 1 for each step the Charge script runs. The press step only enters the state,
  // then one step and four more follow, so 50 becomes 55.
  form().maxPower = 50;
  h.down(key::H);
  h.step();
  EXPECT_EQ(form().state, index(Charge));  // the script runs from the next step
  h.step();
  EXPECT_TRUE(shows(form(), formRow().charge));
  EXPECT_EQ(form().charge, 1);
  const char* cloud = formRow().cloud;
  for (const char* other : {"objParticulasCarga", "objParticulasImrelCarga", "objParticulasDakroLyrCarga",
                            "objParticulasDakroLyrnCarga", "objParticulasZorvannLyrCarga"})
    if (!cloud || std::string(other) != cloud) {
      EXPECT_EQ(count(other), 0) << other;
    }
  if (cloud) {
    Instance* c = h.first(cloud);
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(c->x, form().x);
    EXPECT_DOUBLE_EQ(c->y, form().y + formRow().cloudY);
    EXPECT_TRUE(h.world().particles().systemExists(formRow().cloudSystem));
  }
  h.step(4);
  // Still a single cloud after five charging steps: it is made once per charge and not once per
  // step. A form without a cloud must not fall back on the common one.
  EXPECT_EQ(count(cloud ? cloud : "objParticulasCarga"), cloud ? 1 : 0);
  EXPECT_DOUBLE_EQ(form().maxPower, 55);
  h.up(key::H);
  h.step();
  EXPECT_EQ(form().state, index(Normal));
  EXPECT_EQ(form().charge, 0);
}

TEST_P(StageForm, ASecondChargeMakesAFreshCloudAtTheFormsNewPosition) {
  const char* name = formRow().cloud;
  quietFight();
  h.down(key::H);
  h.step(3);
  h.up(key::H);
  h.step(3);
  // The first cloud must be gone before the second charge. If it stayed, the position check at the
  // end could find the old one, 200 px below the form.
  EXPECT_EQ(count(name ? name : "objParticulasCarga"), 0);
  form().y -= 200;
  h.down(key::H);
  h.step(2);
  EXPECT_EQ(form().state, index(Charge));
  if (!name) {  // it charges without one
    EXPECT_EQ(count("objParticulasCarga") + count("objParticulasImrelCarga"), 0);
    return;
  }
  Instance* cloud = h.first(name);
  ASSERT_NE(cloud, nullptr);
  EXPECT_DOUBLE_EQ(cloud->y, form().y + formRow().cloudY);
  EXPECT_TRUE(h.world().particles().systemExists(formRow().cloudSystem));
}

TEST_P(StageForm, TheHoldPosesChangeAfterTimers8And5) {
  const int specialPose = formRow().specialPoseSteps;
  quietFight();
  h.down(key::C);
  h.step();
  EXPECT_EQ(form().special, 1);
  EXPECT_TRUE(shows(form(), formRow().specialHold[0]));
  EXPECT_EQ(form().timer(8), specialPose);
  show(form(), formRow().idle);  // only the timer shows the second pose, which may be the first
  // Timer 8 was set in the press step, so one step less than its value must leave the idle sprite
  // alone, and the following step brings the second pose.
  h.step(specialPose - 1);
  EXPECT_TRUE(shows(form(), formRow().idle));
  show(form(), formRow().specialHold[0]);
  EXPECT_TRUE(shows(form(), formRow().specialHold[0]));
  h.step();
  EXPECT_TRUE(shows(form(), formRow().specialHold[1]));
  h.up(key::C);
  h.step();
  // The C hold has raised the level that both holds use, so it is emptied before V. The same check
  // then runs for timer 5: nothing for 29 steps, the second pose in the 30th.
  form().specialPower = 0;
  h.down(key::V);
  h.step();
  EXPECT_TRUE(shows(form(), formRow().beamHold[0]));
  EXPECT_EQ(form().timer(5), 30);
  show(form(), formRow().idle);
  h.step(29);
  EXPECT_TRUE(shows(form(), formRow().idle));
  show(form(), formRow().beamHold[0]);
  EXPECT_TRUE(shows(form(), formRow().beamHold[0]));
  h.step();
  EXPECT_TRUE(shows(form(), formRow().beamHold[1]));
}

struct FireCase {
  int key;
  bool right;  // the opponent stands to the form's right
};

// All four shots run in one fight, so each turn restores the position, the state and 100 energy. A
// special costs 20 and a beam 30, which leaves 80 or 70.
TEST_P(StageForm, AFullReleaseFiresFromItsFirePoseAndKeepsTheFormRooted) {
  const FormProfile& r = formRow();
  const FireCase cases[] = {{key::C, true}, {key::C, false}, {key::V, true}, {key::V, false}};
  quietFight();
  for (const FireCase& c : cases) {
    bool special = c.key == key::C;
    const char* fired = side(special ? r.specials : r.beams, c.right);
    SCOPED_TRACE(fired);
    const FirePoint& from = special ? r.specialFrom : r.beamFrom;
    standApart(c.right ? 600 : -600);
    form().state = index(Normal);
    form().maxPower = 100;
    h.down(c.key);
    h.step();
    EXPECT_TRUE(shows(form(), special ? r.specialHold[0] : r.beamHold[0]));
    ASSERT_EQ(form().special, 1);
    // Sets the level directly in place of a long hold, so the release fires after one step, while
    // the form still shows its first pose.
    form().specialPower = 100;
    double fx = form().x, fy = form().y;
    h.up(c.key);
    h.step();
    EXPECT_TRUE(shows(form(), special ? r.specialFire : r.beamFire));
    EXPECT_EQ(form().special, 1);  // a fired projectile keeps the form rooted
    EXPECT_DOUBLE_EQ(form().specialPower, 0);
    EXPECT_DOUBLE_EQ(form().maxPower, special ? 80 : 70);
    EXPECT_DOUBLE_EQ(form().x, fx);
    EXPECT_DOUBLE_EQ(form().xscale, c.right ? 1 : -1);
    Instance* p = h.first(fired);
    ASSERT_NE(p, nullptr);
    double speed = c.right ? 35 : -35;
    EXPECT_DOUBLE_EQ(p->hspeed, speed);
    EXPECT_DOUBLE_EQ(p->xscale, c.right ? 1 : -1);
    EXPECT_DOUBLE_EQ(p->x, fx + (c.right ? from.right : from.left) + speed);  // it has flown one step
    EXPECT_DOUBLE_EQ(p->y, fy + from.y);
    EXPECT_EQ(count(side(special ? r.specials : r.beams, !c.right)), 0);
    // The projectile is taken away and `special` cleared by hand, since a fired shot keeps the
    // form rooted and the next case could not start its hold.
    removeAll(fired);
    form().special = 0;
    h.step(2);
  }
}

// A held V raises the level by 2 a step, so 50 steps give 100, the least a beam needs. The beam
// has flown one step of 35 px when the release step ends.
TEST_P(StageForm, AVReleaseAtLevel100FiresAndLaysATrailSegmentEachStep) {
  quietFight(1500);
  double x = form().x;
  holdAndRelease(key::V, 50);
  Instance* beam = h.first(formRow().beams.right);
  ASSERT_NE(beam, nullptr);
  EXPECT_DOUBLE_EQ(beam->x, x + formRow().beamFrom.right + 35);
  EXPECT_EQ(form().special, 1);
  EXPECT_DOUBLE_EQ(form().maxPower, 70);
  h.step(3);
  if (formRow().beamTrails.right) {
    EXPECT_EQ(count(formRow().beamTrails.right), 3);  // one segment per step, from the step after the release
  }
}

// The other side of that limit: 49 steps give 98, and the release must fire nothing, cost nothing
// and free the form.
TEST_P(StageForm, AVReleaseAtLevel98EndsTheHold) {
  quietFight(1500);
  holdAndRelease(key::V, 49);
  EXPECT_EQ(count(formRow().beams.right), 0);
  EXPECT_EQ(form().special, 0);
  EXPECT_DOUBLE_EQ(form().specialPower, 0);
  EXPECT_DOUBLE_EQ(form().maxPower, 100);
}

struct ReleaseCase {
  int steps;      // C held, the press step counted
  double energy;  // before the press
  bool fires;
};

TEST_P(StageForm, ACReleaseFiresFromLevel50AndTwentyEnergyElseEndsTheHold) {
  // The level grows by 2 a step: 24 steps give 48 and fail, 25 give 50 and fire. The last two rows
  // have level enough with 30 steps and test energy alone: 19 is refused and stays 19, while 20 is
  // accepted and leaves 0.
  const ReleaseCase cases[] = {{10, 100, false}, {20, 100, false}, {24, 100, false}, {25, 100, true},
                               {40, 100, true},  {30, 19, false},  {30, 20, true}};
  for (const ReleaseCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.steps) + " steps, energy " + std::to_string(c.energy));
    QuietFight q(stage(), 1500);
    GameHarness& g = q.g;
    auto& p = q.form();
    p.maxPower = c.energy;
    g.down(key::C);
    g.step(c.steps);
    g.up(key::C);
    g.step();
    EXPECT_EQ(g.count(formRow().specials.right), c.fires ? 1 : 0);
    EXPECT_EQ(p.special, c.fires ? 1 : 0);
    EXPECT_DOUBLE_EQ(p.specialPower, 0);
    EXPECT_DOUBLE_EQ(p.maxPower, c.fires ? c.energy - 20 : c.energy);
    // Shorter holds never reach the second pose, so the sprite is compared only from the pose's
    // step on. A refused release leaves the form showing that pose.
    if (c.steps >= formRow().specialPoseSteps) {
      EXPECT_EQ(g.spriteName(p), c.fires ? formRow().specialFire : formRow().specialHold[1]);
    }
  }
}

TEST_P(StageForm, AnEarlyReleaseFiresNothingAndFreesTheFormAtOnce) {
  quietFight();
  for (int k : {key::C, key::V}) {
    SCOPED_TRACE(k);
    h.down(k);
    h.step();
    EXPECT_EQ(form().special, 1);
    h.up(k);
    h.step();
    EXPECT_EQ(form().special, 0);
    EXPECT_DOUBLE_EQ(form().specialPower, 0);
    for (const Pair& p : {formRow().specials, formRow().beams})
      for (const char* o : {p.right, p.left}) EXPECT_EQ(count(o), 0) << o;
  }
}

// The blast replaces the fire pose with a hurt sprite. A short C press then counts as a new hold,
// and its release, far below level 50, clears `special`, which ends the special already in flight
// one step later. While the fire pose is still shown, the same press does not touch it, as the
// test of a second release below checks.
TEST_P(StageForm, AfterABlastHitACPressAndReleaseEndsTheFlyingSpecial) {
  quietFight(1500);
  holdAndRelease(key::C, 25);
  ASSERT_EQ(count(formRow().specials.right), 1);
  spawnOn(opponentRow().blast, form());
  h.step();
  EXPECT_TRUE(shows(form(), formRow().blastHurt ? formRow().blastHurt : formRow().damage[3]));
  holdAndRelease(key::C, 2);
  EXPECT_EQ(form().special, 0);
  h.step();
  EXPECT_EQ(count(formRow().specials.right), 0);
}

// 22 steps give level 44, below the 50 a special needs. `special` must be 0 by the end of the
// release step, because a form with it at 1 stays rooted and would ignore A.
TEST_P(StageForm, AFailedReleaseLeavesTheFormFreeToMoveInTheNextStep) {
  quietFight(400);
  holdAndRelease(key::C, 22);
  EXPECT_EQ(form().special, 0);
  double x = form().x;
  h.down(key::A);
  h.step();
  EXPECT_LT(form().x, x);
}

TEST_P(StageForm, WhileItsSpecialFliesTheChargeLevelStaysAndASecondReleaseFiresNothing) {
  quietFight(3000);
  pressAndRelease(key::C, 50);
  ASSERT_EQ(count(formRow().specials.right), 1);
  h.step(5);
  EXPECT_DOUBLE_EQ(form().specialPower, 0);  // it does not grow while its own special flies
  h.down(key::C);
  h.step(3);  // within the hold pose's 20 steps: the form still shows its fire pose
  EXPECT_DOUBLE_EQ(form().specialPower, 0);
  h.up(key::C);
  h.step();
  EXPECT_EQ(count(formRow().specials.right), 1);
  EXPECT_EQ(form().special, 1);
  EXPECT_DOUBLE_EQ(form().maxPower, 80);
  h.step();
  EXPECT_EQ(count(formRow().specials.right), 1);
}

struct PushCase {
  int key;
  bool right;
};

// A press moves both projectiles by the same signed amount, so the pair keeps its distance. With
// the opponent on the left `dir` is -1: it stands at 1100, the projectiles at 1600 and 1300, and
// the push is negative.
TEST_P(StageForm, EachClashPressPushesTheLockedPairTowardTheOpponent) {
  const FormProfile& r = formRow();
  const PushCase cases[] = {{key::C, true}, {key::C, false}, {key::V, true}, {key::V, false}};
  for (const PushCase& c : cases) {
    bool special = c.key == key::C;
    const char* mine = side(special ? r.specials : r.beams, c.right);
    const char* theirs = side(opponentRow().beams, !c.right);
    SCOPED_TRACE(mine);
    GameHarness g(stage().room);
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>(r.object);
    auto& o = *g.first<sky::core::Opponent>(opponentRow().object);
    double dir = c.right ? 1 : -1;
    p.x = 1700;
    o.x = 1700 + dir * 600;
    p.y = o.y = 1000;
    o.state = opponentRow().inert;
    o.show(opponentRow().fire);  // its beam lives on
    // `special` keeps the form's projectile alive and `clash` makes the key push instead of
    // starting a hold. Both are set by hand because the two projectiles never touch here.
    p.special = p.clash = 1;
    Instance& m = *g.world().create(g.objectIndex(mine), p.x + dir * 100, 400).get();
    Instance& t = *g.world().create(g.objectIndex(theirs), p.x + dir * 400, 400).get();  // apart: no lock moves them
    double mx = m.x, tx = t.x;
    g.down(c.key);
    g.step();
    double push = dir * (special ? r.specialPush : r.beamPush);
    EXPECT_DOUBLE_EQ(m.x, mx + push);
    EXPECT_DOUBLE_EQ(t.x, tx + push);
  }
}

// The push takes its direction from the side on which the opponent stands. At one x there is none,
// so the press must leave both projectiles exactly where they were.
TEST_P(StageForm, WithBothFightersAtOneXAPushMovesNothing) {
  quietFight(0);
  opponentFires();
  form().special = 1;
  form().clash = 1;
  Instance& mine = spawn(formRow().beams.right, form().x + 300, form().y - 400);
  Instance& theirs = spawn(opponentRow().beams.left, form().x + 500, form().y - 400);
  h.down(key::V);
  h.step();
  EXPECT_DOUBLE_EQ(mine.x, form().x + 300);
  EXPECT_DOUBLE_EQ(theirs.x, form().x + 500);
}

TEST_P(StageForm, TheClashCameraIsOneAndAHalfTimesTheGapHighPlusItsOwnHeight) {
  // The second gap is wide enough for the camera that follows the form alone, so it shows that a
  // clash overrides it. For a measured gap of 400 the view is 800 wide and 600 plus the row's
  // `clashHeight` high.
  for (double gap : {400.0, 1400.0}) {
    SCOPED_TRACE(gap);
    standApart(gap);
    form().clash = 1;
    h.step();
    double d = sky::core::gapBetween(form(), opponent());
    EXPECT_NEAR(h.world().view().height, 1.5 * d + formRow().clashHeight, 1e-6);
    EXPECT_NEAR(h.world().view().width, 2 * d, 1e-6);
  }
}

TEST_P(StageForm, WithoutAClashTheNearCameraKeepsItsAddedHeight) {
  double d = sky::core::gapBetween(form(), opponent());
  // The formula below holds for the near camera, so the starting gap of the room has to lie within
  // its range; a stage that places its fighters wider apart stops here with a clear reason.
  ASSERT_GT(d, 0);
  ASSERT_LT(d, 1000);
  h.step();
  EXPECT_DOUBLE_EQ(h.world().view().height, 1.5 * d + 150);
  EXPECT_DOUBLE_EQ(h.world().view().width, 2 * d + 200);
}

TEST_P(StageForm, FarFromTheOpponentTheCameraFollowsTheFormItself) {
  quietFight(1500);
  h.step();
  EXPECT_EQ(h.world().view().followObject, id(formRow().object));
  EXPECT_DOUBLE_EQ(h.world().view().width, 480);
  EXPECT_DOUBLE_EQ(h.world().view().height, 720);
}

TEST_P(StageForm, DeadFallsAndKeepsOrStopsItsSidewaysSpeedUntilTheClamp) {
  const bool keeps = formRow().deadKeepsSideways;
  quietFight();
  for (double speed : {30.0, -30.0, 0.0}) {
    SCOPED_TRACE(speed);
    standApart();
    form().state = index(Dead);
    form().gravity = 0;
    form().hspeed = speed;
    double x = form().x;
    h.step();
    EXPECT_TRUE(shows(form(), formRow().damage[4]));
    EXPECT_DOUBLE_EQ(form().hspeed, keeps ? speed : 0);
    EXPECT_DOUBLE_EQ(form().gravity, 5);
    EXPECT_DOUBLE_EQ(form().vspeed, 5);  // set to 0, then the step's gravity
    EXPECT_DOUBLE_EQ(form().x, keeps ? x + speed : x);
  }
  // Forms that stop sideways movement have been checked in full; what follows is about the drift
  // of a body that keeps its speed.
  if (!keeps) return;
  form().hspeed = 30;
  // From 3970 the first step carries it to 4000, the second pulls it back to 3980 and carries it
  // to 4010. Further steps repeat that, so its place stays the same although `hspeed` is still 30.
  form().x = 3970;
  h.step(2);
  // Each step clamps it to 3980 and its speed carries it 30 px on: it drifts no further.
  EXPECT_DOUBLE_EQ(form().x, 3980 + 30);
  h.step(3);
  EXPECT_DOUBLE_EQ(form().x, 3980 + 30);
  EXPECT_DOUBLE_EQ(form().hspeed, 30);
}

TEST_P(StageForm, TheExitKeyShowsTheAdvertOnceAndLeavesForMenu) {
  startFight();
  h.clearEvents();
  h.down(key::Escape);
  h.step();
  EXPECT_EQ(h.countEvents("ads_show_interstitial"), 1);
  EXPECT_EQ(h.world().roomName(), "Menu");
}

// A key pressed while the pause overlay is up and still held as the overlay
// closes is found held without a press: only the key-held handler leaves then.
TEST_P(StageForm, AnExitKeyHeldAcrossThePausesClosingTapLeavesOnlyWhereTheHoldLeaves) {
  constexpr double kOpenSpotX = 640, kOpenSpotY = 250;  // on no touch key
  startFight();
  h.tap(key::Pause);
  h.down(key::Escape);
  // These steps pass under the overlay, so the moment of the press is over before the fight runs
  // again. A single step less of care here, such as pressing after the touch, would test the press
  // handler instead.
  h.step(3);
  h.touchDown(3, kOpenSpotX, kOpenSpotY);
  h.step();
  ASSERT_EQ(count("objControl"), 0);
  ASSERT_EQ(h.world().roomName(), stage().room);
  h.clearEvents();
  h.step();
  const bool leaves = !formRow().exitsOnPress;
  EXPECT_EQ(h.world().roomName(), leaves ? "Menu" : stage().room);
  EXPECT_EQ(h.countEvents("ads_show_interstitial"), leaves ? 1 : 0);
}

// Counts the rectangles of one fighter's health bar in the last frame by exact coordinates: 378 px
// wide, from y 32 to 75. The left edges used below are 122, which ends at 500, and 796, which ends
// at 1174.
int barRects(const skyfight::DrawLog& log, double left) {
  int n = 0;
  for (const auto& r : log.inFrame("rect")) n += r.x1 == left && r.y1 == 32 && r.y2 == 75 && r.x2 == left + 378;
  return n;
}

TEST_P(StageForm, TheHudShowsBothFightersBarsOnceDrawnByTheFormOrEachFighter) {
  startFight();
  skyfight::DrawLog log;
  h.world().setCanvas(log);
  h.step();
  EXPECT_EQ(barRects(log, 122), 3);  // background, full fill and border of the health bar
  EXPECT_EQ(barRects(log, 796), 3);  // drawn once, not twice
  // With the form gone its own bar must vanish. The opponent's bar stays only in stages where the
  // opponent draws it; elsewhere the form drew both.
  h.first(formRow().object)->destroy();
  h.step();
  EXPECT_EQ(barRects(log, 122), 0);
  EXPECT_EQ(barRects(log, 796), opponentRow().drawsOwnBars ? 3 : 0);
  // `log` is local and dies with this test body, before the fixture does, so the world must not be
  // left pointing at it.
  h.world().setCanvas(h.canvas);
}

TEST_P(StageForm, Damage1PushesTheFormAwayFromTheOpponentEachStep) {
  quietFight();
  for (double gap : {600.0, -600.0}) {
    SCOPED_TRACE(gap);
    standApart(gap);
    form().state = index(Damage1);
    double x = form().x;
    h.step(2);
    // Two steps give two pushes, and the direction follows the opponent's side: one on the right
    // (gap 600) sends the form to smaller x.
    EXPECT_DOUBLE_EQ(form().x, x - (gap > 0 ? 2 : -2) * formRow().knockbackPush);
    EXPECT_EQ(form().state, index(Damage1));
  }
}

SKY_BUILT_STAGES(StageForm);

// Forms that turn toward the opponent after every state script, whatever the
// script did to their facing: rooted in a special, hurt, defeated, even in
// the entrance.
using StageFormFacing = StageFight;

TEST_P(StageFormFacing, TheStepTurnsTheFormTowardTheOpponentAfterEveryScript) {
  const Script states[] = {Entrance, Normal, Charge, Ki, Attack1, Kick3, Damage, Damage1, Dead};
  for (Script s : states)
    for (double gap : {600.0, -600.0}) {
      SCOPED_TRACE(std::to_string(s) + (gap > 0 ? " opponent right" : " opponent left"));
      // A new fight for each state and side, since states such as Dead and Damage1 leave speed and
      // timers behind that would disturb the next case.
      QuietFight q(stage(), gap);
      auto& p = q.form();
      p.state = index(s);
      p.special = s == Normal ? 1 : 0;  // rooted in a held special
      p.xscale = gap > 0 ? -1 : 1;  // turned away
      q.g.step();
      EXPECT_DOUBLE_EQ(p.xscale, gap > 0 ? 1 : -1);
    }
}

TEST_P(StageFormFacing, WithTheOpponentAtItsOwnXItFacesLeft) {
  quietFight(0);
  form().xscale = 1;
  h.step();
  EXPECT_DOUBLE_EQ(form().xscale, -1);
}

INSTANTIATE_TEST_SUITE_P(BuiltStages, StageFormFacing,
                         ::testing::ValuesIn(stagesWhere([](const StageProfile& p) {
                           return p.form.facesEveryStep;
                         })),
                         StageName());

}  // namespace
}  // namespace skystages
