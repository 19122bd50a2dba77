// What stage 11's form objDakroQE does differently from the pattern: a blow
// on its guard is dodged, it faces the opponent in every state, and a lock
// never leaves its clash flag set once a beam hit has ended the clash. The
// 90-px knock-aside of an opponent beam is checked with stage 16's
// (StageFormKnockedAside).
#include <string>

#include "stages/stage_fight.h"

namespace skystages {
namespace {

constexpr int kDodge = 326;
constexpr int kRecoverSteps = 8;  // countdown timer 6 after any blow, dodged or not

class Stage11Form : public StageFight {
 protected:
  // The fight started with the opponent still, 600 px to the right, showing `blow`.
  void facing(const char* blow) {
    quietFight(600);
    form().vida = 100;
    opponent().y = form().y;
    show(opponent(), blow);
  }
  // The opponent's blow lands on the form in the next step.
  void blowLands() { spawnOn("objHitbox2", form()); }
  const char* combo(int n) const { return opponentRow().combo[n]; }
};

// --- the dodge ------------------------------------------------------------------------------------

TEST_P(Stage11Form, TheFirstThreeBlowsOnItsGuardAreDodgedAndMirrored) {
  const char* dodges[] = {"DakroQeDodge1", "DakroQeDodge2", "DakroQeDodge3"};
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(combo(n));
    facing(combo(n));
    h.down(key::J);
    h.step();
    ASSERT_TRUE(shows(form(), "DakroQeGuard"));
    const double x = form().x;
    blowLands();
    h.clearEvents();
    h.step();
    EXPECT_DOUBLE_EQ(form().vida, 100);
    EXPECT_DOUBLE_EQ(form().maxPower, 100);  // no energy either
    EXPECT_EQ(form().state, kDodge);
    EXPECT_EQ(form().timer(6), kRecoverSteps);
    EXPECT_DOUBLE_EQ(form().frameSpeed, 1.0 / 3);
    EXPECT_TRUE(h.sawEvent("play soundDodge"));
    EXPECT_FALSE(h.sawEvent("play sPunch"));
    EXPECT_EQ(count("objHitbox2"), 0);
    EXPECT_TRUE(shows(form(), "DakroQeGuard"));  // until the Dodge state's first step
    h.step();
    EXPECT_TRUE(shows(form(), dodges[n]));
    h.step(kRecoverSteps - 2);
    EXPECT_EQ(form().state, kDodge);
    EXPECT_DOUBLE_EQ(form().x, x);  // it stands still, J held or not
    h.step();
    EXPECT_EQ(form().state, index(Normal));
    h.up(key::J);
    h.step();
  }
}

TEST_P(Stage11Form, TheFourthBlowOnItsGuardCostsNothingButThrowsItBack) {
  facing(combo(3));
  h.down(key::J);
  h.step();
  const double x = form().x;
  blowLands();
  h.clearEvents();
  h.step();
  EXPECT_DOUBLE_EQ(form().vida, 100);
  EXPECT_EQ(form().state, index(Damage1));
  EXPECT_EQ(form().timer(6), kRecoverSteps);
  EXPECT_TRUE(h.sawEvent("play soundDodge"));
  for (int s = 1; s < kRecoverSteps; ++s) {
    h.step();
    EXPECT_TRUE(shows(form(), "DakroQeDamage4")) << s;
    EXPECT_DOUBLE_EQ(form().x, x - 3 * s) << s;  // 3 px a step away from the opponent
  }
  h.step();
  EXPECT_EQ(form().state, index(Normal));
  for (const char* d : {"DakroQeDodge1", "DakroQeDodge2", "DakroQeDodge3"}) EXPECT_FALSE(shows(form(), d));
}

struct SecondBlow {
  int combo;
  Script state;
};

TEST_P(Stage11Form, ABlowThatLandsWhileADodgeSpriteShowsIsAnOrdinaryHit) {
  for (const SecondBlow& c : {SecondBlow{1, Damage}, SecondBlow{3, Damage1}}) {
    SCOPED_TRACE(combo(c.combo));
    facing(combo(0));
    h.down(key::J);
    h.step();
    blowLands();
    h.step(2);  // dodged, then the dodge sprite shows
    ASSERT_TRUE(shows(form(), "DakroQeDodge1"));
    show(opponent(), combo(c.combo));
    blowLands();
    h.clearEvents();
    h.step();
    EXPECT_NEAR(form().vida, 99.5, 1e-9);
    EXPECT_EQ(form().state, index(c.state));
    EXPECT_EQ(form().timer(6), kRecoverSteps);
    EXPECT_EQ(h.countEvents("play sPunch"), 1);
    EXPECT_FALSE(h.sawEvent("play soundDodge"));
    h.up(key::J);
    h.step(kRecoverSteps + 1);
  }
}

// The test is on the sprite shown: a Dodge step that finds the opponent
// showing no blow leaves the guard sprite, and the next blow is dodged too.
TEST_P(Stage11Form, ABlowInTheStepAfterADodgeIsDodgedAgainWhileTheGuardStillShows) {
  facing(opponentRow().move);
  h.down(key::J);
  h.step();
  blowLands();
  h.step();
  ASSERT_EQ(form().state, kDodge);
  h.step(3);
  ASSERT_EQ(form().timer(6), kRecoverSteps - 3);
  blowLands();
  h.clearEvents();
  h.step();
  EXPECT_TRUE(shows(form(), "DakroQeGuard"));
  EXPECT_DOUBLE_EQ(form().vida, 100);
  EXPECT_EQ(form().state, kDodge);
  EXPECT_EQ(form().timer(6), kRecoverSteps);  // armed again
  EXPECT_TRUE(h.sawEvent("play soundDodge"));
}

TEST_P(Stage11Form, AnUnguardedBlowCostsHalfAPointWhateverTheOpponentsState) {
  for (int state : {opponentRow().inert, op::kDamage1}) {
    for (const SecondBlow& c : {SecondBlow{0, Damage}, SecondBlow{3, Damage1}}) {
      SCOPED_TRACE(std::to_string(state) + " " + combo(c.combo));
      facing(combo(c.combo));
      opponent().state = state;
      h.step();
      blowLands();
      h.clearEvents();
      h.step();
      EXPECT_NEAR(form().vida, 99.5, 1e-9);
      EXPECT_DOUBLE_EQ(form().maxPower, 100);
      EXPECT_EQ(form().state, index(c.state));
      EXPECT_EQ(form().timer(6), kRecoverSteps);
      EXPECT_EQ(h.countEvents("play sPunch"), 1);
      EXPECT_EQ(count("objHitbox2"), 0);
      h.step(kRecoverSteps);
    }
  }
}

// --- the clash flag ------------------------------------------------------------------------------------

// An opponent beam strikes the form in the step in which a projectile of the
// form that survives the hit still touches the other opponent beam it is
// locked with. The hit ends the clash first; the lock that follows must not
// set the flag again, or the form could never move, guard, charge or punch.
TEST_P(Stage11Form, AfterAHitEndsTheClashTheFormMovesGuardsChargesAndPunchesAgain) {
  quietFight(600);
  opponentFires();
  form().special = 1;
  form().clash = 1;
  spawn("objDakroQESpecial4", kSkyX, kSkyY);  // flying left, locked with the beam flying right
  spawn("objTyrraSpecial1", kSkyX, kSkyY);
  h.step();
  ASSERT_EQ(form().clash, 1);
  spawnOn("objTyrraSpecial2", form());  // strikes from the right: ends only what flies right
  h.step();
  EXPECT_EQ(form().special, 0);
  EXPECT_EQ(form().clash, 0);
  h.step(20);  // back in Normal; the locked projectile has ended itself
  ASSERT_EQ(form().state, index(Normal));
  EXPECT_EQ(count("objDakroQESpecial4"), 0);
  EXPECT_EQ(form().clash, 0);

  const double x = form().x;
  h.down(key::A);
  h.step();
  h.up(key::A);
  EXPECT_DOUBLE_EQ(form().x, x - 30);
  h.down(key::J);
  h.step();
  EXPECT_TRUE(shows(form(), "DakroQeGuard"));
  h.up(key::J);
  h.step();
  h.down(key::H);
  h.step();
  EXPECT_EQ(form().state, index(Charge));
  h.up(key::H);
  h.step();
  h.down(key::F);
  h.step();
  EXPECT_EQ(form().state, index(Attack1));
}

// --- facing ---------------------------------------------------------------------------------------------

TEST_P(Stage11Form, ItTurnsToTheOpponentAfterEveryStateScript) {
  for (Script s : {Entrance, Charge, Ki, Attack1, Damage, Damage1, Dead}) {
    SCOPED_TRACE(s);
    QuietFight q(stage(), 600);
    q.form().state = index(s);
    q.form().xscale = 1;
    q.opponent().x = q.form().x - 600;
    q.g.step();
    EXPECT_DOUBLE_EQ(q.form().xscale, -1);
    q.opponent().x = q.form().x + 600;
    q.g.step();
    EXPECT_DOUBLE_EQ(q.form().xscale, 1);
  }
  QuietFight q(stage(), -600);
  q.form().state = kDodge;
  q.g.step();
  EXPECT_DOUBLE_EQ(q.form().xscale, -1);
}

SKY_ONE_STAGE(Stage11Form, Stage11);

}  // namespace
}  // namespace skystages
