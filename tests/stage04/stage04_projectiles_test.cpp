// Stage 4's projectiles: the player form's energy blasts end on the blasts
// and beams their table names (stages 4, 5, 6 and 9) and pass through the
// rest; the opponent's blast ends on any player special or beam; specials
// and beams meet only the oncoming beam; the opponent's beams lay their
// trails (the leftward one 10 px to its left) and put it back in Move
// whenever they end by their own rules.
#include "stage04_fight.h"

namespace sky::stage04_test {
namespace {

using Stage04Projectiles = Stage04;

constexpr double kSkyX = 2000, kSkyY = 500;  // clear of both fighters

struct BlastMeetCase {
  const char* blast;
  const char* other;
  bool ends;
};

// The two bullets do not mirror each other: Bullet2 ends on both of objBrakka's beams, while
// Bullet1 passes through objBrakkaSpecial1. The last row adds the form's own projectiles, which
// end neither. Both objects are spawned on the same spot without speed, so they overlap in the
// step that is checked.
TEST_F(Stage04Projectiles, APlayerBlastEndsOnlyOnWhatItsTableNames) {
  const BlastMeetCase cases[] = {
      {"objDakroLyrBullet1", "objBrakkaBullet", true},    {"objDakroLyrBullet2", "objBrakkaBullet", true},
      {"objDakroLyrBullet1", "objBrakkaSpecial1", false}, {"objDakroLyrBullet2", "objBrakkaSpecial1", true},
      {"objDakroLyrBullet1", "objBrakkaSpecial2", true},  {"objDakroLyrBullet2", "objBrakkaSpecial2", true},
      {"objDakroLyrBullet1", "objSivvoBullet", false},    {"objDakroLyrBullet2", "objSivvoBullet", true},
      {"objDakroLyrBullet1", "objSivoSpecial1", false},   {"objDakroLyrBullet2", "objSivoSpecial1", true},
      {"objDakroLyrBullet1", "objSivoSpecial2", true},    {"objDakroLyrBullet2", "objSivoSpecial2", false},
      {"objDakroLyrBullet1", "objQuellarBullet", true},   {"objDakroLyrBullet2", "objQuellarBullet", true},
      {"objDakroLyrBullet1", "objYaskaSpecial1", false},  {"objDakroLyrBullet2", "objYaskaSpecial1", true},
      {"objDakroLyrBullet1", "objYaskaSpecial2", true},   {"objDakroLyrBullet2", "objYaskaSpecial2", false},
      {"objDakroLyrBullet1", "objYaskaBullet", true},     {"objDakroLyrBullet2", "objYaskaBullet", true},
      {"objDakroLyrBullet1", "objDakroLyrQoru1", false},  {"objDakroLyrBullet2", "objDakroLyrSpecial2", false}};
  for (const BlastMeetCase& c : cases) {
    if (!registered(c.other)) continue;  // a later stage not built yet
    SCOPED_TRACE(std::string(c.blast) + " " + c.other);
    brakka().state = kInert;
    // The fire pose and `special` at 1 keep the opponent's beams and the form's projectiles from
    // ending by their own rules before the blast can meet them.
    brakka().sprite = h.sprite("sBrakkaSpecial2");
    form().special = 1;
    Instance& blast = spawn(c.blast, kSkyX, kSkyY);
    spawn(c.other, kSkyX, kSkyY);
    int blastId = blast.id();
    h.step();
    EXPECT_EQ(alive(blastId), !c.ends);
    // Either object may have survived, depending on the case, so both kinds are cleared before the
    // next pair uses the same spot.
    h.world().destroyAll(id(c.blast));
    h.world().destroyAll(id(c.other));
    h.step();
  }
}

// One meeting is checked from both sides: the player's bullet ends and the opponent's goes on.
// That is why the cleanup removes objBrakkaBullet alone.
TEST_F(Stage04Projectiles, TheOpponentsBlastFliesOnThroughPlayerBlasts) {
  for (const char* p : {"objDakroLyrBullet1", "objDakroLyrBullet2"}) {
    SCOPED_TRACE(p);
    Instance& theirs = spawn("objBrakkaBullet", kSkyX, kSkyY);
    Instance& mine = spawn(p, kSkyX, kSkyY);
    int theirsId = theirs.id(), mineId = mine.id();
    h.step();
    EXPECT_TRUE(alive(theirsId));
    EXPECT_FALSE(alive(mineId));
    h.world().destroyAll(id("objBrakkaBullet"));
    h.step();
  }
}

TEST_F(Stage04Projectiles, TheOpponentsBlastEndsOnAnyPlayerSpecialOrBeam) {
  for (const char* p : {"objDakroLyrQoru1", "objDakroLyrQoru2", "objDakroLyrSpecial1", "objDakroLyrSpecial2"}) {
    SCOPED_TRACE(p);
    // With `special` at 0 the player's projectile would end in its own step and the blast would
    // have nothing to meet.
    form().special = 1;
    Instance& blast = spawn("objBrakkaBullet", kSkyX, kSkyY);
    Instance& mine = spawn(p, kSkyX, kSkyY);
    int blastId = blast.id(), mineId = mine.id();
    h.step();
    EXPECT_FALSE(alive(blastId));
    EXPECT_TRUE(alive(mineId));
    h.world().destroyAll(id(p));
    h.step();
  }
}

struct MeetCase {
  const char* player;
  const char* opponent;
  bool locks;
};

// A lock shows in four places at once: both speeds drop to 0, `clash` becomes 1 and the opponent
// goes to state 14. A pair flying the same way must leave all four as they were.
TEST_F(Stage04Projectiles, APlayerProjectileLocksOnlyWithTheOncomingBeam) {
  const MeetCase cases[] = {{"objDakroLyrQoru1", "objBrakkaSpecial2", true},
                            {"objDakroLyrSpecial1", "objBrakkaSpecial2", true},
                            {"objDakroLyrQoru2", "objBrakkaSpecial1", true},
                            {"objDakroLyrSpecial2", "objBrakkaSpecial1", true},
                            {"objDakroLyrQoru1", "objBrakkaSpecial1", false},
                            {"objDakroLyrSpecial1", "objBrakkaSpecial1", false},
                            {"objDakroLyrQoru2", "objBrakkaSpecial2", false},
                            {"objDakroLyrSpecial2", "objBrakkaSpecial2", false}};
  for (const MeetCase& c : cases) {
    SCOPED_TRACE(std::string(c.player) + " " + c.opponent);
    brakka().state = kInert;
    // Both projectiles must outlive the step, since their speeds are read afterwards; this pose
    // keeps the opponent's beam alive and `special` at 1 keeps the player's.
    brakka().sprite = h.sprite("sBrakkaSpecial2");
    form().special = 1;
    form().clash = 0;
    // The speeds of 5 and -5 differ from 0 so that a stop can be told from a projectile that never
    // moved.
    Instance& mine = spawn(c.player, kSkyX, kSkyY, 5);
    Instance& theirs = spawn(c.opponent, kSkyX, kSkyY, -5);
    h.step();
    EXPECT_EQ(mine.hspeed == 0, c.locks);
    EXPECT_EQ(theirs.hspeed == 0, c.locks);
    EXPECT_EQ(form().clash, c.locks ? 1 : 0);
    EXPECT_EQ(brakka().state, c.locks ? 14 : kInert);
    h.world().destroyAll(mine.object());
    h.world().destroyAll(theirs.object());
    h.step();
  }
}

// The same pair locks in the test above. Here `special` is 0 from the start, so the player's beam
// is gone before the overlap can count, and neither `clash` nor a trail segment appears.
TEST_F(Stage04Projectiles, NoLockSetsClashOnceTheFormsSpecialIsOver) {
  brakka().state = kInert;
  brakka().sprite = h.sprite("sBrakkaSpecial2");
  form().special = 0;
  spawn("objBrakkaSpecial2", kSkyX, kSkyY);
  Instance& mine = spawn("objDakroLyrQoru1", kSkyX, kSkyY);
  int mineId = mine.id();
  h.step();
  EXPECT_EQ(form().clash, 0);
  EXPECT_FALSE(alive(mineId));  // ended in its own step: the special is 0
  EXPECT_EQ(h.count("objDakroLyrQoruAura1"), 0);
}

struct EndCase {
  const char* projectile;
  const char* trail;
  double x;  // on objBrakka or on a wall
};

// The wall cases do not depend on the flight direction: the rightward Special1 ends at the left
// wall, x 10, and the leftward Special2 at the right one, x 3990. Only the first case ends on the
// opponent, placed at 2300.
TEST_F(Stage04Projectiles, ASpecialOrBeamEndsWithItsTrailOnTheOpponentOrAWall) {
  const EndCase cases[] = {{"objDakroLyrQoru1", "objDakroLyrQoruAura1", 2300},
                           {"objDakroLyrQoru2", "objDakroLyrQoruAura2", 10},
                           {"objDakroLyrSpecial2", "objDakroLyrSpecialAura2", 3990},
                           {"objDakroLyrSpecial1", "objDakroLyrSpecialAura1", 10}};
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.projectile);
    brakka().state = kInert;
    brakka().x = 2300;
    brakka().y = 1000;
    // These three start away from 0, so the zeros checked below prove that the ending projectile
    // cleared them.
    form().special = 1;
    form().clash = 1;
    form().specialPower = 40;
    spawn(c.trail, c.x, 1000);
    Instance& p = spawn(c.projectile, c.x, 1000);
    int pid = p.id();
    h.step();
    EXPECT_FALSE(alive(pid));
    EXPECT_EQ(h.count(c.trail), 0);
    EXPECT_EQ(form().special, 0);
    EXPECT_EQ(form().clash, 0);
    EXPECT_DOUBLE_EQ(form().specialPower, 0);
    brakka().setTimer(2, 0);
  }
}

// The beam has no speed, so its first two segments both lie at 2000. Moved to 1999 it is behind
// both: they go, and the step lays a new one, which takes the count from 2 to 1.
TEST_F(Stage04Projectiles, EachStepLaysATrailSegmentThatGoesOncePushedBackPastIt) {
  const std::pair<const char*, const char*> cases[] = {{"objDakroLyrQoru1", "objDakroLyrQoruAura1"},
                                                       {"objDakroLyrSpecial1", "objDakroLyrSpecialAura1"}};
  for (const auto& [projectile, trail] : cases) {
    SCOPED_TRACE(projectile);
    // Needed for the beam to live through the steps below; at 0 it would end before laying a
    // segment.
    form().special = 1;
    Instance& beam = spawn(projectile, kSkyX, kSkyY);
    h.step();
    EXPECT_EQ(h.count(trail), 1);
    EXPECT_DOUBLE_EQ(h.first(trail)->x, kSkyX);
    h.step();
    EXPECT_EQ(h.count(trail), 2);
    beam.x = kSkyX - 1;  // pushed back behind every segment
    h.step();
    EXPECT_EQ(h.count(trail), 1);  // only the one laid this step
    EXPECT_TRUE(h.sawEvent("play soundClash"));
    h.world().destroyAll(beam.object());
    h.world().destroyAll(id(trail));
  }
}

struct OpponentTrailCase {
  const char* beam;
  const char* trail;
  double trailX;  // from the beam's x
  double pushedBack;
};

// With the beam at 2000, Special1 lays its segment at 2000 and Special2 at 1990. Each is then
// pushed back against its flight, Special1 to 1989 and Special2 to 1991, so the old segment goes
// and the new one keeps the count at 1.
TEST_F(Stage04Projectiles, TheOpponentsBeamsLayTheirTrailsWhereTheirSideSays) {
  const OpponentTrailCase cases[] = {{"objBrakkaSpecial1", "objBrakkaAura1", 0, -11},
                                     {"objBrakkaSpecial2", "objBrakkaAura2", -10, 1}};
  for (const OpponentTrailCase& c : cases) {
    SCOPED_TRACE(c.beam);
    brakka().state = kInert;
    brakka().sprite = h.sprite("sBrakkaSpecial2");
    Instance& beam = spawn(c.beam, kSkyX, kSkyY);
    h.step();
    ASSERT_EQ(h.count(c.trail), 1);
    EXPECT_DOUBLE_EQ(h.first(c.trail)->x, kSkyX + c.trailX);
    EXPECT_DOUBLE_EQ(h.first(c.trail)->y, kSkyY);
    beam.x = kSkyX + c.trailX + c.pushedBack;  // pushed back past the segment
    h.step();
    EXPECT_EQ(h.count(c.trail), 1);  // only the one laid this step
    h.world().destroyAll(beam.object());
    h.world().destroyAll(id(c.trail));
  }
}

struct BeamEndCase {
  const char* beam;
  const char* trail;
  const char* how;
};

// Each case lets the beam lay a trail in the fire pose, then brings about one way of ending.
// Whatever the cause, the beam, its trail and the opponent's state must all change in that single
// step.
TEST_F(Stage04Projectiles, AnOpponentBeamEndsWithItsTrailAndPutsTheOpponentInMove) {
  const BeamEndCase cases[] = {{"objBrakkaSpecial1", "objBrakkaAura1", "fire pose left"},
                               {"objBrakkaSpecial2", "objBrakkaAura2", "fire pose left"},
                               {"objBrakkaSpecial2", "objBrakkaAura2", "reaches the form"},
                               {"objBrakkaSpecial1", "objBrakkaAura1", "reaches a wall"}};
  for (const BeamEndCase& c : cases) {
    SCOPED_TRACE(std::string(c.beam) + " " + c.how);
    const std::string how = c.how;
    brakka().state = 13;
    brakka().sprite = h.sprite("sBrakkaSpecial2");
    form().state = 105;
    Instance& beam = spawn(c.beam, kSkyX, kSkyY);
    int beamId = beam.id();
    h.step(2);
    ASSERT_GT(h.count(c.trail), 0);
    // Set to inert after the trail is laid, so that the 2 checked below comes from the beam's end
    // and not from the opponent's own script.
    brakka().state = kInert;
    // A sprite other than the fire pose is enough to end the beam, even in the open sky.
    if (how == "fire pose left") brakka().sprite = h.sprite("sBrakkaKi1");
    if (how == "reaches the form") {
      beam.x = form().x;
      beam.y = form().y;
    }
    if (how == "reaches a wall") {
      beam.x = 3990;
      beam.y = 1000;
    }
    h.step();
    EXPECT_FALSE(alive(beamId));
    EXPECT_EQ(h.count(c.trail), 0);
    EXPECT_EQ(brakka().state, 2);
    // The beam that reaches the form costs it health and throws it out of 105, so health, state
    // and a possible banner are put back before the next case.
    form().vida = 100;
    form().state = 105;
    h.world().destroyAll(id("objEnd4"));
    h.step();
  }
}

}  // namespace
}  // namespace sky::stage04_test
