// Stage 3's projectiles: only oncoming beams meet, the blasts end on the
// oncoming opponent beam, the opponent's blast ends on any player special or
// beam, trails go when their projectile is pushed back past them.
#include "stage03_fight.h"

namespace sky::stage03_test {
namespace {

using Stage03Projectiles = Stage03;

constexpr double kSkyX = 2000, kSkyY = 500;  // clear of both fighters

struct MeetCase {
  const char* player;
  const char* opponent;
  bool locks;
};

// A lock shows in four places: both beams stop, clash becomes 1 and the opponent goes to state 14.
// A pair that does not lock must leave all four untouched, so each case starts from clash 0 and
// state 1.
TEST_F(Stage03Projectiles, APlayerProjectileLocksOnlyWithTheOncomingBeam) {
  const MeetCase cases[] = {{"objDakroDovQoru1", "objMorduSpecial2", true},
                            {"objDakroDovSpecial1", "objMorduSpecial2", true},
                            {"objDakroDovQoru2", "objMorduSpecial1", true},
                            {"objDakroDovSpecial2", "objMorduSpecial1", true},
                            {"objDakroDovQoru1", "objMorduSpecial1", false},
                            {"objDakroDovSpecial1", "objMorduSpecial1", false},
                            {"objDakroDovQoru2", "objMorduSpecial2", false},
                            {"objDakroDovSpecial2", "objMorduSpecial2", false}};
  for (const MeetCase& c : cases) {
    SCOPED_TRACE(std::string(c.player) + " " + c.opponent);
    mordu().state = 1;
    mordu().sprite = h.sprite("sMorduSpecial");
    form().special = 1;
    form().clash = 0;
    // The beams get speeds of 5 and -5 so that a speed of 0 after the step can only come from a
    // lock.
    Instance& mine = spawn(c.player, kSkyX, kSkyY, 5);
    Instance& theirs = spawn(c.opponent, kSkyX, kSkyY, -5);
    h.step();
    EXPECT_EQ(mine.hspeed == 0, c.locks);
    EXPECT_EQ(theirs.hspeed == 0, c.locks);
    EXPECT_EQ(form().clash, c.locks ? 1 : 0);
    EXPECT_EQ(mordu().state, c.locks ? 14 : 1);
    // Both beams are removed and a step is run before the next pair appears at the same point,
    // where a leftover beam could meet it.
    h.world().destroyAll(mine.object());
    h.world().destroyAll(theirs.object());
    h.step();
  }
}

// The pair and the meeting point match a case that locks; what differs is that the form's special
// is 0.
TEST_F(Stage03Projectiles, NoLockSetsClashOnceTheFormsSpecialIsOver) {
  mordu().sprite = h.sprite("sMorduSpecial");
  form().special = 0;
  spawn("objMorduSpecial2", kSkyX, kSkyY);
  Instance& mine = spawn("objDakroDovQoru1", kSkyX, kSkyY);
  int mineId = mine.id();
  h.step();
  EXPECT_EQ(form().clash, 0);
  EXPECT_FALSE(alive(mineId));  // ended in its own step: the special is 0
}

// The last field speaks of the blast alone: the beam has to outlive the meeting in every case.
struct BlastMeetCase {
  const char* blast;
  const char* beam;
  bool ends;
};

// A blast ends on the opponent's beam with the other number. It passes through the beam with its
// own number, through the opponent's blast and through the player's own beam.
TEST_F(Stage03Projectiles, AnEnergyBlastEndsOnlyOnTheOncomingOpponentBeam) {
  const BlastMeetCase cases[] = {{"objDakroDovBullet1", "objMorduSpecial2", true},
                                 {"objDakroDovBullet2", "objMorduSpecial1", true},
                                 {"objDakroDovBullet1", "objMorduSpecial1", false},
                                 {"objDakroDovBullet2", "objMorduSpecial2", false},
                                 {"objDakroDovBullet1", "objMorduBullet", false},
                                 {"objDakroDovBullet2", "objMorduBullet", false},
                                 {"objDakroDovBullet1", "objDakroDovQoru1", false}};
  for (const BlastMeetCase& c : cases) {
    SCOPED_TRACE(std::string(c.blast) + " " + c.beam);
    // This sprite and the special below keep both sides' beams alive through the step, so a beam
    // that disappears would be the blast's doing.
    mordu().sprite = h.sprite("sMorduSpecial");
    form().special = 1;
    Instance& blast = spawn(c.blast, kSkyX, kSkyY);
    Instance& beam = spawn(c.beam, kSkyX, kSkyY);
    int blastId = blast.id(), beamId = beam.id();
    h.step();
    EXPECT_EQ(alive(blastId), !c.ends);
    EXPECT_TRUE(alive(beamId));
    h.world().destroyAll(id(c.blast));
    h.world().destroyAll(id(c.beam));
    h.step();
  }
}

// Direction does not matter here, unlike for the player's blasts: both numbers of both kinds end
// the opponent's blast, and the player's projectile flies on.
TEST_F(Stage03Projectiles, TheOpponentsBlastEndsOnAnyPlayerSpecialOrBeam) {
  for (const char* p : {"objDakroDovQoru1", "objDakroDovQoru2", "objDakroDovSpecial1", "objDakroDovSpecial2"}) {
    SCOPED_TRACE(p);
    form().special = 1;
    Instance& blast = spawn("objMorduBullet", kSkyX, kSkyY);
    Instance& mine = spawn(p, kSkyX, kSkyY);
    int blastId = blast.id(), mineId = mine.id();
    h.step();
    EXPECT_FALSE(alive(blastId));
    EXPECT_TRUE(alive(mineId));
    h.world().destroyAll(id(p));
    h.step();
  }
}

// Sixty moves of 45 px take the blast from 100 to 2800. It crosses the opponent's x on the way,
// but at kSkyY it passes clear of both fighters.
TEST_F(Stage03Projectiles, ABlastThatMeetsNothingFliesOn) {
  Instance& blast = spawn("objDakroDovBullet1", 100, kSkyY, 45);
  int blastId = blast.id();
  h.step(60);
  EXPECT_TRUE(alive(blastId));
  EXPECT_DOUBLE_EQ(blast.x, 100 + 60 * 45);
}

struct EndCase {
  const char* projectile;
  const char* trail;
  double x;  // on objMordu or on the right-hand wall
};

// The three places are the opponent's own x, the right-hand wall and the left-hand wall. In each
// the projectile takes its trail with it and the form's special is closed down completely.
TEST_F(Stage03Projectiles, ASpecialOrBeamEndsWithItsTrailOnTheOpponentOrAWall) {
  const EndCase cases[] = {{"objDakroDovQoru1", "objDakroDovQoruAura1", 2300},
                           {"objDakroDovSpecial2", "objDakroDovSpecialAura2", 3990},
                           {"objDakroDovSpecial1", "objDakroDovSpecialAura1", 10}};
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.projectile);
    mordu().state = 0;
    form().special = 1;
    // Clash and specialPower start above 0 so that their reset can be seen.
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
  }
}

// Each step adds one segment, so the count goes from 1 to 2. Without the clean-up the last count
// would be 3: the two old segments and the new one.
TEST_F(Stage03Projectiles, EachStepLaysATrailSegmentThatGoesOncePushedBackPastIt) {
  form().special = 1;
  Instance& beam = spawn("objDakroDovQoru1", kSkyX, kSkyY);
  h.step();
  EXPECT_EQ(h.count("objDakroDovQoruAura1"), 1);
  h.step();
  EXPECT_EQ(h.count("objDakroDovQoruAura1"), 2);
  beam.x = kSkyX - 1;  // pushed back behind every segment
  h.step();
  EXPECT_EQ(h.count("objDakroDovQoruAura1"), 1);  // only the one laid this step
  EXPECT_TRUE(h.sawEvent("play soundClash"));
}

TEST_F(Stage03Projectiles, TheOpponentsBeamLivesOnlyWhileItShowsSMorduSpecial) {
  mordu().sprite = h.sprite("sMorduSpecial");
  Instance& beam = spawn("objMorduSpecial1", kSkyX, kSkyY, 35);
  int beamId = beam.id();
  // Three steps with the sprite unchanged show first that the beam does not end by itself; then a
  // single step with another sprite ends it.
  h.step(3);
  EXPECT_TRUE(alive(beamId));
  EXPECT_EQ(h.count("objDakroDovQoruAura1") + h.count("objDakroDovSpecialAura1"), 0);
  mordu().sprite = h.sprite("sMorduKi");
  h.step();
  EXPECT_FALSE(alive(beamId));
}

// The opponent starts in its firing state, 13. The beam's contact with the form both removes the
// beam and sends the opponent back to moving, state 2.
TEST_F(Stage03Projectiles, TheOpponentsBeamEndsOnTheFormAndPutsItInMove) {
  mordu().sprite = h.sprite("sMorduSpecial");
  mordu().state = 13;
  spawnOn("objMorduSpecial2", form());
  h.step();
  EXPECT_EQ(h.count("objMorduSpecial2"), 0);
  EXPECT_EQ(mordu().state, 2);
}

}  // namespace
}  // namespace sky::stage03_test
