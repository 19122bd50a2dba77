// Stage 7's projectiles: the form's specials and beams and the opponent's
// beams lock only with the oncoming one of the other side, end with their
// trails, and the blasts of stages 1 and 3 end on stage 7's projectiles.
#include "stage07_fight.h"

namespace sky::stage07_test {
namespace {

using Stage07Projectiles = Stage07;

constexpr double kSkyX = 2000, kSkyY = 300;  // away from both fighters and the walls

struct MeetCase {
  const char* player;
  const char* opponent;
  bool locks;
};

// The speeds are 5 and -5 in all eight cases, so the pairs that must not lock also run into each
// other here. What decides is the object: 1 and 3 of the form go with the opponent's 2, and 2 and
// 4 with its 1.
TEST_F(Stage07Projectiles, APlayerProjectileAndAnOpponentBeamLockOnlyWhenTheyMeetHeadOn) {
  const MeetCase cases[] = {{"objOrviSpecial1", "objDakroSpecial2", true},
                            {"objOrviSpecial3", "objDakroSpecial2", true},
                            {"objOrviSpecial2", "objDakroSpecial1", true},
                            {"objOrviSpecial4", "objDakroSpecial1", true},
                            {"objOrviSpecial1", "objDakroSpecial1", false},
                            {"objOrviSpecial3", "objDakroSpecial1", false},
                            {"objOrviSpecial2", "objDakroSpecial2", false},
                            {"objOrviSpecial4", "objDakroSpecial2", false}};
  for (const MeetCase& c : cases) {
    SCOPED_TRACE(std::string(c.player) + " " + c.opponent);
    // A lock in the case before leaves the opponent in state 14 and clash at 1, so both are set
    // back before the next pair is made.
    dakro().state = kOff;
    dakro().sprite = h.sprite("DakroLyrnSpecial3");
    form().special = 1;
    form().clash = 0;
    Instance& mine = spawn(c.player, kSkyX, kSkyY, 5);
    Instance& theirs = spawn(c.opponent, kSkyX, kSkyY, -5);
    h.step();
    // Both start with a speed other than 0, so a speed of 0 after the step can only mean the lock
    // stopped them.
    EXPECT_EQ(mine.hspeed == 0, c.locks);
    EXPECT_EQ(theirs.hspeed == 0, c.locks);
    EXPECT_EQ(form().clash, c.locks ? 1 : 0);
    EXPECT_EQ(dakro().state, c.locks ? 14 : kOff);
    h.world().destroyAll(mine.object());
    h.world().destroyAll(theirs.object());
    h.step();
  }
}

// The flag speaks of the blast alone; the other projectile has to survive in all cases.
struct BlastMeetCase {
  const char* blast;
  const char* other;
  bool ends;
};

// Each of the form's two blasts ends on the one opponent beam that flies against it and passes
// through the other, while the opponent's blast ends on all four projectiles of the form. Both
// objects are made on one spot without speed, so they touch in the first step.
TEST_F(Stage07Projectiles, BlastsEndOnTheProjectilesTheirListsName) {
  const BlastMeetCase cases[] = {{"objDakroDovBullet1", "objDakroSpecial2", true},
                                 {"objDakroDovBullet2", "objDakroSpecial1", true},
                                 {"objDakroDovBullet1", "objDakroSpecial1", false},
                                 {"objDakroDovBullet2", "objDakroSpecial2", false},
                                 {"objBullet2", "objOrviSpecial1", true},
                                 {"objBullet2", "objOrviSpecial2", true},
                                 {"objBullet2", "objOrviSpecial3", true},
                                 {"objBullet2", "objOrviSpecial4", true}};
  for (const BlastMeetCase& c : cases) {
    SCOPED_TRACE(std::string(c.blast) + " " + c.other);
    dakro().state = kOff;
    dakro().sprite = h.sprite("DakroLyrnSpecial3");
    // Needed by the last four cases, where the form's projectile would otherwise end by itself and
    // fail the check that it is still alive.
    form().special = 1;
    Instance& blast = spawn(c.blast, kSkyX, kSkyY);
    Instance& other = spawn(c.other, kSkyX, kSkyY);
    const int blastId = blast.id(), otherId = other.id();
    const sky::ObjectId blastObject = blast.object(), otherObject = other.object();
    h.step();  // the blast may be gone after this: use only what was read before
    EXPECT_EQ(!alive(blastId), c.ends);
    EXPECT_TRUE(alive(otherId));  // a blast harms no projectile
    h.world().destroyAll(blastObject);
    h.world().destroyAll(otherObject);
    h.step();
  }
}

// Eight passes, four projectiles by two obstacles, share one room. The trail segment is placed far
// from the impact, so its removal shows that the projectile's end clears its trail wherever the
// segments are.
TEST_F(Stage07Projectiles, ASpecialOrBeamEndsWithItsTrailOnTheOpponentOrAWall) {
  const char* projectiles[] = {"objOrviSpecial1", "objOrviSpecial2", "objOrviSpecial3", "objOrviSpecial4"};
  const char* trails[] = {"objOrviSpecialAura1", "objOrviSpecialAura2", "objOrviSpecialAura3",
                          "objOrviSpecialAura4"};
  for (int i = 0; i < 4; ++i) {
    for (bool wall : {false, true}) {
      SCOPED_TRACE(std::string(projectiles[i]) + (wall ? " wall" : " opponent"));
      dakro().state = kOff;
      form().special = 1;
      form().clash = 1;
      // Values other than 0 for special, clash and the level make it visible that the end of the
      // projectile resets all three.
      form().specialPower = 30;
      Instance& p = wall ? spawn(projectiles[i], 10, 1000) : spawnOn(projectiles[i], dakro());
      spawn(trails[i], kSkyX, kSkyY);
      int pid = p.id();
      h.step();
      EXPECT_FALSE(alive(pid));
      EXPECT_EQ(h.count(trails[i]), 0);
      EXPECT_EQ(form().special, 0);
      EXPECT_EQ(form().clash, 0);
      EXPECT_DOUBLE_EQ(form().specialPower, 0);
      // A hit costs the opponent health, so it is refilled to keep the hits of several passes from
      // adding up to a defeat.
      dakro().vida = 100;
    }
  }
}

TEST_F(Stage07Projectiles, AProjectileEndsWithItsTrailOnceTheFormsSpecialIsOver) {
  form().special = 1;
  Instance& p = spawn("objOrviSpecial3", kSkyX, kSkyY, 35);
  int pid = p.id();
  // The projectile lays one segment per step, hence three after three steps.
  h.step(3);
  EXPECT_EQ(h.count("objOrviSpecialAura3"), 3);
  form().special = 0;
  h.step();
  EXPECT_FALSE(alive(pid));
  EXPECT_EQ(h.count("objOrviSpecialAura3"), 0);
}

struct TrailCase {
  const char* projectile;
  const char* trail;
  // The sign of the push is opposite to the flight: -1 for a projectile that flies right, 1 for
  // one that flies left.
  double push;  // back past its segments
};

TEST_F(Stage07Projectiles, TrailSegmentsGoOneByOneAsTheirProjectileIsPushedBackPastThem) {
  const TrailCase cases[] = {{"objOrviSpecial1", "objOrviSpecialAura1", -1},
                             {"objOrviSpecial2", "objOrviSpecialAura2", 1},
                             {"objDakroSpecial1", "objDakroSpecialAura1", -1},
                             {"objDakroSpecial2", "objDakroSpecialAura2", 1}};
  for (const TrailCase& c : cases) {
    SCOPED_TRACE(c.projectile);
    dakro().state = kOff;
    dakro().sprite = h.sprite("DakroLyrnSpecial3");
    form().special = 1;
    Instance& p = spawn(c.projectile, kSkyX, kSkyY, -10 * c.push);
    h.step(3);  // segments at 2000, 2010, 2020 (or leftward)
    ASSERT_EQ(h.count(c.trail), 3);
    // Without speed the projectile stays where the next line puts it, so the new segment lies
    // exactly there.
    p.hspeed = 0;
    // For a flight to the right this is 2015: the segment at 2020 goes and one at 2015 is laid,
    // which keeps the count at three. At 2005 those at 2010 and 2015 go, 2000 stays and 2005 is
    // added, which makes two. To the left the places are mirrored around 2000.
    p.x = kSkyX - 10 * c.push * 1.5;  // between the second and the third segment
    h.step();
    EXPECT_EQ(h.count(c.trail), 3);  // the third is passed and goes; the head lays a new one
    p.x = kSkyX - 10 * c.push * 0.5;   // back past the second and the new one as well
    h.step();
    EXPECT_EQ(h.count(c.trail), 2);  // the first stays, the head lays one more
    h.world().destroyAll(p.object());
    h.world().destroyAll(id(c.trail));
    h.step();
  }
}

// The opponent stays in kOff throughout, so the change of sprite is the one thing that can tell
// the beam its shot is over. A check of the state alone would leave the beam flying.
TEST_F(Stage07Projectiles, TheOpponentsBeamEndsWhenItsFirePoseGoesWithoutAStateChange) {
  dakro().state = kOff;
  dakro().sprite = h.sprite("DakroLyrnSpecial3");
  Instance& beam = spawn("objDakroSpecial1", kSkyX, kSkyY, 35);
  int bid = beam.id();
  h.step(2);
  ASSERT_GT(h.count("objDakroSpecialAura1"), 0);
  dakro().sprite = h.sprite("DakroLyrnSpecial2");
  h.step();
  EXPECT_FALSE(alive(bid));
  EXPECT_EQ(h.count("objDakroSpecialAura1"), 0);
  EXPECT_EQ(dakro().state, kOff);
}

// State 13 is set first so that the change to 2 is visible when the beam ends.
TEST_F(Stage07Projectiles, TheOpponentsBeamEndsOnTheFormOrAWallAndPutsItInMove) {
  for (bool wall : {false, true}) {
    SCOPED_TRACE(wall);
    dakro().state = 13;
    dakro().specialPower = 0;
    dakro().sprite = h.sprite("DakroLyrnSpecial3");
    Instance& beam = wall ? spawn("objDakroSpecial2", 10, 1000) : spawnOn("objDakroSpecial2", form());
    spawn("objDakroSpecialAura2", kSkyX, kSkyY);
    int bid = beam.id();
    h.step();
    EXPECT_FALSE(alive(bid));
    EXPECT_EQ(h.count("objDakroSpecialAura2"), 0);
    EXPECT_EQ(dakro().state, 2);
    // In the first pass the beam strikes the form, which costs health, arms timer 6 and changes
    // the state. All three are set again so that the wall pass doesn't start with a form in
    // mid-throw.
    form().vida = 100;
    form().setTimer(6, 0);
    form().state = 193;
  }
}

}  // namespace
}  // namespace sky::stage07_test
