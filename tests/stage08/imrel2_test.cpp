// objImrel2: stage 2's form under its stage-8 indices and names, and where
// it differs from it: the charge cloud, the Dead state, the lethal hits, the
// four HUD bars.
#include "fight/fight_support.h"
#include "stage08_fight.h"

namespace sky::stage08_test {
namespace {

using Imrel2 = Stage08;

// No step is run here, so these are the values from the room's creation.
TEST_F(Imrel2, IsCreatedWithTheStageTwoValuesInItsEntrance222) {
  core::PlayerForm& p = form();
  EXPECT_EQ(p.state, st::kEntrance);
  EXPECT_DOUBLE_EQ(p.vida, 100);
  EXPECT_DOUBLE_EQ(p.maxPower, 100);
  EXPECT_DOUBLE_EQ(p.specialPower, 0);
  EXPECT_EQ(p.charge, 0);
  EXPECT_EQ(p.special, 0);
  EXPECT_EQ(p.death, 0);
  EXPECT_EQ(sprite(p), "imrelLyrEntrance");
}

TEST_F(Imrel2, TheEntranceChangesNothingButItsAnimation) {
  double x = form().x, y = form().y;
  h.step(kBannerSteps - 1);
  EXPECT_EQ(form().state, st::kEntrance);
  EXPECT_DOUBLE_EQ(form().x, x);
  EXPECT_DOUBLE_EQ(form().y, y);
  EXPECT_EQ(sprite(form()), "imrelLyrEntrance");
  EXPECT_GE(form().frame, 11);  // the loop of stage 2's entrance, from frame 11
}

// The end of the banner releases both fighters in the same step, the 99th. One step earlier the
// opponent is still in its entrance.
TEST_F(Imrel2, TheStartBannerObjStart8PutsItInto223AndObjValdricIntoMove) {
  h.step(kBannerSteps - 1);
  EXPECT_EQ(valdric().state, op::kEntrance);
  h.step();
  EXPECT_EQ(h.count("objStart8"), 0);
  EXPECT_EQ(form().state, st::kNormal);
  EXPECT_EQ(valdric().state, op::kMove);
}

struct KeyCase {
  int key;
  int state;
};

// Each case builds its own Calvex and with it a new room, so no held key, cooldown or position
// passes from one case to the next. Most tests below work this way.
TEST_F(Imrel2, NormalEntersItsStatesByKey) {
  const KeyCase cases[] = {{key::H, st::kCharge}, {key::F, st::kAttack1}, {key::X, st::kKi},
                           {key::G, st::kKick1}};
  for (const KeyCase& c : cases) {
    Calvex t;
    t.h.down(c.key);
    t.h.step();
    EXPECT_EQ(t.form().state, c.state) << c.key;
  }
}

struct ChainCase {
  int from;
  int key;
  int to;
};

// The key picks the kind of blow and the current blow picks its place: F after the second attack
// or the second kick leads to the third attack, and G after either leads to the third kick. The
// press therefore chains alike from punches and kicks.
TEST_F(Imrel2, ABufferedPressChainsTheComboByItsIndices) {
  const ChainCase cases[] = {{st::kAttack1, key::F, st::kAttack2}, {st::kKick1, key::F, st::kAttack2},
                             {st::kAttack2, key::F, st::kAttack3}, {st::kKick2, key::F, st::kAttack3},
                             {st::kAttack3, key::F, st::kAttack4}, {st::kKick3, key::F, st::kAttack4},
                             {st::kAttack1, key::G, st::kKick2},   {st::kKick1, key::G, st::kKick2},
                             {st::kAttack2, key::G, st::kKick3},   {st::kKick2, key::G, st::kKick3}};
  for (const ChainCase& c : cases) {
    Calvex t(600);
    t.form().state = c.from;
    t.h.down(c.key);
    t.h.step();
    // The key is up again after one step, long before the blow ends, so the chain can't come from
    // a held key: the press must have been remembered.
    t.h.up(c.key);
    // Runs until the blow gives way to another state. The cap of 40 steps makes a blow that never
    // ends fail on the comparison below.
    for (int i = 0; i < 40 && t.form().state == c.from; ++i) t.h.step();
    EXPECT_EQ(t.form().state, c.to) << c.from << " + " << c.key;
  }
}

// No key is pressed, so the blow plays to its end and nothing is chained.
TEST_F(Imrel2, AComboLeftToEndReturnsTo223WithTheCooldown) {
  Calvex t(600);
  t.form().state = st::kAttack4;
  for (int i = 0; i < 40 && t.form().state == st::kAttack4; ++i) t.h.step();
  EXPECT_EQ(t.form().state, st::kNormal);
  EXPECT_EQ(t.form().waitAttack, 1);
}

// --- the charge cloud --------------------------------------------------------------

TEST_F(Imrel2, ChargingMakesObjParticulasImrelCargaAtTheFormsOwnPosition) {
  // The first step only has to enter the charge state; the cloud is looked for after the second.
  // Four more steps with the key held must not add another.
  Calvex t;
  t.form().maxPower = 50;
  t.h.down(key::H);
  t.h.step();
  EXPECT_EQ(t.form().state, st::kCharge);
  t.h.step();
  Instance* cloud = t.h.first("objParticulasImrelCarga");
  ASSERT_NE(cloud, nullptr);
  EXPECT_DOUBLE_EQ(cloud->x, t.form().x);
  EXPECT_DOUBLE_EQ(cloud->y, t.form().y);  // not 14 px below, as stage 2
  EXPECT_EQ(t.form().charge, 1);
  t.h.step(4);
  EXPECT_EQ(t.h.count("objParticulasImrelCarga"), 1);
  t.h.up(key::H);
  t.h.step();
  EXPECT_EQ(t.form().state, st::kNormal);
  EXPECT_EQ(t.form().charge, 0);
}

TEST_F(Imrel2, ASecondChargeMakesAFreshCloudAtTheFormsNewPosition) {
  Calvex t;
  t.h.down(key::H);
  t.h.step(3);
  t.h.up(key::H);
  t.h.step(3);
  EXPECT_EQ(t.h.count("objParticulasImrelCarga"), 0);
  // The move makes an old cloud tell from a new one: a cloud kept or reused from the first charge
  // would be 200 px too low.
  t.form().y -= 200;
  t.h.down(key::H);
  t.h.step(2);
  Instance* cloud = t.h.first("objParticulasImrelCarga");
  ASSERT_NE(cloud, nullptr);
  EXPECT_DOUBLE_EQ(cloud->y, t.form().y);
  // The first charge's end must not keep particle system 6 from being there for the second cloud.
  EXPECT_TRUE(t.h.world().particles().systemExists(6));
}

// The test for a cloud goes by the object and not by particle system 6. If an existing system
// counted as a cloud, a system left behind would keep the form from showing one again.
TEST_F(Imrel2, TheCloudIsMadeWheneverNoneExistsEvenWhileItsSystemIsLeftBehind) {
  Calvex t;
  t.h.world().particles().createSystem(6, 0, -2);  // a system left without its object
  t.form().state = st::kCharge;
  t.h.step();
  EXPECT_EQ(t.h.count("objParticulasImrelCarga"), 1);
}

// --- Dead -------------------------------------------------------------------------------

TEST_F(Imrel2, DeadKeepsTheHorizontalSpeedItFellWith) {
  // The first step puts the form into Dead through its empty health, and the speed is given after
  // that, so the second step shows what Dead itself does with it. Both directions and a standstill
  // are tried, and the form must sink in all three.
  for (double speed : {30.0, -30.0, 0.0}) {
    Calvex t(600);
    t.form().x = 2000;
    t.form().vida = 0;
    t.h.step();
    t.form().hspeed = speed;
    double x = t.form().x, y = t.form().y;
    t.h.step();
    EXPECT_EQ(t.form().state, st::kDead) << speed;
    EXPECT_DOUBLE_EQ(t.form().hspeed, speed) << speed;
    EXPECT_DOUBLE_EQ(t.form().x, x + speed) << speed;
    EXPECT_GT(t.form().y, y) << speed;
    EXPECT_EQ(t.sprite(t.form()), "imrelLyrDamage5") << speed;
  }
}

TEST_F(Imrel2, ADeadFormSlidingSidewaysIsHeldByTheArenaClamp) {
  Calvex t(-600);
  t.form().x = 3950;
  t.form().vida = 0;
  t.h.step();
  // From 3950 the next step reaches 3980 by plain movement, with nothing to clamp yet. The step
  // after it starts at the limit and ends at 4010, and from then on the form is pulled back to
  // 3980 and moved 30 px again in each step.
  t.form().hspeed = 30;
  t.h.step();
  EXPECT_DOUBLE_EQ(t.form().x, 3980);
  for (int i = 0; i < 3; ++i) {
    t.h.step();
    EXPECT_DOUBLE_EQ(t.form().x, 3980 + 30);  // clamped in its step, then moved once more
  }
}

// --- beam hits ----------------------------------------------------------------------------

struct BeamHit {
  const char* beam;
  double gap;  // where objValdric stands
  // A size and not a radius: 10 gives 70 px and 15 gives 100 px.
  double burst;
  // The form's projectiles and trail that fly against the beam; the other three, which fly along
  // with it, must stay.
  const char* gone[3];
  const char* stays[3];
};

// The beam from the right clears the objects numbered 1 and objBang, the one from the left those
// numbered 2.
const BeamHit kBeamHits[] = {
    {"objValdricSpecial2", 600, 10, {"objBang", "objImrelGun1", "objImrelAura1"},
     {"objBang2", "objImrelGun2", "objImrelAura2"}},
    {"objValdricSpecial1", -600, 15, {"objBang2", "objImrelGun2", "objImrelAura2"},
     {"objBang", "objImrelGun1", "objImrelAura1"}},
};

// Sets up a hit that happens in the caller's next step. The form's six objects are placed 500 px
// above it, out of reach of the beam, so those that vanish were removed by the hit. Special and
// clash are set to 1 so that their reset can be seen.
void strike(Calvex& t, const BeamHit& c) {
  t.valdric().x = t.form().x + c.gap;
  t.valdric().show("sCalvexSpecial3");
  t.form().special = 1;
  t.form().clash = 1;
  for (const char* n : {"objBang", "objBang2", "objImrelGun1", "objImrelGun2", "objImrelAura1", "objImrelAura2"})
    t.spawn(n, t.form().x, t.form().y - 500);
  t.spawnOn(c.beam, t.form());
}

TEST_F(Imrel2, ABeamCosts20AndThrowsTheFormIntoDamage1WithItsOncomingProjectilesGone) {
  for (const BeamHit& c : kBeamHits) {
    Calvex t;
    strike(t, c);
    // The sound looked for below must come from this hit, so earlier events are dropped.
    t.h.clearEvents();
    t.h.step();
    core::PlayerForm& p = t.form();
    EXPECT_DOUBLE_EQ(p.vida, 80) << c.beam;
    EXPECT_EQ(p.state, st::kDamage1) << c.beam;
    EXPECT_EQ(t.sprite(p), "imrelLyrDamage4") << c.beam;
    EXPECT_EQ(p.thrown, 1) << c.beam;
    EXPECT_EQ(p.special, 0) << c.beam;
    EXPECT_EQ(p.clash, 0) << c.beam;
    EXPECT_EQ(p.timer(2), 10) << c.beam;
    EXPECT_EQ(p.timer(6), 20) << c.beam;
    for (const char* n : c.gone) EXPECT_EQ(t.h.count(n), 0) << c.beam << " " << n;
    // At least one is asked for, so a trail segment added during the step doesn't matter.
    for (const char* n : c.stays) EXPECT_GE(t.h.count(n), 1) << c.beam << " " << n;
    EXPECT_EQ(t.h.count(c.beam), 0) << c.beam;
    EXPECT_TRUE(t.h.sawEvent("play soundQoruExplotion")) << c.beam;
    const auto& bursts = t.h.world().particles().explosions();
    ASSERT_FALSE(bursts.empty()) << c.beam;
    EXPECT_DOUBLE_EQ(bursts.back().radius, 10 + 6 * c.burst) << c.beam;  // radius 10 + 6 px per size
    EXPECT_EQ(bursts.back().color, kPurple) << c.beam;
  }
}

// 15 health against a cost of 20 makes either beam lethal. The hit handler leaves the form in
// Damage1 for one step, and the next health test moves it to Dead without making a second banner.
TEST_F(Imrel2, ALethalBeamFromEitherSideShowsObjEnd8AtOnceAndStillEndsInDamage1) {
  for (const BeamHit& c : kBeamHits) {
    Calvex t;
    t.form().vida = 15;
    strike(t, c);
    t.h.step();
    Instance* end = t.h.first("objEnd8");
    ASSERT_NE(end, nullptr) << c.beam;
    EXPECT_DOUBLE_EQ(end->x, 640) << c.beam;
    EXPECT_DOUBLE_EQ(end->y, 310) << c.beam;
    EXPECT_EQ(t.form().state, st::kDamage1) << c.beam;  // Dead set, then replaced
    EXPECT_EQ(t.form().death, 0) << c.beam;
    EXPECT_EQ(t.form().timer(0), -1) << c.beam;
    t.h.step();
    EXPECT_EQ(t.form().state, st::kDead) << c.beam;
    EXPECT_EQ(t.sprite(*end), "sLose") << c.beam;
    EXPECT_EQ(t.h.count("objEnd8"), 1) << c.beam;
    EXPECT_EQ(t.form().timer(0), -1) << c.beam;
  }
}

// The limit is tested on both sides: one step short of five seconds no room has been asked for,
// and the next step asks for it.
TEST_F(Imrel2, AfterALethalBeamTheGameGoesToMenu3FiveSecondsAfterTheBanner) {
  Calvex t;
  t.form().vida = 15;
  strike(t, kBeamHits[0]);
  t.h.step();
  t.h.step(5 * kRoomSpeed - 1);
  EXPECT_FALSE(t.asked("Menu3"));
  t.h.step();
  EXPECT_TRUE(t.asked("Menu3"));
}

// --- energy-blast hits ----------------------------------------------------------------------

struct BlastCase {
  bool guard;
  double health;
  const char* sprite;
};

TEST_F(Imrel2, AVeskBulletCosts1Or03WhenGuardingAndPushesTheForm15PxFromObjValdric) {
  const BlastCase cases[] = {{false, 99, "imrelLyrDamage4"}, {true, 99.7, "imrelLyrGuard"}};
  for (const BlastCase& c : cases) {
    Calvex t(600);
    if (c.guard) t.h.down(key::J);
    // One step lets the guard come up before the blast is made. The position is read after it, so
    // the difference below is the push of the blast alone.
    t.h.step();
    double x = t.form().x;
    t.spawnOn("objVeskBullet", t.form());
    t.h.clearEvents();
    t.h.step();
    EXPECT_NEAR(t.form().vida, c.health, 1e-9) << c.sprite;
    EXPECT_EQ(t.sprite(t.form()), c.sprite);
    // To the left, since objValdric stands on the right, and by the same amount with and without
    // the guard.
    EXPECT_NEAR(t.form().x - x, -1.5, 1e-9) << c.sprite;
    EXPECT_EQ(t.h.count("objVeskBullet"), 0) << c.sprite;
    EXPECT_TRUE(t.h.sawEvent("play soundKiExplotion")) << c.sprite;
  }
}

TEST_F(Imrel2, ALethalVeskBulletPutsTheFormIntoDeadAtOnceWithoutItsSound) {
  Calvex t(600);
  // A blast without a guard costs 1, so 0.5 is lethal.
  t.form().vida = 0.5;
  t.spawnOn("objVeskBullet", t.form());
  t.h.clearEvents();
  t.h.step();
  EXPECT_EQ(t.form().state, st::kDead);
  EXPECT_FALSE(t.h.sawEvent("play soundKiExplotion"));
  EXPECT_EQ(t.h.count("objVeskBullet"), 0);
  EXPECT_EQ(t.h.count("objEnd8"), 0);  // the step handler's death test makes it
  t.h.step();
  Instance* end = t.h.first("objEnd8");
  ASSERT_NE(end, nullptr);
  EXPECT_DOUBLE_EQ(end->y, 310);
  EXPECT_EQ(t.form().timer(0), -1);
  EXPECT_EQ(t.form().death, 0);
}

// --- blows ------------------------------------------------------------------------------------

struct BlowCase {
  const char* valdricShows;
  int valdricState;
  bool guard;
  int state;
  // What is left after the blow, both starting from 100.
  double health, energy;
};

// Health drops by 0.5 in all five rows, so the guard saves none here. What a guard or a stunned
// objValdric changes is the rest: the form stays in Normal and gains 0.1 energy, and the fourth
// blow throws it in neither case.
TEST_F(Imrel2, AValdricBlowActsByItsSpriteItsStunAndTheGuard) {
  const BlowCase cases[] = {
      {"sValdricCombo4", op::kIdle, false, st::kDamage1, 99.5, 100},
      {"sValdricCombo1", op::kIdle, false, st::kDamage, 99.5, 100},
      {"sValdricCombo3", op::kIdle, false, st::kDamage, 99.5, 100},
      {"sValdricCombo4", op::kIdle, true, st::kNormal, 99.5, 100.1},
      {"sValdricCombo4", op::kDamage1, false, st::kNormal, 99.5, 100.1},
  };
  for (const BlowCase& c : cases) {
    Calvex t(600);
    t.valdric().state = c.valdricState;
    t.valdric().show(c.valdricShows);
    if (c.guard) t.h.down(key::J);
    t.h.step();
    t.spawnOn("objHitbox2", t.form());
    t.h.step();
    std::string label = std::string(c.valdricShows) + (c.guard ? " guarded" : "");
    EXPECT_NEAR(t.form().vida, c.health, 1e-9) << label;
    EXPECT_NEAR(t.form().maxPower, c.energy, 1e-9) << label;
    EXPECT_EQ(t.form().state, c.state) << label;
    EXPECT_EQ(t.h.count("objHitbox2"), 0) << label;
    // The recovery timer is checked just for the blows that change the state.
    if (c.state != st::kNormal) {
      EXPECT_EQ(t.form().timer(6), 8) << label;
    }
  }
}

TEST_F(Imrel2, ALethalBlowShowsObjEnd8AndPutsTheFormIntoDeadAtOnce) {
  Calvex t(600);
  // Below the 0.5 of a blow. Unlike a blast, the blow makes the banner itself, in the same step.
  t.form().vida = 0.3;
  t.valdric().show("sValdricCombo2");
  t.spawnOn("objHitbox2", t.form());
  t.h.step();
  EXPECT_EQ(t.form().state, st::kDead);
  Instance* end = t.h.first("objEnd8");
  ASSERT_NE(end, nullptr);
  EXPECT_DOUBLE_EQ(end->x, 640);
  EXPECT_DOUBLE_EQ(end->y, 310);
  EXPECT_EQ(t.form().timer(0), -1);
}

struct CopyCase {
  const char* valdricShows;
  const char* formShows;
};

// The fourth row is no blow, so the form keeps its idle sprite. The slide of 0.9 px away from
// objValdric happens in all four rows and so doesn't depend on the sprite.
TEST_F(Imrel2, TheLightHitCopiesValdricsFirstThreeBlows) {
  const CopyCase cases[] = {{"sValdricCombo1", "imrelLyrDamage1"},
                            {"sValdricCombo2", "imrelLyrDamage2"},
                            {"sValdricCombo3", "imrelLyrDamage3"},
                            {"sCalvexMove", "imrelLyrIDLE"}};
  for (const CopyCase& c : cases) {
    Calvex t(600);
    t.valdric().show(c.valdricShows);
    t.h.step();
    // Set after a first step in Normal, so the step that follows is the first one of the light
    // hit.
    t.form().state = st::kDamage;
    double x = t.form().x;
    t.h.step();
    EXPECT_EQ(t.sprite(t.form()), c.formShows) << c.valdricShows;
    EXPECT_NEAR(t.form().x - x, -0.9, 1e-9) << c.valdricShows;
  }
}

// Two rooms are used because a banner left from the loss would hide whether the win makes its own.
// The heights, 310 and 320, tell the two apart.
TEST_F(Imrel2, TheOwnDeathTestShowsObjEnd8At310AndTheOpponentsAt320) {
  Calvex lost;
  lost.form().vida = 0;
  lost.h.step();
  EXPECT_EQ(lost.form().state, st::kDead);
  ASSERT_NE(lost.h.first("objEnd8"), nullptr);
  EXPECT_DOUBLE_EQ(lost.h.first("objEnd8")->y, 310);
  Calvex won;
  won.valdric().vida = 0;
  won.h.step();
  EXPECT_EQ(won.valdric().state, op::kWeek);
  ASSERT_NE(won.h.first("objEnd8"), nullptr);
  EXPECT_DOUBLE_EQ(won.h.first("objEnd8")->y, 320);
  EXPECT_EQ(won.sprite(*won.h.first("objEnd8")), "sWin");
  EXPECT_EQ(won.form().timer(0), -1);
}

// Two steps give both health tests their turn and the banner its sprite; there must still be a
// single banner.
TEST_F(Imrel2, WhenBothHealthsHaveRunOutObjEnd8ShowsWin) {
  Calvex t;
  t.form().vida = 0;
  t.valdric().vida = 0;
  t.h.step(2);
  ASSERT_EQ(t.h.count("objEnd8"), 1);
  EXPECT_EQ(t.sprite(*t.h.first("objEnd8")), "sWin");
}

// --- the special and the beam ------------------------------------------------------------------

TEST_F(Imrel2, CHeld20To24StepsAndReleasedFiresNothingAndEndsTheHold) {
  // 25 steps is the shortest hold that fires, and 24 is the last that doesn't. The opponent stands
  // 1500 px away so that a fired special is still flying when it is counted.
  for (int steps : {20, 24, 25}) {
    Calvex t(1500);
    t.h.down(key::C);
    t.h.step(steps);
    t.h.up(key::C);
    t.h.step();
    bool fires = steps >= 25;
    EXPECT_EQ(t.h.count("objBang"), fires ? 1 : 0) << steps;
    EXPECT_EQ(t.form().special, fires ? 1 : 0) << steps;
  }
}

struct PushCase {
  // The side of objValdric: it picks which pair of projectiles meets and which way the press
  // pushes them.
  double gap;
  int key;
  const char* mine;
  const char* theirs;
  double dx;
};

// The projectiles stand 100 and 200 px from the form toward objValdric, with the clash set by
// hand. To the right they go to 112 and 212 px, to the left to -112 and -212, so the pair keeps
// its distance.
TEST_F(Imrel2, EachPressInAClashPushesBothProjectiles12Px) {
  const PushCase cases[] = {{400, key::V, "objImrelGun1", "objValdricSpecial2", 12},
                            {400, key::C, "objBang", "objValdricSpecial2", 12},
                            {-400, key::V, "objImrelGun2", "objValdricSpecial1", -12},
                            {-400, key::C, "objBang2", "objValdricSpecial1", -12}};
  for (const PushCase& c : cases) {
    Calvex t(c.gap);
    t.valdric().show("sCalvexSpecial3");
    t.form().special = 1;
    t.form().clash = 1;
    double side = c.gap > 0 ? 1 : -1;
    Instance& mine = t.spawn(c.mine, t.form().x + side * 100, t.form().y);
    Instance& theirs = t.spawn(c.theirs, t.form().x + side * 200, t.form().y);
    double mx = mine.x, tx = theirs.x;
    t.h.down(c.key);
    t.h.step();
    EXPECT_DOUBLE_EQ(mine.x - mx, c.dx) << c.mine;
    EXPECT_DOUBLE_EQ(theirs.x - tx, c.dx) << c.theirs;
  }
}

TEST_F(Imrel2, KiFiresObjImrelBullet1RightOrObjImrelBullet2Left) {
  for (double gap : {600.0, -600.0}) {
    Calvex t(gap);
    double x = t.form().x, y = t.form().y;
    t.h.down(key::X);
    // One step enters the state and one fires, and the blast has already flown 45 px when it is
    // read. To the right it starts 10 px behind the form and is read at x + 35; to the left it
    // starts at the form and is read at x - 45.
    t.h.step(2);
    const char* name = gap > 0 ? "objImrelBullet1" : "objImrelBullet2";
    Instance* blast = t.h.first(name);
    ASSERT_NE(blast, nullptr) << name;
    EXPECT_DOUBLE_EQ(blast->hspeed, gap > 0 ? 45 : -45) << name;
    EXPECT_DOUBLE_EQ(blast->x, (gap > 0 ? x - 10 + 45 : x - 45)) << name;
    EXPECT_DOUBLE_EQ(blast->y, y - 5) << name;
  }
}

TEST_F(Imrel2, FarFromObjValdricTheCameraFollowsTheFormItself) {
  Calvex t(1500);
  t.h.step();
  // The view follows an object index and not an instance, hence the lookup by name.
  EXPECT_EQ(t.h.world().view().followObject, t.h.objectIndex("objImrel2"));
}

// --- HUD ---------------------------------------------------------------------------------------

int barRects(const skyfight::DrawLog& log, double left) {
  int n = 0;
  // Adds 1 for each rectangle with exactly this left edge, 32 to 75 in height and 378 wide; for
  // 122 that is 122 to 500. Rectangles of another size, such as a partly filled bar, don't count.
  for (const auto& r : log.inFrame("rect")) n += r.x1 == left && r.y1 == 32 && r.y2 == 75 && r.x2 == left + 378;
  return n;
}

// Taking the form away while objValdric stays shows who draws: both counts must fall to 0 in the
// next frame, although one set of bars belongs to objValdric.
TEST_F(Imrel2, TheFormDrawsAllFourBars) {
  startFight();
  skyfight::DrawLog log;
  h.world().setCanvas(log);
  h.step();
  EXPECT_EQ(barRects(log, 122), 3);
  EXPECT_EQ(barRects(log, 796), 3);  // objValdric's, drawn once by the form
  h.first("objImrel2")->destroy();
  h.step();
  EXPECT_EQ(barRects(log, 122), 0);
  EXPECT_EQ(barRects(log, 796), 0);  // objValdric draws none of its own
  // The log is local and goes before the room does, so the room gets its own canvas back first.
  h.world().setCanvas(h.canvas);
}

}  // namespace
}  // namespace sky::stage08_test
