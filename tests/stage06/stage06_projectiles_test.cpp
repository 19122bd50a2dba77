// Stage 6's projectiles: the form's specials and beams with their trails,
// which lock only with the oncoming beam of objQuellar, objQuellar's beams
// and its energy blast, and stage 3's blasts meeting objQuellar's beams.
#include <string>

#include "stage06_fight.h"

namespace sky::stage06_test {
namespace {

using Stage06Projectiles = Stage06;

// The sign of speed gives the direction the projectile is made for: 1 and 3 fly right, 2 and 4
// left.
struct TrailCase {
  const char* projectile;
  const char* trail;
  double speed;
};

// Here each of the four has a trail object of its own, while in stage 5 the form's Special3 and
// Special4 lay none. Three steps must give exactly three segments, one a step. Clearing special
// then removes projectile and trail in a single step.
TEST_F(Stage06Projectiles, EachProjectileLaysItsOwnTrailAndEndsWithTheOwnersSpecial) {
  const TrailCase cases[] = {{"objZorvannSpecial1", "objZorvannSpecialAura1", 35},
                             {"objZorvannSpecial2", "objZorvannSpecialAura2", -35},
                             {"objZorvannSpecial3", "objZorvannSpecialAura3", 35},
                             {"objZorvannSpecial4", "objZorvannSpecialAura4", -35}};
  for (const TrailCase& c : cases) {
    SCOPED_TRACE(c.projectile);
    form().special = 1;
    Instance& p = spawn(c.projectile, 2000, 400, c.speed);
    double x = p.x;
    h.step(3);
    EXPECT_DOUBLE_EQ(p.x, x + 3 * c.speed);
    EXPECT_EQ(h.count(c.trail), 3);
    EXPECT_TRUE(h.sawEvent("play soundClash"));
    form().special = 0;
    h.step();
    EXPECT_EQ(h.count(c.projectile), 0);
    EXPECT_EQ(h.count(c.trail), 0);
  }
}

TEST_F(Stage06Projectiles, ATrailSegmentGoesOnceItsProjectileIsPushedBackBehindIt) {
  form().special = 1;
  Instance& p = spawn("objZorvannSpecial3", 2000, 400);
  h.step();
  ASSERT_EQ(h.count("objZorvannSpecialAura3"), 1);
  // The segment at 2000 is now ahead of the projectile at 1995, so it has to go in the same step
  // that lays a new one. If it stayed, the count below would be 2.
  p.x -= 5;
  h.step();
  EXPECT_EQ(h.count("objZorvannSpecialAura3"), 1);  // only the one laid this step
}

struct LockCase {
  const char* mine;
  const char* theirs;
  bool locks;
};

// All eight pairings are run. A lock shows in four places at once: clash becomes 1, objQuellar
// goes from state 13 to 14, and both speeds drop from 35 to 0. A pair that passes keeps its
// values.
TEST_F(Stage06Projectiles, AProjectileLocksOnlyWithTheBeamFlyingTowardIt) {
  const LockCase cases[] = {{"objZorvannSpecial1", "objQuellarSpecial2", true},
                            {"objZorvannSpecial3", "objQuellarSpecial2", true},
                            {"objZorvannSpecial2", "objQuellarSpecial1", true},
                            {"objZorvannSpecial4", "objQuellarSpecial1", true},
                            {"objZorvannSpecial1", "objQuellarSpecial1", false},
                            {"objZorvannSpecial3", "objQuellarSpecial1", false},
                            {"objZorvannSpecial2", "objQuellarSpecial2", false},
                            {"objZorvannSpecial4", "objQuellarSpecial2", false}};
  for (const LockCase& c : cases) {
    SCOPED_TRACE(std::string(c.mine) + " " + c.theirs);
    // A new room for each pairing keeps the clash and state left by one lock out of the next case.
    sky::testing::GameHarness fresh{"StageQuellar"};
    auto& f = *fresh.first<core::PlayerForm>("objZorvannLyr");
    auto& q = *fresh.first<core::Opponent>("objQuellar");
    q.sprite = fresh.sprite("QuellarSpecial3");
    q.state = 13;
    q.specialPower = 0;
    f.special = 1;
    Instance& mine = *fresh.world().create(fresh.objectIndex(c.mine), 2000, 500).get();
    Instance& theirs = *fresh.world().create(fresh.objectIndex(c.theirs), 2000, 500).get();
    // Both get the same speed, so they stay together whatever happens, and the result depends on
    // which objects meet and not on their real direction.
    mine.hspeed = theirs.hspeed = 35;
    fresh.step();
    EXPECT_EQ(f.clash, c.locks ? 1 : 0);
    EXPECT_EQ(q.state, c.locks ? 14 : 13);
    EXPECT_DOUBLE_EQ(mine.hspeed, c.locks ? 0 : 35);
    EXPECT_DOUBLE_EQ(theirs.hspeed, c.locks ? 0 : 35);
  }
}

// The first x is objQuellar's own, read once before the loop starts, and the second lies on the
// right wall. Both ends must clear the same things: the projectile, its trail and the form's
// special, specialPower and clash.
TEST_F(Stage06Projectiles, AProjectileReachingTheOpponentOrAWallEndsWithItsTrail) {
  for (double x : {quellar().x, 3990.0}) {
    SCOPED_TRACE(x);
    quellar().state = 1;
    form().special = 1;
    form().specialPower = 40;
    form().clash = 1;
    Instance& p = spawn("objZorvannSpecial3", x, quellar().y);
    // This segment is placed by hand 40 px behind, because the projectile ends in its first step
    // and has no flight in which to lay a trail.
    spawn("objZorvannSpecialAura3", x - 40, quellar().y);
    int pid = p.id();
    h.step();
    EXPECT_FALSE(alive(pid));
    EXPECT_EQ(h.count("objZorvannSpecialAura3"), 0);
    EXPECT_EQ(form().special, 0);
    EXPECT_DOUBLE_EQ(form().specialPower, 0);
    EXPECT_EQ(form().clash, 0);
    // The hit in the first pass throws objQuellar back, so its place is set again.
    quellar().x = 2300;
  }
}

// The beam looks at its owner's sprite in each step and ends once it is no longer QuellarSpecial3.
// In stage 5 the same ending also sends objSivo to state 2; here the state must stay 1.
TEST_F(Stage06Projectiles, AQuellarBeamLivesWhileItShowsSpecial3) {
  quellar().state = 1;
  quellar().sprite = h.sprite("QuellarSpecial3");
  spawn("objQuellarSpecial1", 2000, 400, 35);
  h.step();
  EXPECT_EQ(h.count("objQuellarSpecial1"), 1);
  EXPECT_EQ(quellar().state, 1);
  quellar().sprite = h.sprite("QuellarSpecial2");
  h.step();
  EXPECT_EQ(h.count("objQuellarSpecial1"), 0);
  EXPECT_EQ(quellar().state, 1);  // changes no state of its owner
}

// Reaching a target, unlike losing the pose, does change the owner: state 13 becomes 2. The beam
// starts either on the form or on the left wall at x 10, so one step is enough.
TEST_F(Stage06Projectiles, AQuellarBeamEndsOnTheFormOrAWallAndPutsItInMove) {
  for (bool wall : {false, true}) {
    SCOPED_TRACE(wall);
    quellar().state = 13;
    quellar().sprite = h.sprite("QuellarSpecial3");
    Instance& beam = wall ? spawn("objQuellarSpecial2", 10, 400) : spawnOn("objQuellarSpecial2", form());
    int beamId = beam.id();
    h.step();
    EXPECT_FALSE(alive(beamId));
    EXPECT_EQ(quellar().state, 2);
  }
}

TEST_F(Stage06Projectiles, QuellarBulletEndsOnAnySpecialOrBeamWhichFliesOn) {
  for (const char* p : {"objZorvannSpecial1", "objZorvannSpecial2", "objZorvannSpecial3", "objZorvannSpecial4"}) {
    SCOPED_TRACE(p);
    // The form's projectile needs special set to last through the step; otherwise its survival
    // could not be checked.
    form().special = 1;
    Instance& mine = spawn(p, 2000, 300);
    Instance& blast = spawn("objQuellarBullet", 2000, 300);
    int mineId = mine.id(), blastId = blast.id();
    h.step();
    EXPECT_FALSE(alive(blastId));
    EXPECT_TRUE(alive(mineId));
    h.world().destroyAll(id(p));
    h.step();
  }
}

// These projectiles belong to a different form and nothing is set up for their owner, so the test
// checks only that the blast ends and not what becomes of them.
TEST_F(Stage06Projectiles, QuellarBulletEndsOnTheLaterStagesProjectilesItMeetsAgain) {
  for (const char* p : {"objDakroLyrnSpecial1", "objDakroLyrnSpecial2", "objDakroLyrnSpecial3",
                        "objDakroLyrnSpecial4", "objDakroLyrBullet1", "objDakroLyrBullet2"}) {
    SCOPED_TRACE(p);
    spawn(p, 2000, 300);
    Instance& blast = spawn("objQuellarBullet", 2000, 300);
    int blastId = blast.id();
    h.step();
    EXPECT_FALSE(alive(blastId));
    h.world().destroyAll(id(p));
    h.step();
  }
}

// Unlike specials and beams, a small blast does not stop objQuellar's: both are still there after
// overlapping for a step.
TEST_F(Stage06Projectiles, QuellarBulletPassesThroughTheFormsBlasts) {
  for (const char* b : {"objDakroDovBullet1", "objDakroDovBullet2"}) {
    SCOPED_TRACE(b);
    Instance& mine = spawn(b, 2000, 300);
    Instance& blast = spawn("objQuellarBullet", 2000, 300);
    int mineId = mine.id(), blastId = blast.id();
    h.step();
    EXPECT_TRUE(alive(blastId));
    EXPECT_TRUE(alive(mineId));
    h.world().destroyAll(id(b));
    // Both survive, so both are removed, or the next case would start with an extra blast on the
    // same spot.
    h.world().destroyAll(id("objQuellarBullet"));
  }
}

// A blast, a beam and whether the blast ends; the beam is expected to fly on in each case.
struct BlastMeetsBeamCase {
  const char* blast;
  const char* beam;
  bool ends;
};

// The two blasts and two beams give four pairings, and only the opposed ones count: blast 1 ends
// on beam 2 and blast 2 on beam 1. No lock happens here, as the beam simply outlives the blast.
TEST_F(Stage06Projectiles, StageThreesBlastsEndOnTheQuellarBeamFlyingTowardThem) {
  const BlastMeetsBeamCase cases[] = {{"objDakroDovBullet1", "objQuellarSpecial2", true},
                                      {"objDakroDovBullet2", "objQuellarSpecial1", true},
                                      {"objDakroDovBullet1", "objQuellarSpecial1", false},
                                      {"objDakroDovBullet2", "objQuellarSpecial2", false}};
  for (const BlastMeetsBeamCase& c : cases) {
    SCOPED_TRACE(std::string(c.blast) + " " + c.beam);
    quellar().state = 1;
    // The beam needs this pose from its owner, or it would end in the step and fail the check that
    // it is still alive.
    quellar().sprite = h.sprite("QuellarSpecial3");
    Instance& blast = spawn(c.blast, 2000, 300);
    Instance& beam = spawn(c.beam, 2000, 300);
    int blastId = blast.id(), beamId = beam.id();
    h.step();
    EXPECT_EQ(alive(blastId), !c.ends);
    EXPECT_TRUE(alive(beamId));
    h.world().destroyAll(id(c.blast));
    h.world().destroyAll(id(c.beam));
  }
}

}  // namespace
}  // namespace sky::stage06_test
