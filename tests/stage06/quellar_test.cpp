// Stage 6's opponent objQuellar: its states, the numbers that differ from
// the first opponent, its beam poses, its hit handlers and a lethal stun that
// arms no timer of the player form.
#include <cmath>
#include <string>

#include "engine/color.h"
#include "stage06_fight.h"

namespace sky::stage06_test {
namespace {

using Quellar = Stage06;

// No step has run yet, so these are the values set at creation.
TEST_F(Quellar, IsCreatedInItsEntrance0With300Energy) {
  EXPECT_EQ(quellar().state, 0);
  EXPECT_DOUBLE_EQ(quellar().vida, 100);
  EXPECT_DOUBLE_EQ(quellar().maxPower, 300);
  EXPECT_DOUBLE_EQ(quellar().specialPower, 0);
  EXPECT_TRUE(shows(quellar(), "QuellarEntrance"));
}

TEST_F(Quellar, TheEntranceAnimatesAt0Point4AndLoopsFromFrame12) {
  double x = quellar().x, y = quellar().y;
  h.step();
  EXPECT_DOUBLE_EQ(quellar().frameSpeed, 0.4);
  EXPECT_DOUBLE_EQ(quellar().xscale, -1);  // the form stands to its left
  const int last = h.world().assets().spriteInfo(quellar().sprite).frames - 1;
  ASSERT_GT(last, 12);
  bool looped = false;  // the last frame has been reached once
  // The loop stays within the banner's time, because the entrance is shown only until the banner
  // ends.
  for (int i = 0; i < kBannerSteps - 2; ++i) {
    h.step();
    // The check comes before looped is updated, so the step that first reaches the last frame is
    // not judged. From the next step on, any frame below 12 means the animation restarted from the
    // beginning.
    if (looped) {
      ASSERT_GE(quellar().frame, 12) << i;
    }
    looped = looped || quellar().frame >= last;
  }
  EXPECT_TRUE(looped);
  EXPECT_TRUE(shows(quellar(), "QuellarEntrance"));
  EXPECT_DOUBLE_EQ(quellar().x, x);
  EXPECT_DOUBLE_EQ(quellar().y, y);
  // With the form now on its right the facing must turn from -1 to 1, so it is worked out anew
  // during the entrance and not fixed at creation.
  quellar().x = form().x - 600;
  h.step();
  EXPECT_DOUBLE_EQ(quellar().xscale, 1);
}

// A positive gap puts objQuellar to the right of the form, so moving toward it means a speed of
// -15. Both parts of the test rely on state 2, which is set once and still holds in the second
// part.
TEST_F(Quellar, MovesAt15OnTheFormsRowAndStraightTowardIt) {
  startFight();
  standApart(400);
  quellar().state = 2;
  double x = quellar().x;
  h.step();
  EXPECT_DOUBLE_EQ(quellar().hspeed, -15);
  EXPECT_DOUBLE_EQ(quellar().x, x - 15);
  EXPECT_TRUE(shows(quellar(), "sQuellarMove"));

  standApart(400);
  quellar().y = form().y - 300;  // off the row: straight toward the form
  double qx = quellar().x, qy = quellar().y;
  h.step();
  // The form is 400 px across and 300 px along y, so 500 px away, and a straight step of 15 splits
  // into 12 and 9. Only the length is checked, with a small tolerance for rounding.
  EXPECT_NEAR(std::hypot(quellar().x - qx, quellar().y - qy), 15, 1e-9);
}

// The teleport goes to 3980 + 50 = 4030 and stays there for the rest of that step; the limit of
// 4000 is applied when the next one begins. Code that reads x right after a teleport can therefore
// see a value outside the arena.
TEST_F(Quellar, ClampsToTheArenaAtTheStartOfItsNextStep) {
  form().x = 3980;
  quellar().state = 15;  // teleports to 50 px beside the form, past the arena's edge
  h.step();
  EXPECT_DOUBLE_EQ(quellar().x, 4030);
  EXPECT_EQ(quellar().state, 2);
  // State 2 would add its own movement of 15 px a step, so state 1 is set to leave the clamped
  // 4000 visible.
  quellar().state = 1;
  h.step();
  EXPECT_DOUBLE_EQ(quellar().x, 4000);
}

TEST_F(Quellar, TheTeleportKeepsItsSprite) {
  // A pose is set beforehand so that any sprite chosen by the teleport would show up as a change.
  quellar().sprite = h.sprite("QuellarKi1");
  quellar().state = 15;
  h.step();
  EXPECT_TRUE(shows(quellar(), "QuellarKi1"));
  EXPECT_DOUBLE_EQ(quellar().frameSpeed, 4.0 / 15);
  EXPECT_TRUE(h.sawEvent("play soundTeleport2"));
}

struct ProbeCase {
  double x;   // objQuellar's x, the form to its right, the wall from 0 to 64
  double to;  // its x after one thrown-back step
};

// The point 5 px behind is tested against the wall. From 68 it is 63, inside, so objQuellar stays.
// From 69 it is 64, just clear, so it is thrown the full 20 px to 49. The probe does not cover the
// whole throw, and a throw can thus end within the wall's span.
TEST_F(Quellar, TheThrowBackProbesTheWall5PxBehindIt) {
  const ProbeCase cases[] = {{66, 66}, {68, 68}, {69, 49}, {84, 64}, {300, 280}};
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(c.x);
    quellar().x = c.x;
    // The form stands far to the right, so backward means toward the wall at the left and the
    // facing is 1.
    form().x = c.x + 600;
    quellar().state = 7;
    h.step();
    EXPECT_DOUBLE_EQ(quellar().x, c.to);
    EXPECT_TRUE(shows(quellar(), "QuellarDamage3"));
    EXPECT_DOUBLE_EQ(quellar().xscale, 1);
  }
}

struct ChargeSpriteCase {
  double level;  // the charge level after the step's +2
  const char* sprite;
};

// The limit of 30 belongs to neither side: at 20 the first sprite is shown, at 32 and 98 the
// second, and at exactly 30 the charge sprite set beforehand is still there.
TEST_F(Quellar, TheBeamChargeShowsSpecial1Below30AndSpecial2Above) {
  const ChargeSpriteCase cases[] = {{20, "sQuellarSpecial1"}, {30, "sQuellarCharge"},
                                    {32, "QuellarSpecial2"}, {98, "QuellarSpecial2"}};
  startFight();
  for (const ChargeSpriteCase& c : cases) {
    SCOPED_TRACE(c.level);
    standApart(400);
    quellar().state = 12;
    quellar().sprite = h.sprite("sQuellarCharge");
    // The step adds 2 before it picks the sprite, so the value set is 2 lower: 28 tests level 30,
    // and 30 tests level 32.
    quellar().specialPower = c.level - 2;
    h.step();
    EXPECT_TRUE(shows(quellar(), c.sprite));
  }
}

TEST_F(Quellar, Special1FiresBeam1RightOrBeam2LeftMirroredWithSpecial3) {
  startFight();
  standApart(-400);  // the form to its right
  double qx = quellar().x;
  quellar().state = 13;
  quellar().specialPower = 80;
  h.step();
  EXPECT_TRUE(shows(quellar(), "QuellarSpecial3"));
  Instance* right = h.first("objQuellarSpecial1");
  ASSERT_NE(right, nullptr);
  EXPECT_DOUBLE_EQ(right->hspeed, 35);
  // The beam is created 10 px behind objQuellar and moves 35 px in the same step, so it is found
  // at qx + 25. The shot to the left mirrors this and ends at qx - 25.
  EXPECT_DOUBLE_EQ(right->x, qx - 10 + 35);
  EXPECT_DOUBLE_EQ(quellar().specialPower, 0);
  right->destroy();

  standApart(400);
  qx = quellar().x;
  // The first shot used the charge up, so it is filled again; the state is not set again, and the
  // second shot relies on it still being 13.
  quellar().specialPower = 80;
  h.step();
  Instance* left = h.first("objQuellarSpecial2");
  ASSERT_NE(left, nullptr);
  EXPECT_DOUBLE_EQ(left->hspeed, -35);
  EXPECT_DOUBLE_EQ(left->xscale, -1);
  EXPECT_DOUBLE_EQ(left->x, qx + 10 - 35);
}

TEST_F(Quellar, TheVolleyFiresQuellarBulletFromXMinus10BothWays) {
  startFight();
  standApart(1000);  // between 800 and 1600: the volley
  quellar().state = 9;
  double qx = quellar().x, qy = quellar().y;
  h.step(2);
  EXPECT_TRUE(shows(quellar(), "QuellarKi1"));
  Instance* blast = h.first("objQuellarBullet");
  ASSERT_NE(blast, nullptr);
  EXPECT_DOUBLE_EQ(blast->hspeed, -45);
  EXPECT_DOUBLE_EQ(blast->xscale, -1);
  EXPECT_DOUBLE_EQ(blast->y, qy - 5);
  // After two steps the blast has moved its 45 px only once, so it was created in the second step,
  // 10 px to the left of objQuellar.
  EXPECT_DOUBLE_EQ(blast->x, qx - 10 - 45);
  // One blast costs 30 of the 300 it starts with.
  EXPECT_DOUBLE_EQ(quellar().maxPower, 270);
}

// The state before and after one hit, and the push along x: 1.5 to the right for blast 1, the same
// to the left for blast 2.
struct BlastCase {
  const char* blast;
  int stateBefore;
  int stateAfter;
  double shift;
};

// In state 13 the hit still costs vida, pushes and shows the damage sprite, but the state is kept,
// so a blast cannot break off the firing. From state 1 it leads to the stun, state 8, with timer 2
// at 5.
TEST_F(Quellar, APlayerBlastCosts1AndStunsUnlessItFires) {
  const BlastCase cases[] = {{"objDakroDovBullet1", 1, 8, 1.5}, {"objDakroDovBullet2", 1, 8, -1.5},
                             {"objDakroDovBullet1", 13, 13, 1.5}};
  for (const BlastCase& c : cases) {
    SCOPED_TRACE(std::string(c.blast) + " " + std::to_string(c.stateBefore));
    quellar().state = c.stateBefore;
    quellar().vida = 50;
    quellar().specialPower = 0;
    double x = quellar().x;
    Instance& b = spawnOn(c.blast, quellar());
    int blastId = b.id();
    h.step();
    EXPECT_DOUBLE_EQ(quellar().vida, 49);
    EXPECT_EQ(quellar().state, c.stateAfter);
    if (c.stateAfter == 8) {
      EXPECT_EQ(quellar().timer(2), 5);
    }
    EXPECT_DOUBLE_EQ(quellar().x, x + c.shift);
    EXPECT_TRUE(shows(quellar(), "QuellarDamage3"));
    EXPECT_FALSE(alive(blastId));
    EXPECT_TRUE(h.sawEvent("play soundKiExplotion"));
    const Explosion* e = lastExplosion();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->color, kYellow);
    // The timer is overwritten so that the stun armed here does not run on into the next case.
    quellar().setTimer(2, 0);
  }
}

// The vida left after the hit, starting from 100, and which of objQuellar's own two beams the hit
// removes at once and which it does not name.
struct ProjectileHitCase {
  const char* projectile;
  double vida;
  const char* ownBeamLost;
  const char* ownBeamKept;
};

// Special3 and Special4 cost 25, Special1 and Special2 cost 18. In the same step the hit also ends
// the beam that flies against the projectile, clears the form's special and specialPower, and
// starts a throw-back with timer 2 at 30.
TEST_F(Quellar, PlayerBeamsAndSpecialsThrowItBackAndEndItsOncomingBeam) {
  const ProjectileHitCase cases[] = {{"objZorvannSpecial3", 75, "objQuellarSpecial2", "objQuellarSpecial1"},
                                     {"objZorvannSpecial4", 75, "objQuellarSpecial1", "objQuellarSpecial2"},
                                     {"objZorvannSpecial1", 82, "objQuellarSpecial2", "objQuellarSpecial1"},
                                     {"objZorvannSpecial2", 82, "objQuellarSpecial1", "objQuellarSpecial2"}};
  for (const ProjectileHitCase& c : cases) {
    SCOPED_TRACE(c.projectile);
    quellar().vida = 100;
    quellar().state = 1;
    quellar().sprite = h.sprite("QuellarSpecial3");
    form().special = 1;
    // Both beams are 300 px aside and 500 px off the row, touching neither a fighter nor the
    // projectile, so the loss of one can only come from the hit on objQuellar.
    Instance& lost = spawn(c.ownBeamLost, quellar().x + 300, quellar().y - 500);
    Instance& kept = spawn(c.ownBeamKept, quellar().x - 300, quellar().y - 500);
    int lostId = lost.id(), keptId = kept.id();
    spawnOn(c.projectile, quellar());
    h.step();
    EXPECT_DOUBLE_EQ(quellar().vida, c.vida);
    EXPECT_EQ(quellar().state, 7);
    EXPECT_EQ(quellar().timer(2), 30);
    EXPECT_FALSE(alive(lostId));
    EXPECT_EQ(h.count(c.projectile), 0);
    EXPECT_EQ(form().special, 0);
    EXPECT_DOUBLE_EQ(form().specialPower, 0);
    EXPECT_TRUE(h.sawEvent("play soundQoruExplotion"));
    const Explosion* e = lastExplosion();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->color, kCyan);
    EXPECT_DOUBLE_EQ(e->radius, 10 + 6 * 15);
    h.step();  // the thrown-back sprite ends the other beam in its next step
    EXPECT_FALSE(alive(keptId));
    // The throw has moved objQuellar, so it is put back before the next case.
    quellar().x = 2300;
    quellar().setTimer(2, 0);
  }
}

struct PunchCase {
  const char* formShows;
  const char* quellarShows;  // nullptr: unchanged
  int state;
  int timer;
};

// The hitbox is the same object in each row, so the reaction is read from the sprite the form
// shows. Most blows stun, state 8 for 32 steps; the third blow of combo 2 throws back instead,
// state 7 for 15. Two rows leave the sprite as it was, which is why QuellarKi1 is set first.
TEST_F(Quellar, ThePlayersBlowsStunOrThrowItBack) {
  const PunchCase cases[] = {{"ZorvannCombo1Ataque1", "sQuellarDamage1", 8, 32},
                             {"ZorvannCombo2Ataque1", "sQuellarDamage1", 8, 32},
                             {"ZorvannCombo1Ataque2", "QuellarDamage2", 8, 32},
                             {"ZorvannCombo2Ataque2", "QuellarDamage2", 8, 32},
                             {"ZorvannCombo1Ataque3", "QuellarDamage3", 8, 32},
                             {"ZorvannCombo1Ataque4", nullptr, 8, 32},
                             {"ZorvannCombo2Ataque3", nullptr, 7, 15}};
  for (const PunchCase& c : cases) {
    SCOPED_TRACE(c.formShows);
    quellar().state = 1;
    quellar().vida = 100;
    quellar().maxPower = 300;
    quellar().sprite = h.sprite("QuellarKi1");
    form().sprite = h.sprite(c.formShows);
    spawnOn("objHitbox", quellar());
    spawnOn("objHitbox", quellar());
    h.step();
    EXPECT_EQ(quellar().state, c.state);
    EXPECT_EQ(quellar().timer(2), c.timer);
    EXPECT_TRUE(shows(quellar(), c.quellarShows ? c.quellarShows : "QuellarKi1"));
    // Two hitboxes are placed in one step and both are used up; together they take 0.2 vida and
    // add 0.1 maxPower. Such fractions are not exact in binary, hence the tolerance.
    EXPECT_NEAR(quellar().vida, 99.8, 1e-9);
    EXPECT_NEAR(quellar().maxPower, 300.1, 1e-9);
    EXPECT_EQ(h.count("objHitbox"), 0);
    EXPECT_TRUE(h.sawEvent("play sPunch"));
    quellar().setTimer(2, 0);
    quellar().x = 2300;
  }
}

TEST_F(Quellar, EachBlowDropsAHitbox3PxBehindItsFacing) {
  startFight();
  for (double facing : {1.0, -1.0}) {
    SCOPED_TRACE(facing);
    standApart(-400);
    form().y -= 500;  // out of the hitbox's reach
    quellar().state = 3;
    quellar().sprite = h.sprite("QuellarKi1");
    // The form stands on the right in both passes, so the forced facing alone decides the offset:
    // qx - 3 for 1 and qx + 3 for -1.
    quellar().xscale = facing;
    double qx = quellar().x;
    h.step();
    EXPECT_TRUE(shows(quellar(), "sQuellarCombo1"));
    Instance* box = h.first("objHitbox2");
    ASSERT_NE(box, nullptr);
    EXPECT_DOUBLE_EQ(box->x, qx - 3 * facing);
    EXPECT_DOUBLE_EQ(box->y, quellar().y);
    // The old box is removed so that the next pass finds its own one first.
    h.world().destroyAll(id("objHitbox2"));
  }
}

TEST_F(Quellar, AWallPutsItInMove2) {
  // This is inside the clamp limit of 4000, so the change of state comes from touching the wall
  // and not from being clamped.
  quellar().x = 3990;
  quellar().state = 1;
  h.step();
  EXPECT_EQ(quellar().state, 2);
}

TEST_F(Quellar, ALethalStunOnlyEntersWeekAndArmsNoTimerOfTheForm) {
  quellar().state = 8;
  quellar().vida = 0;
  h.step();
  EXPECT_EQ(quellar().state, 11);
  // A timer reads -1 while it is not armed.
  EXPECT_EQ(form().timer(0), -1);
  EXPECT_EQ(form().death, 0);
}

TEST_F(Quellar, AFightEndsThroughTheResultBannerAfterFiveSeconds) {
  quellar().state = 8;
  quellar().vida = 0;
  h.step();
  ASSERT_EQ(h.count("objEnd6"), 1);
  EXPECT_EQ(form().timer(0), -1);
  // Five seconds at 30 steps a second, and one step more for the change of room to happen.
  h.step(5 * 30 + 1);
  EXPECT_TRUE(h.sawEvent("room Menu3") || h.sawEvent("missing_room Menu3"));
}

TEST_F(Quellar, WeekShowsDamage5AndTheWinBannerAt320) {
  quellar().vida = 0;
  h.step(2);
  EXPECT_EQ(quellar().state, 11);
  EXPECT_TRUE(shows(quellar(), "QuellarDamage5"));
  ASSERT_EQ(h.count("objEnd6"), 1);
  EXPECT_TRUE(shows(*h.first("objEnd6"), "sWin"));
  EXPECT_DOUBLE_EQ(h.first("objEnd6")->x, 640);
  EXPECT_DOUBLE_EQ(h.first("objEnd6")->y, 320);
}

// Both fighters are at 0 in the same step. The count of 1 matters as much as the sprite: a second
// banner for the loss must not appear beside the win.
TEST_F(Quellar, ADoubleKnockOutShowsTheWin) {
  quellar().vida = 0;
  form().vida = 0;
  h.step();
  ASSERT_EQ(h.count("objEnd6"), 1);
  EXPECT_TRUE(shows(*h.first("objEnd6"), "sWin"));
}

// One locked pair; a positive gap puts objQuellar on the right, and creep then has the opposite
// sign, toward the form.
struct CreepCase {
  const char* theirs;
  const char* mine;
  double gap;    // objQuellar's side of the form
  double creep;  // both move this far per step
};

TEST_F(Quellar, InTheClashTheLockedPairCreeps1PxTowardTheForm) {
  const CreepCase cases[] = {{"objQuellarSpecial2", "objZorvannSpecial3", 600, -1},
                             {"objQuellarSpecial1", "objZorvannSpecial4", -600, 1},
                             {"objQuellarSpecial2", "objZorvannSpecial1", 600, -1},
                             {"objQuellarSpecial1", "objZorvannSpecial2", -600, 1}};
  for (const CreepCase& c : cases) {
    SCOPED_TRACE(c.mine);
    // Each case gets its own room, since a lock leaves the states, clash and both projectiles
    // changed.
    sky::testing::GameHarness fresh{"StageQuellar"};
    auto& f = *fresh.first<core::PlayerForm>("objZorvannLyr");
    auto& q = *fresh.first<core::Opponent>("objQuellar");
    f.x = 1700;
    q.x = 1700 + c.gap;
    f.y = q.y = 1000;
    q.sprite = fresh.sprite("QuellarSpecial3");
    q.state = 13;
    f.special = 1;
    // Halfway between the fighters, 2000 for a gap of 600, and at y 600 while they stand at 1000,
    // so the pair touches only each other.
    double at = f.x + c.gap / 2;
    Instance& theirs = *fresh.world().create(fresh.objectIndex(c.theirs), at, 600).get();
    Instance& mine = *fresh.world().create(fresh.objectIndex(c.mine), at, 600).get();
    fresh.step();
    ASSERT_EQ(q.state, 14);
    EXPECT_EQ(f.clash, 1);
    // The first step only locks the pair. The places are read after it, so the 1 px measured
    // belongs to the clash itself.
    double tx = theirs.x, mx = mine.x;
    // A charge is set here to show that the clash step empties it.
    f.specialPower = 40;
    fresh.step();
    EXPECT_DOUBLE_EQ(theirs.x, tx + c.creep);
    EXPECT_DOUBLE_EQ(mine.x, mx + c.creep);
    EXPECT_DOUBLE_EQ(f.specialPower, 0);
  }
}

}  // namespace
}  // namespace sky::stage06_test
