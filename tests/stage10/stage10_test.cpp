// What stage 10 does differently from the pattern: objQuellar2's fourth
// blow, its volley that gives way to the teleport beyond 1200 px, and its
// throw-back that probes 15 px behind it thrown left and 5 px thrown right.
#include <algorithm>

#include "core/fight_rules.h"
#include "stages/stage_fight.h"

namespace skystages {
namespace {

using Stage10 = StageFight;

constexpr int kAttack3 = 5, kAttack4 = 6;

// The fourth blow: after the third with the form within reach, it shows
// sQuellarCombo4 from its first frame, drops one hitbox and returns to Move
// at its last frame, the form still within reach. The form hovers just above
// it: near enough for the next blow, clear of the hitboxes.
TEST_P(Stage10, TheThirdBlowGoesOnToAFourthThatShowsCombo4DropsOneHitboxAndReturnsToMove) {
  quietFight();
  sky::core::Opponent& o = opponent();
  form().x = o.x = 1500;
  o.y = 1000;
  form().y = o.y - 95;
  ASSERT_LE(sky::core::gapBetween(form(), o), 7);
  o.state = kAttack3;
  h.step();
  ASSERT_TRUE(shows(o, "sQuellarCombo3"));
  for (int i = 0; i < 40 && o.state == kAttack3; ++i) h.step();
  ASSERT_EQ(o.state, kAttack4);
  removeAll("objHitbox2");
  double ox = o.x;
  h.step();
  EXPECT_TRUE(shows(o, "sQuellarCombo4"));
  EXPECT_LT(o.frame, 1);  // from its first frame
  EXPECT_DOUBLE_EQ(o.frameSpeed, 1.0 / 3);
  EXPECT_DOUBLE_EQ(o.hspeed, 0);
  EXPECT_DOUBLE_EQ(o.vspeed, 0);
  EXPECT_EQ(count("objHitbox2"), 1);
  int steps = 1;
  for (; steps < 40 && o.state == kAttack4; ++steps) {
    EXPECT_EQ(count("objHitbox2"), 1) << "one hitbox a blow, on entry only";
    h.step();
  }
  EXPECT_EQ(o.state, op::kMove);
  EXPECT_LE(sky::core::gapBetween(form(), o), 7);  // within reach, yet no fifth blow
  EXPECT_NEAR(steps, 3 * (o.frameCount() - 1), 3);
  EXPECT_DOUBLE_EQ(o.x, ox);
}

TEST_P(Stage10, TheFourthBlowLandsOnTheFormAsItsHeavyHit) {
  quietFight(0);
  opponent().state = kAttack4;
  opponent().y = form().y;
  h.step();  // it shows sQuellarCombo4 and drops its hitbox on the form
  h.step();
  EXPECT_EQ(form().state, index(Damage1));
  EXPECT_NEAR(form().vida, 99.5, 1e-9);
  EXPECT_EQ(count("objHitbox2"), 0);
}

TEST_P(Stage10, TheFourthBlowsHitboxStands3PxBehindItsFacing) {
  quietFight();
  for (double facing : {1.0, -1.0}) {
    SCOPED_TRACE(facing);
    standApart(-400);
    form().y -= 500;
    sky::core::Opponent& o = opponent();
    o.state = kAttack4;
    show(o, "QuellarKi1");
    o.xscale = facing;
    h.step();
    Instance* box = h.first("objHitbox2");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(count("objHitbox2"), 1);
    EXPECT_DOUBLE_EQ(box->x, o.x - 3 * facing);
    EXPECT_DOUBLE_EQ(box->y, o.y);
    removeAll("objHitbox2");
  }
}

struct RangeCase {
  double gap;
  int state;  // after one step of Move
  bool chases;
};

TEST_P(Stage10, MoveVolleysUpTo1200AndTeleportsBeyond) {
  const RangeCase cases[] = {{700, op::kMove, true},      {800, op::kMove, false},  {801, op::kKi, false},
                             {1000, op::kKi, false},      {1200, op::kKi, false},   {1201, op::kTeleport, false},
                             {1300, op::kTeleport, false}, {1600, op::kTeleport, false},
                             {1700, op::kTeleport, false}};
  quietFight();
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.gap);
    sky::core::Opponent& o = opponent();
    placeAt(form(), o, c.gap);
    ASSERT_DOUBLE_EQ(sky::core::gapBetween(form(), o), c.gap);
    o.state = op::kMove;
    double x = o.x;
    h.step();
    EXPECT_EQ(o.state, c.state);
    EXPECT_DOUBLE_EQ(o.x, c.chases ? x - 15 : x);
    holdStill();
    h.step();
  }
}

struct ProbeCase {
  double x;
  bool formRight;  // thrown left, away from a form to its right
  bool blocked;
};

TEST_P(Stage10, TheThrowBackProbes15PxBehindItThrownLeftAnd5PxThrownRight) {
  // The walls end at x 4 and begin at 3996.
  const ProbeCase cases[] = {{10, true, true},     {18, true, true},     {20, true, false},
                             {200, true, false},   {3992, false, true},  {3990, false, false},
                             {3985, false, false}, {3700, false, false}};
  quietFight();
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(c.x);
    sky::core::Opponent& o = opponent();
    o.x = c.x;
    o.y = 1000;
    form().x = c.x + (c.formRight ? 600 : -600);
    o.state = op::kDamage;
    h.step();
    // Its arena clamp, after its script, holds it at the room's edge.
    EXPECT_DOUBLE_EQ(o.x, c.blocked ? c.x : std::clamp(c.x + (c.formRight ? -40 : 40), 0.0, 4000.0));
    EXPECT_TRUE(shows(o, "QuellarDamage3"));
    EXPECT_DOUBLE_EQ(o.xscale, c.formRight ? 1 : -1);
    holdStill();
  }
}

SKY_ONE_STAGE(Stage10, Stage10);

}  // namespace
}  // namespace skystages
