// Stage 4's player form objDakroLyr: its state indices, the numbers that
// differ from the first form, its beam hits that also end its oncoming
// special, the lethal energy blast that arms the advert timer and the exit
// key that leaves once per press.
#include "engine/color.h"
#include "support/player_record.h"
#include "stage04_fight.h"

namespace sky::stage04_test {
namespace {

using DakroLyr = Stage04;

TEST_F(DakroLyr, IsCreatedWithTheFirstFormsRecordInEntrance105) {
  sky::testing::expectFreshRecord(form(), 105);
}

// The change is pinned from both sides: after 98 steps the form is still in 105 and the opponent
// in 0, and one more step moves both and removes the banner. startFight() steps until objStart4 is
// gone, so the tests that call it rely on the fighters changing state together with the banner's
// end.
TEST_F(DakroLyr, TheStartBannerSetsNormal106AndMove2InStep99) {
  h.step(98);
  EXPECT_EQ(form().state, 105);
  EXPECT_EQ(brakka().state, 0);
  h.step();
  EXPECT_EQ(form().state, 106);
  EXPECT_EQ(brakka().state, 2);
  EXPECT_EQ(h.count("objStart4"), 0);
}

struct KeyCase {
  int key;
  int attack;  // the kick cycle's place before the press
  int state;
};

// G appears three times because its result depends on `attack`: 1, 2 and 3 lead to 113, 114 and
// 115. The value is written before each press, so no case relies on the cycle having advanced in
// the one before.
TEST_F(DakroLyr, NormalEntersItsStatesByKey) {
  const KeyCase cases[] = {{key::H, 1, 107}, {key::X, 1, 108}, {key::F, 1, 109},
                           {key::G, 1, 113}, {key::G, 2, 114}, {key::G, 3, 115}};
  startFight();
  brakka().state = kInert;
  for (const KeyCase& c : cases) {
    // `attack` is a single digit, so key * 10 + attack gives each case its own trace number even
    // where the key repeats.
    SCOPED_TRACE(c.key * 10 + c.attack);
    standApart();
    form().state = 106;
    form().attack = c.attack;
    form().waitAttack = 0;
    h.down(c.key);
    h.step();
    EXPECT_EQ(form().state, c.state);
    // The last three cases press the same key, so it goes up and a step passes before it goes down
    // again.
    h.up(c.key);
    h.step();
  }
}

struct PoseCase {
  int state;
  const char* sprite;
};

TEST_F(DakroLyr, EachStateShowsItsOwnSprite) {
  const PoseCase cases[] = {{107, "sDakroLyrCharge"},        {108, "sDakroLyrKi1"},
                            {109, "sDakroLyrCombo1Attack1"}, {112, "sDakroLyrCombo1Attack4"},
                            {113, "sDakroLyrCombo2Attack1"}, {115, "sDakroLyrCombo2Attack3"},
                            {117, "sDakroLyrDamage4"},       {118, "sDakroLyrDamage5"}};
  startFight();
  brakka().state = kInert;
  for (const PoseCase& c : cases) {
    SCOPED_TRACE(c.state);
    standApart();
    form().state = c.state;
    // Starting from the idle sprite means that a match after the step comes from the state under
    // test and not from the case before.
    form().sprite = h.sprite("sDakroLyrIDLE");
    // 107 and 108 are the states H and X enter, so they are stepped with their key held; the other
    // states here are stepped without a key.
    if (c.state == 107) h.down(key::H);
    if (c.state == 108) h.down(key::X);
    h.step();
    EXPECT_TRUE(shows(form(), c.sprite)) << h.spriteName(form());
    h.up(key::H);
    h.up(key::X);
    form().vida = 100;
    h.step();
  }
}

// X stays down for both shots and the opponent's side picks the bullet: 600 px to the right of the
// form gives Bullet1, 600 px to the left gives Bullet2.
TEST_F(DakroLyr, KiFiresBullet1RightFromXMinus10AndBullet2LeftFromX) {
  startFight();
  brakka().state = kInert;
  standApart();
  double fx = form().x, fy = form().y;
  form().state = 108;
  h.down(key::X);
  h.step();
  Instance* right = h.first("objDakroLyrBullet1");
  ASSERT_NE(right, nullptr);
  EXPECT_DOUBLE_EQ(right->hspeed, 45);
  EXPECT_DOUBLE_EQ(right->y, fy - 5);
  // A bullet already moves in the step that creates it, so the start offset and one step of speed
  // add up: a form at 1700 has its bullet at 1700 - 10 + 45 = 1735 when the step is over.
  EXPECT_DOUBLE_EQ(right->x, fx - 10 + 45);
  EXPECT_DOUBLE_EQ(form().maxPower, 95);

  brakka().x = form().x - 600;
  fx = form().x;
  // Written by hand so that the second shot does not depend on when the form itself allows one
  // again.
  form().canShoot = 1;
  h.step();
  Instance* left = h.first("objDakroLyrBullet2");
  ASSERT_NE(left, nullptr);
  EXPECT_DOUBLE_EQ(left->hspeed, -45);
  EXPECT_DOUBLE_EQ(left->xscale, 1);  // not mirrored
  EXPECT_DOUBLE_EQ(left->x, fx - 45);
}

// Offset, speed and mirroring change sign with the opponent's side, while pose and cost depend on
// the key alone.
struct FireCase {
  int key;
  double gap;  // the opponent's x from the form's
  const char* pose;
  const char* projectile;
  double dx, speed, xscale, cost;
};

// A shot takes two steps: the press sets `special` to 1, and the release creates the projectile
// and takes its cost from `maxPower`. Keeping them in separate steps lets the test write the
// charge in between.
TEST_F(DakroLyr, ReleasesFireTheirProjectileFromTheirFirePose) {
  const FireCase cases[] = {{key::C, 600, "sDakroLyrSpecial3", "objDakroLyrSpecial1", -10, 35, 1, 20},
                            {key::C, -600, "sDakroLyrSpecial3", "objDakroLyrSpecial2", 10, -35, -1, 20},
                            {key::V, 600, "sDakroLyrSpecial9", "objDakroLyrQoru1", -10, 35, 1, 30},
                            {key::V, -600, "sDakroLyrSpecial9", "objDakroLyrQoru2", 10, -35, -1, 30}};
  startFight();
  brakka().state = kInert;
  for (const FireCase& c : cases) {
    SCOPED_TRACE(c.projectile);
    standApart(c.gap);
    form().state = 106;
    form().maxPower = 100;
    h.down(c.key);
    h.step();
    ASSERT_EQ(form().special, 1);
    // The charge is written instead of being built up by a long hold, so the release can fire at
    // once.
    form().specialPower = 100;
    double fx = form().x;
    h.up(c.key);
    h.step();
    EXPECT_TRUE(shows(form(), c.pose));
    EXPECT_EQ(form().special, 1);  // a fired projectile keeps the form rooted
    Instance* p = h.first(c.projectile);
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->hspeed, c.speed);
    EXPECT_DOUBLE_EQ(p->xscale, c.xscale);
    // As with the bullets, one step of speed is already included. With fx at 1700, the rightward
    // shot is at 1700 - 10 + 35 = 1725 and the leftward one at 1700 + 10 - 35 = 1675.
    EXPECT_DOUBLE_EQ(p->x, fx + c.dx + c.speed);
    EXPECT_DOUBLE_EQ(form().maxPower, 100 - c.cost);
    // The form is still rooted after the shot, so the projectile is removed and `special` cleared
    // by hand; otherwise the next case would not start from a free form.
    h.world().destroyAll(p->object());
    form().special = 0;
    h.step();
  }
}

// Each hold is sampled twice, after its first step and again 20 steps later for C or 30 for V,
// with the key down throughout, so the change of pose comes from the length of the hold.
TEST_F(DakroLyr, AHoldShowsItsFirstThenItsSecondPose) {
  startFight();
  brakka().state = kInert;
  standApart();
  h.down(key::C);
  h.step();
  EXPECT_TRUE(shows(form(), "sDakroLyrSpecial1"));
  h.step(20);
  EXPECT_TRUE(shows(form(), "sDakroLyrSpecial2"));
  h.up(key::C);
  h.step();
  h.down(key::V);
  h.step();
  EXPECT_TRUE(shows(form(), "sDakroLyrSpecial7"));
  h.step(30);
  EXPECT_TRUE(shows(form(), "sDakroLyrSpecial8"));
}

struct PushCase {
  int key;
  double gap;
  const char* mine;
  const char* theirs;
  double push;  // both locked projectiles, px
};

// The sign of the push follows the flight of the player's own projectile, so a press drives the
// pair toward the opponent: +12 with it on the right, -12 with it on the left.
TEST_F(DakroLyr, EitherKeyPushesTheLockedPair12Px) {
  const PushCase cases[] = {{key::C, 600, "objDakroLyrSpecial1", "objBrakkaSpecial2", 12},
                            {key::C, -600, "objDakroLyrSpecial2", "objBrakkaSpecial1", -12},
                            {key::V, 600, "objDakroLyrQoru1", "objBrakkaSpecial2", 12},
                            {key::V, -600, "objDakroLyrQoru2", "objBrakkaSpecial1", -12}};
  startFight();
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.mine);
    brakka().state = kInert;
    standApart(c.gap);
    form().state = 106;
    form().special = 1;
    // The lock is written into the form instead of coming from a collision. The projectiles are
    // spawned 1200 px apart and without speed, so what moves them is the key press.
    form().clash = 1;
    // An opponent's beam ends once its owner leaves the fire pose, and the form's projectile ends
    // once `special` is 0. Both are set so that the pair survives the step.
    brakka().sprite = h.sprite("sBrakkaSpecial2");
    Instance& mine = spawn(c.mine, 1000, 400);
    Instance& theirs = spawn(c.theirs, 1000, 1600);  // apart: no lock moves them
    double mx = mine.x, tx = theirs.x;
    h.down(c.key);
    h.step();
    EXPECT_DOUBLE_EQ(mine.x, mx + c.push);
    EXPECT_DOUBLE_EQ(theirs.x, tx + c.push);
    h.up(c.key);
    h.world().destroyAll(mine.object());
    h.world().destroyAll(theirs.object());
    h.step();
  }
}

// --- hits taken ------------------------------------------------------------------------

struct BeamHitCase {
  const char* beam;
  const char* lost[4];  // the form's projectiles and trails of the beam's side
  const char* kept;     // its beam of the other side
  bool bannerOnLethal;
  double burst;
};

// Each test below runs once per beam of the opponent. GoogleTest builds a new fixture, and so a
// new harness, for each run, so damage from one cannot reach the next.
class DakroLyrBeamHit : public Stage04, public ::testing::WithParamInterface<BeamHitCase> {};

TEST_P(DakroLyrBeamHit, ThrowsTheFormIntoDamage1AndEndsItsSpecialAndBeamOfThatSide) {
  const BeamHitCase& c = GetParam();
  brakka().state = kInert;
  brakka().sprite = h.sprite("sBrakkaSpecial2");
  form().special = 1;
  form().clash = 1;
  // The four objects stand 300 to 600 px left of the form and 600 px above it, clear of the form
  // and the incoming beam, so a touch is not what removes them.
  for (int i = 0; i < 4; ++i) spawn(c.lost[i], form().x - 300 - 100 * i, form().y - 600);
  Instance& kept = spawn(c.kept, form().x + 900, form().y - 400);
  int keptId = kept.id();
  spawnOn(c.beam, form());
  h.step();
  core::PlayerForm& f = form();
  EXPECT_DOUBLE_EQ(f.vida, 80);
  EXPECT_EQ(f.state, 117);
  EXPECT_EQ(f.thrown, 1);
  EXPECT_EQ(f.special, 0);
  EXPECT_EQ(f.clash, 0);
  EXPECT_EQ(f.timer(2), 10);
  EXPECT_EQ(f.timer(6), 20);
  EXPECT_TRUE(shows(f, "sDakroLyrDamage4"));
  for (const char* o : c.lost) EXPECT_EQ(h.count(o), 0) << o;
  // The kept beam shows that the hit handler clears one side only. It also shows that `special`
  // was still 1 when the projectiles took their own step; had it been 0 by then, this beam would
  // be gone too.
  EXPECT_TRUE(alive(keptId));
  EXPECT_EQ(h.count(c.beam), 0);
  EXPECT_TRUE(h.sawEvent("play soundQoruExplotion"));
  const Explosion* e = lastExplosion();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->color, kPurple);
  // Burst size 10 gives a radius of 10 + 6 * 10 = 70, and size 15 gives 100.
  EXPECT_DOUBLE_EQ(e->radius, burstRadius(c.burst));
  // The beam of the other side ends at its own next step: `special` is 0.
  h.step();
  EXPECT_FALSE(alive(keptId));
}

// The form has 10 health and the beam costs 20, yet the hit step still ends in 117, so death shows
// one step later. The beams differ in when the banner comes: objBrakkaSpecial1 creates it in the
// hit step, objBrakkaSpecial2 leaves it to the next.
TEST_P(DakroLyrBeamHit, ALethalBeamCreatesTheBannerOnlyForTheRightwardBeam) {
  const BeamHitCase& c = GetParam();
  brakka().state = kInert;
  brakka().sprite = h.sprite("sBrakkaSpecial2");
  form().vida = 10;
  spawnOn(c.beam, form());
  h.step();
  EXPECT_EQ(form().state, 117);  // the handler ends in Damage1 ...
  EXPECT_EQ(h.count("objEnd4"), c.bannerOnLethal ? 1 : 0);
  h.step();
  EXPECT_EQ(form().state, 118);  // ... and the next step's health test puts it in Dead
  // Exactly one in both cases: where the hit has already made the banner, the health test must not
  // add a second.
  ASSERT_EQ(h.count("objEnd4"), 1);
  Instance* banner = h.first("objEnd4");
  EXPECT_TRUE(shows(*banner, "sLose"));
  EXPECT_DOUBLE_EQ(banner->x, 640);
  EXPECT_DOUBLE_EQ(banner->y, 310);
}

// The leftward objBrakkaSpecial2 clears the form's rightward projectiles and trails, whose names
// end in 1, and spares the leftward Qoru2. The rightward objBrakkaSpecial1 is the mirror of that.
INSTANTIATE_TEST_SUITE_P(
    Stage04, DakroLyrBeamHit,
    ::testing::Values(BeamHitCase{"objBrakkaSpecial2",
                                  {"objDakroLyrQoru1", "objDakroLyrQoruAura1", "objDakroLyrSpecial1",
                                   "objDakroLyrSpecialAura1"},
                                  "objDakroLyrQoru2",
                                  false,
                                  10},
                      BeamHitCase{"objBrakkaSpecial1",
                                  {"objDakroLyrSpecial2", "objDakroLyrSpecialAura2", "objDakroLyrQoru2",
                                   "objDakroLyrQoruAura2"},
                                  "objDakroLyrQoru1",
                                  true,
                                  15}));

TEST_F(DakroLyr, AnUnguardedBlastCosts1AndShowsDamage4) {
  brakka().state = kInert;
  double x = form().x;  // objBrakka stands to its right
  Instance& blast = spawnOn("objBrakkaBullet", form());
  int blastId = blast.id();
  h.step();
  EXPECT_DOUBLE_EQ(form().vida, 99);
  EXPECT_TRUE(shows(form(), "sDakroLyrDamage4"));
  EXPECT_DOUBLE_EQ(form().x, x - 1.5);
  EXPECT_FALSE(alive(blastId));
  // `death` at 0 and timer 0 at -1 show that a blast the form survives does not arm the advert
  // timer; the lethal blast below sets both.
  EXPECT_EQ(form().death, 0);
  EXPECT_EQ(form().timer(0), -1);
  EXPECT_TRUE(h.sawEvent("play soundKiExplotion"));
  const Explosion* e = lastExplosion();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->color, kYellow);
  EXPECT_DOUBLE_EQ(e->radius, burstRadius(0.6));
}

TEST_F(DakroLyr, AGuardedBlastCosts0Point3AndKeepsTheGuard) {
  brakka().state = kInert;
  // The sprite alone marks the form as guarding, so no key has to be held.
  form().sprite = h.sprite("sDakroLyrDefend");
  spawnOn("objBrakkaBullet", form());
  h.step();
  // 0.3 has no exact binary form, so the result is compared with a tolerance.
  EXPECT_NEAR(form().vida, 99.7, 1e-9);
  EXPECT_TRUE(shows(form(), "sDakroLyrDefend"));
}

struct LethalBlastCase {
  const char* guard;  // the sprite the form shows when struck
  double vida;
};

// Each case starts with exactly the health its blast costs, 1 unguarded and 0.3 guarded, so it
// pins that reaching 0 is already death.
TEST_F(DakroLyr, ALethalBlastSetsDeathAndArmsTheAdvertTimer) {
  const LethalBlastCase cases[] = {{"sDakroLyrIDLE", 1}, {"sDakroLyrDefend", 0.3}};
  for (const LethalBlastCase& c : cases) {
    SCOPED_TRACE(c.guard);
    // A harness of its own for each case, because `death`, the running timer and the banner would
    // otherwise carry over.
    sky::testing::GameHarness g("StageBrakka");
    auto& f = *g.first<core::PlayerForm>("objDakroLyr");
    g.first<core::Opponent>("objBrakka")->state = kInert;
    f.vida = c.vida;
    f.sprite = g.sprite(c.guard);
    g.world().create(g.objectIndex("objBrakkaBullet"), f.x, f.y);
    g.step();
    EXPECT_EQ(f.death, 1);
    EXPECT_EQ(f.timer(0), 5 * 30);
    // The blast only sets `death` and the timer; the banner comes with the next step's move to
    // 118.
    EXPECT_EQ(g.count("objEnd4"), 0);
    g.step();
    EXPECT_EQ(f.state, 118);
    ASSERT_EQ(g.count("objEnd4"), 1);
    EXPECT_TRUE(g.spriteName(*g.first("objEnd4")) == "sLose");
  }
}

TEST_F(DakroLyr, TheArmedAdvertTimerCreatesTheAdvertLoaderAndLeavesForMenu3) {
  if (!registered("obj_inter")) GTEST_SKIP() << "the advert loader obj_inter is not registered yet";
  brakka().state = kInert;
  form().vida = 1;
  spawnOn("objBrakkaBullet", form());
  h.step();
  // Cleared so that a room event found below was logged after the blast.
  h.clearEvents();
  // The blast's step armed the timer with 150, so 149 steps must pass without the loader and the
  // 150th must fire.
  h.step(5 * 30 - 1);
  EXPECT_EQ(h.count("obj_inter"), 0);
  h.step();
  EXPECT_TRUE(h.sawEvent("room Menu3") || h.sawEvent("missing_room Menu3"));
}

struct BlowCase {
  const char* brakkaShows;
  int brakkaState;
  int formState;  // after the hit
};

// The opponent's sprite picks the reaction, but its state counts too: with sBrakkaCombo4 and state
// 8 the hitbox is still used up while the form is expected to stay in 106.
TEST_F(DakroLyr, TheFourthComboBlowKnocksBackAndTheOthersAreLightHits) {
  const BlowCase cases[] = {{"sBrakkaCombo4", kInert, 117}, {"sBrakkaCombo1", kInert, 116},
                            {"sBrakkaCombo2", kInert, 116}, {"sBrakkaCombo3", kInert, 116},
                            {"sBrakkaCombo4", 8, 106}};
  startFight();
  for (const BlowCase& c : cases) {
    SCOPED_TRACE(std::string(c.brakkaShows) + " " + std::to_string(c.brakkaState));
    standApart();
    form().state = 106;
    brakka().state = c.brakkaState;
    brakka().sprite = h.sprite(c.brakkaShows);
    spawnOn("objHitbox2", form());
    h.step();
    EXPECT_EQ(form().state, c.formState);
    EXPECT_EQ(h.count("objHitbox2"), 0);
    brakka().state = kInert;
    form().state = 106;
    h.step(10);
  }
}

// No blow is struck: the form is put in 116 and the opponent's sprite changes between steps. The
// hit sprite is thus chosen while the state runs, from what the opponent shows at that moment.
TEST_F(DakroLyr, TheLightHitSpriteFollowsTheOpponentsComboSprite) {
  const std::pair<const char*, const char*> cases[] = {{"sBrakkaCombo1", "sDakroLyrDamage1"},
                                                       {"sBrakkaCombo2", "sDakroLyrDamage2"},
                                                       {"sBrakkaCombo3", "sDakroLyrDamage3"}};
  brakka().state = kInert;
  for (const auto& [combo, hit] : cases) {
    form().state = 116;
    brakka().sprite = h.sprite(combo);
    h.step();
    EXPECT_TRUE(shows(form(), hit)) << combo;
  }
}

// A blow kills within its own step: 118 and the banner are both there after one step, where a
// lethal beam or blast needs a second.
TEST_F(DakroLyr, ALethalBlowPutsTheFormInDead118WithTheLoseBanner) {
  brakka().state = kInert;
  form().vida = 0.3;
  brakka().sprite = h.sprite("sBrakkaCombo1");
  spawnOn("objHitbox2", form());
  h.step();
  EXPECT_EQ(form().state, 118);
  ASSERT_EQ(h.count("objEnd4"), 1);
  EXPECT_TRUE(shows(*h.first("objEnd4"), "sLose"));
  EXPECT_DOUBLE_EQ(h.first("objEnd4")->y, 310);
}

TEST_F(DakroLyr, ABlowThatLandsWhileItsLeftwardBeamFliesEndsTheBeamAndItsTrail) {
  startFight();
  brakka().state = kInert;
  standApart(-600);
  form().state = 106;
  form().special = 1;
  Instance& beam = spawn("objDakroLyrQoru2", form().x - 100, form().y - 300, -35);
  int beamId = beam.id();
  h.step(3);
  // Without a trail at this point, the zero count at the end would prove nothing.
  ASSERT_GT(h.count("objDakroLyrQoruAura2"), 0);
  brakka().sprite = h.sprite("sBrakkaCombo1");
  spawnOn("objHitbox2", form());
  // The blow clears `special`, and the beam ends in a later step of its own when it finds the 0,
  // so more than one step is run.
  h.step(3);
  EXPECT_EQ(form().special, 0);
  EXPECT_FALSE(alive(beamId));
  EXPECT_EQ(h.count("objDakroLyrQoruAura2"), 0);
}

TEST_F(DakroLyr, ChargingCreatesItsOwnChargeCloudBelowTheForm) {
  startFight();
  brakka().state = kInert;
  standApart();
  h.down(key::H);
  h.step();
  EXPECT_EQ(form().state, 107);
  h.step();  // the Charge state's first step
  Instance* cloud = h.first("objParticulasDakroLyrCarga");
  ASSERT_NE(cloud, nullptr);
  EXPECT_DOUBLE_EQ(cloud->x, form().x);
  EXPECT_DOUBLE_EQ(cloud->y, form().y + 14);
  EXPECT_EQ(h.count("objParticulasCarga"), 0);
  // H is still down, so the form goes on charging, and the count must stay at 1 instead of growing
  // with each step.
  h.step(5);
  EXPECT_EQ(h.count("objParticulasDakroLyrCarga"), 1);  // particle system 7 exists
}

TEST_F(DakroLyr, TheExitKeyShowsTheAdvertOnceAndLeavesForMenu) {
  startFight();
  // Cleared so that the count below covers this key press alone.
  h.clearEvents();
  h.down(key::Escape);
  h.step();
  EXPECT_EQ(h.countEvents("ads_show_interstitial"), 1);
  EXPECT_EQ(h.world().roomName(), "Menu");
}

TEST_F(DakroLyr, TheFarCameraFollowsTheForm) {
  // A gap of 1500 puts the opponent at 3200 with the form at 1700.
  standApart(1500);
  h.step();
  EXPECT_EQ(h.world().view().followObject, id("objDakroLyr"));
}

}  // namespace
}  // namespace sky::stage04_test
