// The hits objImrelLyr takes: the opponent's beams from either side, its
// energy blast and its blows.
#include "stage02_support.h"

namespace stage02test {
namespace {

namespace key = sky::key;
using ImrelLyrHits = StageTwo;

// One direction of a beam hit, with the objects that must vanish and those that must survive it.
struct BeamHit {
  const char* beam;
  // A signed offset from the form's x: 600 puts the opponent to the right, -600 to the left.
  double gap;           // where the opponent stands
  const char* gone[3];  // the form's projectiles flying toward the beam, and its beam's trail
  const char* stays[3];
};

// The two rows mirror each other: what a hit from one side removes, a hit from the other side
// leaves. Tests below pick a row by index, 0 for the right and 1 for the left, so the order
// matters.
const BeamHit kBeamHits[] = {
    {"objVeskRhenQoru2", 600, {"objBang", "objImrelGun1", "objImrelAura1"},
     {"objBang2", "objImrelGun2", "objImrelAura2"}},
    {"objVeskRhenQoru", -600, {"objBang2", "objImrelGun2", "objImrelAura2"},
     {"objBang", "objImrelGun1", "objImrelAura1"}},
};

// Puts the beam on the form with every projectile of the form in the room,
// well away from everything.
void strike(StageTwo& t, GameHarness& g, const BeamHit& c) {
  (void)t;
  auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
  auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
  o.state = op::kIdle;
  o.x = p.x + c.gap;
  o.y = p.y;
  // An opponent beam ends as soon as its owner shows another sprite, so the fire sprite must be up
  // before the beam is made.
  o.show("veskSpecial5");
  // The form's projectiles end once special is 0, so it has to be 1 for them to live until the
  // hit. Setting both flags also gives the checks for 0 after the hit a meaning.
  p.special = 1;
  p.clash = 1;
  // 500 px above the form they touch neither the form nor the beam, so one that disappears was
  // removed by the hit itself and not by a collision of its own.
  for (const char* n : {"objBang", "objBang2", "objImrelGun1", "objImrelGun2", "objImrelAura1", "objImrelAura2"})
    g.world().create(g.objectIndex(n), p.x, p.y - 500);
  // The beam is created right on the form and no step is run here, so the blow lands in the
  // caller's next step.
  g.world().create(g.objectIndex(c.beam), p.x, p.y);
}

// A fresh game for each row starts the form at 100 health, so one blow of 20 must leave exactly
// 80.
TEST_F(ImrelLyrHits, ABeamCosts20AndThrowsTheFormIntoDamage1WithItsOncomingProjectilesGone) {
  for (const BeamHit& c : kBeamHits) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    strike(*this, g, c);
    // Drops what was logged earlier, so the explosion sound checked below can only come from the
    // step of the blow.
    g.clearEvents();
    g.step();
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    EXPECT_DOUBLE_EQ(p.vida, 80) << c.beam;
    EXPECT_EQ(p.state, st::kDamage1) << c.beam;
    EXPECT_EQ(g.spriteName(p), "imrelLyrDamage4") << c.beam;
    EXPECT_EQ(p.thrown, 1) << c.beam;
    EXPECT_EQ(p.special, 0) << c.beam;
    EXPECT_EQ(p.clash, 0) << c.beam;
    EXPECT_EQ(p.death, 0) << c.beam;
    // Timer 2 ends the throw after 10 steps and timer 6 ends Damage1 after 20; the next test
    // follows both to their end.
    EXPECT_EQ(p.timer(2), 10) << c.beam;
    EXPECT_EQ(p.timer(6), 20) << c.beam;
    // Timer 0 starts the advert after a lethal hit; -1 means it is not running.
    EXPECT_EQ(p.timer(0), -1) << c.beam;
    for (const char* n : c.gone) EXPECT_EQ(g.count(n), 0) << c.beam << " " << n;
    // At least one and not exactly one, because a surviving beam can lay a further trail segment
    // of its own in this step.
    for (const char* n : c.stays) EXPECT_GE(g.count(n), 1) << c.beam << " " << n;
    EXPECT_EQ(g.count(c.beam), 0) << c.beam;  // the beam's own handler ends it
    EXPECT_TRUE(g.sawEvent("play soundQoruExplotion")) << c.beam;
    EXPECT_EQ(g.count("objEnd2"), 0) << c.beam;
  }
}

// Both timers are probed one step before and right at their end. After the blow, 9 steps leave
// thrown at 1 and the 10th clears it; 9 more make 19 with Damage1 still on, and the 20th returns
// the form to Normal.
TEST_F(ImrelLyrHits, AfterABeamHitTheFormRecoversInto48After20Steps) {
  GameHarness& g = h;
  g.step(kBannerSteps);
  strike(*this, g, kBeamHits[0]);
  g.step();
  g.step(9);
  EXPECT_EQ(player().thrown, 1);
  g.step();
  EXPECT_EQ(player().thrown, 0);
  g.step(9);
  EXPECT_EQ(player().state, st::kDamage1);
  g.step();
  EXPECT_EQ(player().state, st::kNormal);
}

// 15 health minus 20 is below zero, so the blow kills. From this side the hit only sets death and
// timer 0; the Dead state and the banner follow one step later.
TEST_F(ImrelLyrHits, ALethalBeamFromTheRightArmsTheAdvertTimerAndLeadsToTheAdvertLoader) {
  startFight();
  player().vida = 15;
  strike(*this, h, kBeamHits[0]);
  h.step();
  EXPECT_EQ(player().state, st::kDamage1);  // for the rest of the step of the blow
  EXPECT_EQ(player().death, 1);
  EXPECT_EQ(player().timer(0), 5 * kRoomSpeed);
  EXPECT_EQ(h.count("objEnd2"), 0);
  h.step();
  EXPECT_EQ(player().state, st::kDead);
  sky::Instance* end = h.first("objEnd2");
  ASSERT_NE(end, nullptr);
  EXPECT_DOUBLE_EQ(end->x, 640);
  EXPECT_DOUBLE_EQ(end->y, 310);
  EXPECT_EQ(sprite(*end), "sLose");
  // The skip comes after the checks of the death itself, so those run even without the loader.
  if (!registered("obj_inter")) GTEST_SKIP() << "the advert loader obj_inter is not registered yet";
  // The timer held 5 * kRoomSpeed after the blow and the step that brought the banner took one.
  // This leaves it at 1, so the menu must not be asked for yet and the very next step must do it.
  h.step(5 * kRoomSpeed - 2);
  EXPECT_FALSE(asked("Menu3"));
  h.clearEvents();
  h.step();
  EXPECT_TRUE(asked("Menu3"));
  EXPECT_TRUE(h.sawEvent("ads_load_interstitial"));  // the advert loader was made
}

// The same lethal blow from the other side takes another path: the banner comes in the step of the
// blow, while death stays 0 and timer 0 stays unarmed.
TEST_F(ImrelLyrHits, ALethalBeamFromTheLeftShowsTheBannerAtOnceAndStillEndsInDamage1) {
  startFight();
  player().vida = 15;
  strike(*this, h, kBeamHits[1]);
  h.step();
  sky::Instance* end = h.first("objEnd2");
  ASSERT_NE(end, nullptr);
  EXPECT_DOUBLE_EQ(end->y, 310);
  EXPECT_EQ(player().state, st::kDamage1);  // Dead set by the lethal branch, then replaced
  EXPECT_EQ(player().death, 0);
  EXPECT_EQ(player().timer(0), -1);
  h.step();
  EXPECT_EQ(player().state, st::kDead);
  // The form reaches Dead a step after the banner was made, and entering it must not make a second
  // one.
  EXPECT_EQ(h.count("objEnd2"), 1);
}

struct BlastCase {
  bool guard;
  double health;
  const char* sprite;
};

// From 100 health the blast leaves 99, or 99.7 behind a guard. The push is 1.5 px in both cases,
// and negative because the opponent stands on the right.
TEST_F(ImrelLyrHits, AVeskBulletCosts1Or03WhenGuardingAndPushesTheForm15PxAway) {
  const BlastCase cases[] = {{false, 99, "imrelLyrDamage4"}, {true, 99.7, "imrelLyrGuard"}};
  for (const BlastCase& c : cases) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    o.state = op::kIdle;
    o.x = p.x + 600;
    o.y = p.y;
    if (c.guard) g.down(key::J);
    // Lets the guard take effect before the blast arrives. The x is read only afterwards, so
    // movement in this step is not counted as push.
    g.step();
    double x = p.x;
    g.world().create(g.objectIndex("objVeskBullet"), p.x, p.y);
    g.clearEvents();
    g.step();
    EXPECT_NEAR(p.vida, c.health, 1e-9) << c.sprite;
    EXPECT_EQ(g.spriteName(p), c.sprite);
    EXPECT_NEAR(p.x - x, -1.5, 1e-9) << c.sprite;
    EXPECT_EQ(p.state, st::kNormal) << c.sprite;
    EXPECT_EQ(g.count("objVeskBullet"), 0) << c.sprite;
    EXPECT_TRUE(g.sawEvent("play soundKiExplotion")) << c.sprite;
  }
}

// 0.5 health minus 1 gives -0.5, but the blast only subtracts. The form stays in Normal for that
// step, and the next one finds the health used up, sets Dead and shows the banner.
TEST_F(ImrelLyrHits, ALethalVeskBulletLeavesTheDeathToTheStepHandlerAndArmsNoAdvertTimer) {
  standOff(600);
  player().vida = 0.5;
  spawn("objVeskBullet", player().x, player().y);
  h.step();
  EXPECT_LE(player().vida, 0);
  EXPECT_EQ(player().state, st::kNormal);
  EXPECT_EQ(h.count("objEnd2"), 0);
  h.step();
  EXPECT_EQ(player().state, st::kDead);
  EXPECT_EQ(h.count("objEnd2"), 1);
  EXPECT_EQ(player().timer(0), -1);
  EXPECT_EQ(player().death, 0);
}

struct BlowCase {
  const char* opponentShows;
  int opponentState;
  bool guard;
  int state;  // the form's state after the blow
  // Expected values after one blow, both starting from 100.
  double health, energy;
};

// Each blow costs 0.5 health, even through a guard. Combo4 sends an open form into Damage1, while
// Combo1 and Combo3 give the lighter Damage. A guarding form or a stunned opponent leaves it in
// Normal, where energy reads 100.1.
TEST_F(ImrelLyrHits, AnOpponentBlowActsByItsSpriteItsStunAndTheGuard) {
  const BlowCase cases[] = {
      {"sVeskRhenCombo4", op::kIdle, false, st::kDamage1, 99.5, 100},
      {"sVeskRhenCombo1", op::kIdle, false, st::kDamage, 99.5, 100},
      {"sVeskRhenCombo3", op::kIdle, false, st::kDamage, 99.5, 100},
      {"sVeskRhenCombo4", op::kIdle, true, st::kNormal, 99.5, 100.1},
      {"sVeskRhenCombo4", op::kDamage1, false, st::kNormal, 99.5, 100.1},
  };
  for (const BlowCase& c : cases) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    o.state = c.opponentState;
    o.x = p.x + 600;
    o.y = p.y;
    o.show(c.opponentShows);
    if (c.guard) g.down(key::J);
    g.step();
    // The hitbox is put on the form by hand, so the opponent can stand 600 px away and only its
    // sprite and state decide the outcome.
    g.world().create(g.objectIndex("objHitbox2"), p.x, p.y);
    g.step();
    std::string label = std::string(c.opponentShows) + (c.guard ? " guarded" : "") +
                        (c.opponentState == op::kDamage1 ? " stunned" : "");
    EXPECT_NEAR(p.vida, c.health, 1e-9) << label;
    EXPECT_NEAR(p.maxPower, c.energy, 1e-9) << label;
    EXPECT_EQ(p.state, c.state) << label;
    EXPECT_EQ(g.count("objHitbox2"), 0) << label;
    if (c.state != st::kNormal) {
      // Both hurt states run on timer 6, here for 8 steps against the 20 of a beam hit.
      EXPECT_EQ(p.timer(6), 8) << label;
    }
  }
}

// 0.3 health minus 0.5 is below zero. Unlike a blast, a blow sets Dead and makes the banner in its
// own step, with no advert timer.
TEST_F(ImrelLyrHits, ALethalBlowShowsTheBannerAndPutsTheFormIntoDeadAtOnce) {
  standOff(600);
  player().vida = 0.3;
  opponent().show("sVeskRhenCombo2");
  spawn("objHitbox2", player().x, player().y);
  h.step();
  EXPECT_EQ(player().state, st::kDead);
  sky::Instance* end = h.first("objEnd2");
  ASSERT_NE(end, nullptr);
  EXPECT_DOUBLE_EQ(end->x, 640);
  EXPECT_DOUBLE_EQ(end->y, 310);
  EXPECT_EQ(player().timer(0), -1);
}

struct CopyCase {
  const char* opponentShows;
  const char* formShows;
};

// In Damage the form picks its sprite from the one the opponent shows. The last row is no combo
// blow, so the idle sprite from the step before stays.
TEST_F(ImrelLyrHits, TheLightHitCopiesTheOpponentsFirstThreeBlows) {
  const CopyCase cases[] = {{"sVeskRhenCombo1", "imrelLyrDamage1"},
                            {"sVeskRhenCombo2", "imrelLyrDamage2"},
                            {"sVeskRhenCombo3", "imrelLyrDamage3"},
                            {"sveskMove", "imrelLyrIDLE"}};
  for (const CopyCase& c : cases) {
    GameHarness g("StageVesk2");
    g.step(kBannerSteps);
    auto& p = *g.first<sky::core::PlayerForm>("objImrelLyr");
    auto& o = *g.first<sky::core::Opponent>("objVeskRhen");
    o.state = op::kIdle;
    o.x = p.x + 600;
    o.show(c.opponentShows);
    g.step();  // Normal shows its idle sprite
    p.state = st::kDamage;
    double x = p.x;
    g.step();
    EXPECT_EQ(g.spriteName(p), c.formShows) << c.opponentShows;
    // The drift of 0.9 px a step away from the opponent does not depend on the sprite, so the last
    // row has it too.
    EXPECT_NEAR(p.x - x, -0.9, 1e-9) << c.opponentShows;
  }
}

TEST_F(ImrelLyrHits, Damage1ShowsDamage4AndDeadShowsDamage5) {
  standOff(600);
  player().state = st::kDamage1;
  h.step();
  EXPECT_EQ(sprite(player()), "imrelLyrDamage4");
  player().state = st::kDead;
  h.step();
  EXPECT_EQ(sprite(player()), "imrelLyrDamage5");
}

}  // namespace
}  // namespace stage02test
