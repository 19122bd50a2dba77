// What stage 11's opponent objTyrra does differently from the pattern: the
// form's specials and beams that hit it end with their trails and leave its
// own beam flying, its thrown-back state keeps its sideways speed on top of
// a 5-px push, its fall stops it, and its teleport reads the room's walls.
// Also objTyrra2, which no room holds: what it does when one is placed.
#include <string>

#include "stages/stage_fight.h"

namespace skystages {
namespace {

using Stage11Opponent = StageFight;

struct ProjectileCase {
  const char* projectile;
  const char* trail;
  double damage;
};

TEST_P(Stage11Opponent, AFormProjectileThatHitsItEndsWithItsTrailAndLeavesItsOwnBeamFlying) {
  const ProjectileCase cases[] = {{"objDakroQESpecial1", "objDakroQESpecialAura1", 18},
                                  {"objDakroQESpecial2", "objDakroQESpecialAura2", 18},
                                  {"objDakroQESpecial3", "objDakroQESpecialAura3", 25},
                                  {"objDakroQESpecial4", "objDakroQESpecialAura4", 25}};
  quietFight();
  for (const ProjectileCase& c : cases) {
    SCOPED_TRACE(c.projectile);
    sky::core::Opponent& o = opponent();
    o.vida = 100;
    o.state = opponentRow().inert;
    opponentFires();
    form().special = 1;
    for (double dx : {-300.0, -200.0}) spawn(c.trail, o.x + dx, o.y - 600);  // far from everything
    Instance& right = spawn("objTyrraSpecial1", o.x - 400, o.y + 600);
    Instance& left = spawn("objTyrraSpecial2", o.x + 400, o.y + 600);
    const int rightId = right.id(), leftId = left.id();
    spawnOn(c.projectile, o);
    h.step();
    EXPECT_DOUBLE_EQ(o.vida, 100 - c.damage);
    EXPECT_EQ(o.state, op::kDamage);
    EXPECT_EQ(count(c.projectile), 0);
    EXPECT_EQ(count(c.trail), 0);
    EXPECT_TRUE(alive(rightId));  // its own beams go by their own rule, in their next step
    EXPECT_TRUE(alive(leftId));
    h.step();
    EXPECT_FALSE(alive(rightId));
    EXPECT_FALSE(alive(leftId));
    o.setTimer(2, 0);
    o.x = 2300;
  }
}

TEST_P(Stage11Opponent, ThrownBackItKeepsItsSidewaysSpeedOnTopOfAFivePixelPush) {
  quietFight(-600);  // the form to its right: the push goes left
  sky::core::Opponent& o = opponent();
  o.state = op::kDamage;
  o.hspeed = 15;  // as it chased the form
  o.vspeed = 7;
  const double x = o.x;
  h.step();
  EXPECT_DOUBLE_EQ(o.x, x - 5 + 15);
  EXPECT_DOUBLE_EQ(o.hspeed, 15);
  EXPECT_DOUBLE_EQ(o.vspeed, 0);
  EXPECT_TRUE(shows(o, "sTyrraDamage3"));
}

TEST_P(Stage11Opponent, DefeatedItStopsBothWaysAndFalls) {
  quietFight();
  sky::core::Opponent& o = opponent();
  o.state = op::kWeek;
  o.hspeed = 15;
  const double x = o.x;
  h.step();
  EXPECT_DOUBLE_EQ(o.hspeed, 0);
  EXPECT_DOUBLE_EQ(o.x, x);
  EXPECT_DOUBLE_EQ(o.gravity, 50);
  EXPECT_TRUE(shows(o, "sTyrraDamage5"));
}

struct TeleportCase {
  double formX;
  double lands;
};

TEST_P(Stage11Opponent, ItsTeleportLandsLeftOfTheFormOnlyWhenTheRightWallIsWithinReach) {
  // The right wall begins at 3996: probed at the form's x + 100, its body
  // (32 px wide) meets it once the form stands beyond 3880.
  for (const TeleportCase& c : {TeleportCase{2000, 2050}, TeleportCase{3880, 3930}, TeleportCase{3900, 3850}}) {
    SCOPED_TRACE(c.formX);
    QuietFight q(stage(), -1800);
    q.form().x = c.formX;
    q.opponent().x = c.formX - 1800;
    q.opponent().state = op::kTeleport;
    q.g.step();
    EXPECT_DOUBLE_EQ(q.opponent().x, c.lands);
    EXPECT_DOUBLE_EQ(q.opponent().y, q.form().y);
  }
}

SKY_ONE_STAGE(Stage11Opponent, Stage11);

// --- objTyrra2 ----------------------------------------------------------------------------------

// Placed in the room from its start, it plays the entrance and nothing
// else: the start banner leaves it alone, a hit takes it out of its
// entrance for good, and the form's specials and beams hit it as they fly
// through it, for as long as they touch it.
TEST(Stage11Tyrra2, PlacedInTheRoomItOnlyPlaysItsEntranceAndTakesHitsItNeverEnds) {
  GameHarness h("StageTyrra");
  sky::World& w = h.world();
  auto& t = *static_cast<sky::core::Opponent*>(w.create(h.objectIndex("objTyrra2"), 2900, 700).get());
  auto& f = *h.first<sky::core::PlayerForm>("objDakroQE");
  EXPECT_EQ(t.state, 0);
  EXPECT_DOUBLE_EQ(t.vida, 100);
  EXPECT_DOUBLE_EQ(t.maxPower, 300);
  EXPECT_EQ(h.spriteName(t), "sTyrraEntrance");
  h.step(kBannerSteps);
  auto& tyrra = *h.first<sky::core::Opponent>("objTyrra");
  EXPECT_EQ(tyrra.state, op::kMove);
  tyrra.state = 1;  // still, away from both
  tyrra.x = 3600;
  h.step(30);
  EXPECT_EQ(f.state, 312);
  EXPECT_EQ(t.state, 0);  // the banner did not start it
  EXPECT_DOUBLE_EQ(t.frameSpeed, 1.0 / 6);
  EXPECT_GE(t.frame, 12);  // looping from frame 12
  EXPECT_DOUBLE_EQ(t.xscale, -1);  // facing the form
  EXPECT_DOUBLE_EQ(t.x, 2900);

  // A blow of the form's first punch: its first hurt pose and a stun, nothing more.
  f.state = 0;  // no script: it keeps the sprite it is given
  f.sprite = h.sprite("DakroQeCombo1Attack1");
  Instance& box = *w.create(h.objectIndex("objHitbox"), t.x, t.y).get();
  const int boxId = box.id();
  h.clearEvents();
  h.step();
  EXPECT_EQ(t.state, 8);
  EXPECT_EQ(t.timer(2), 5);
  EXPECT_EQ(h.spriteName(t), "sTyrraDamage1");
  EXPECT_DOUBLE_EQ(t.vida, 100);
  EXPECT_TRUE(w.find(boxId));  // left to run out by itself
  EXPECT_TRUE(h.sawEvent("play sPunch"));
  box.destroy();
  h.step(5);
  EXPECT_EQ(t.state, 2);  // countdown timer 2
  h.step(30);
  EXPECT_EQ(t.state, 2);  // and nothing more: it never moves
  EXPECT_DOUBLE_EQ(t.x, 2900);
  EXPECT_EQ(h.spriteName(t), "sTyrraDamage1");

  // A beam flies through it, hitting it in every step they touch, and ends
  // objTyrra's beam flying the other way.
  f.special = 1;
  tyrra.sprite = h.sprite("sTyrraSpecial3");  // that beam lives on
  Instance& theirs = *w.create(h.objectIndex("objTyrraSpecial2"), 3500, 300).get();
  const int theirsId = theirs.id();
  Instance& beam = *w.create(h.objectIndex("objDakroQESpecial3"), t.x - 40, t.y).get();
  beam.hspeed = 10;
  const int beamId = beam.id();
  h.step();
  EXPECT_DOUBLE_EQ(t.vida, 75);
  EXPECT_EQ(t.state, 7);
  EXPECT_FALSE(w.find(theirsId));
  h.step(3);
  EXPECT_DOUBLE_EQ(t.vida, 0);
  h.step(6);
  ASSERT_TRUE(w.find(beamId));  // it flies on
  EXPECT_EQ(f.special, 1);
  EXPECT_LT(t.vida, 0);
  EXPECT_EQ(h.count("objEnd11"), 0);  // its health ends nothing
  EXPECT_EQ(t.state, 7);
}

}  // namespace
}  // namespace skystages
