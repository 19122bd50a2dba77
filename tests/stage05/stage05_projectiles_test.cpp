// Stage 5's projectiles: only oncoming beams meet, the opponent's blast ends
// on any of the form's specials and beams, the form's specials lay trails and
// its beams none, the opponent's left beam lays its trail 10 px behind it, and
// the hit animation plays once.
#include "stage05_fight.h"

namespace sky::stage05_test {
namespace {

using Stage05Projectiles = Stage05;

// A colliding pair is spawned on this one point, so the two already overlap when the next step
// runs and no flight has to be simulated.
constexpr double kSkyX = 2000, kSkyY = 500;  // clear of both fighters

// One pairing and its expected result: locks is true when the two should stop each other, false
// when they should pass through.
struct MeetCase {
  const char* player;
  const char* opponent;
  bool locks;
};

// The table holds the full four by two pairings, so each projectile of the form has one beam it
// locks with and one it passes. Odd ones lock with objSivoSpecial2, even ones with
// objSivoSpecial1. A lock turns the speeds 5 and -5 into 0, raises clash from 0 to 1 and moves the
// opponent from state 0 to 14. A pass leaves all of these as they were.
TEST_F(Stage05Projectiles, APlayerProjectileLocksOnlyWithTheOncomingBeam) {
  const MeetCase cases[] = {{"objDakroLyrnSpecial1", "objSivoSpecial2", true},
                            {"objDakroLyrnSpecial3", "objSivoSpecial2", true},
                            {"objDakroLyrnSpecial2", "objSivoSpecial1", true},
                            {"objDakroLyrnSpecial4", "objSivoSpecial1", true},
                            {"objDakroLyrnSpecial1", "objSivoSpecial1", false},
                            {"objDakroLyrnSpecial3", "objSivoSpecial1", false},
                            {"objDakroLyrnSpecial2", "objSivoSpecial2", false},
                            {"objDakroLyrnSpecial4", "objSivoSpecial2", false}};
  for (const MeetCase& c : cases) {
    SCOPED_TRACE(std::string(c.player) + " " + c.opponent);
    sivo().state = 0;
    // An opponent beam ends as soon as its owner shows another sprite, so this pose has to be set
    // before the step or the beam would be gone before it could lock.
    sivo().sprite = h.sprite("SivoSpecial2");
    // The form's projectiles live only while special is set; at 0 this one would end in the step.
    form().special = 1;
    // A locked case leaves clash at 1, so it is cleared here or the next passing case would fail.
    form().clash = 0;
    // The speeds are 5 and -5 in the passing rows too, so the kind of object decides whether a
    // pair locks, not the sign of its speed.
    Instance& mine = spawn(c.player, kSkyX, kSkyY, 5);
    Instance& theirs = spawn(c.opponent, kSkyX, kSkyY, -5);
    int mineId = mine.id(), theirsId = theirs.id();
    h.step();
    EXPECT_EQ(mine.hspeed == 0, c.locks);
    EXPECT_EQ(theirs.hspeed == 0, c.locks);
    EXPECT_EQ(form().clash, c.locks ? 1 : 0);
    EXPECT_EQ(sivo().state, c.locks ? 14 : 0);
    EXPECT_TRUE(alive(mineId));  // passing through stops neither
    EXPECT_TRUE(alive(theirsId));
    h.world().destroyAll(mine.object());
    h.world().destroyAll(theirs.object());
    h.step();
  }
}

// Only the form's side is checked here: its projectile stops and clash becomes 1. Nothing is
// asserted about the speed or the owner of the stage 6 beam. Two passing pairs are left out of the
// table, Special3 with beam 1 and Special2 with beam 2.
TEST_F(Stage05Projectiles, TheFormsProjectilesLockWithStage6sOncomingBeamsToo) {
  const MeetCase cases[] = {{"objDakroLyrnSpecial1", "objQuellarSpecial2", true},
                            {"objDakroLyrnSpecial3", "objQuellarSpecial2", true},
                            {"objDakroLyrnSpecial2", "objQuellarSpecial1", true},
                            {"objDakroLyrnSpecial4", "objQuellarSpecial1", true},
                            {"objDakroLyrnSpecial1", "objQuellarSpecial1", false},
                            {"objDakroLyrnSpecial4", "objQuellarSpecial2", false}};
  for (const MeetCase& c : cases) {
    SCOPED_TRACE(std::string(c.player) + " " + c.opponent);
    form().special = 1;
    form().clash = 0;
    Instance& mine = spawn(c.player, kSkyX, kSkyY, 5);
    Instance& theirs = spawn(c.opponent, kSkyX, kSkyY, -5);
    h.step();
    EXPECT_EQ(mine.hspeed == 0, c.locks);
    EXPECT_EQ(form().clash, c.locks ? 1 : 0);
    h.world().destroyAll(mine.object());
    h.world().destroyAll(theirs.object());
    h.step();
  }
}

// The meeting is one-sided: the blast is destroyed and the form's projectile stays. Both are
// spawned at rest, so the overlap lasts through the step.
TEST_F(Stage05Projectiles, SivvoBulletEndsOnEachOfTheFormsFourProjectiles) {
  for (const char* p : {"objDakroLyrnSpecial1", "objDakroLyrnSpecial2", "objDakroLyrnSpecial3",
                        "objDakroLyrnSpecial4"}) {
    SCOPED_TRACE(p);
    form().special = 1;
    Instance& mine = spawn(p, kSkyX, kSkyY);
    Instance& blast = spawn("objSivvoBullet", kSkyX, kSkyY);
    // The ids are read before the step because the blast is expected to be destroyed in it;
    // afterwards only the world is asked, by number, and the reference is left alone.
    int mineId = mine.id(), blastId = blast.id();
    h.step();
    EXPECT_FALSE(alive(blastId));
    EXPECT_TRUE(alive(mineId));
    h.world().destroyAll(mine.object());
  }
}

TEST_F(Stage05Projectiles, SivvoBulletPassesItsOwnBeams) {
  sivo().state = 0;
  // Without this sprite the beam would end by itself, and the blast's survival would then say
  // nothing about the two meeting.
  sivo().sprite = h.sprite("SivoSpecial2");
  spawn("objSivoSpecial2", kSkyX, kSkyY);
  Instance& blast = spawn("objSivvoBullet", kSkyX, kSkyY, 45);
  int blastId = blast.id();
  h.step();
  EXPECT_TRUE(alive(blastId));
}

struct TrailCase {
  const char* projectile;
  const char* trail;  // nullptr: none
  double trailX;      // from the projectile's x when laid
};

// The projectile is spawned at rest, so the segment's place can be compared directly with the
// spawn point. For objSivoSpecial2 the expected x is 2000 - 10 = 1990, for the others with a trail
// it is 2000.
TEST_F(Stage05Projectiles, EachStepLaysOneTrailSegmentWhereItsTrailIsLaid) {
  const TrailCase cases[] = {{"objDakroLyrnSpecial1", "objDakroLyrnSpecialAura1", 0},
                             {"objDakroLyrnSpecial2", "objDakroLyrnSpecialAura2", 0},
                             {"objDakroLyrnSpecial3", nullptr, 0},
                             {"objDakroLyrnSpecial4", nullptr, 0},
                             {"objSivoSpecial1", "objSivoAura1", 0},
                             {"objSivoSpecial2", "objSivoAura2", -10}};
  for (const TrailCase& c : cases) {
    SCOPED_TRACE(c.projectile);
    sivo().state = 0;
    sivo().sprite = h.sprite("SivoSpecial2");
    form().special = 1;
    Instance& p = spawn(c.projectile, kSkyX, kSkyY);
    // All four trail kinds are summed, so a projectile that should lay none is caught even if it
    // lays a segment of another kind.
    int before = h.count("objDakroLyrnSpecialAura1") + h.count("objDakroLyrnSpecialAura2") +
                 h.count("objSivoAura1") + h.count("objSivoAura2");
    h.step();
    if (!c.trail) {
      EXPECT_EQ(h.count("objDakroLyrnSpecialAura1") + h.count("objDakroLyrnSpecialAura2") +
                    h.count("objSivoAura1") + h.count("objSivoAura2"),
                before);
    } else {
      Instance* seg = h.first(c.trail);
      ASSERT_NE(seg, nullptr);
      EXPECT_DOUBLE_EQ(seg->x, kSkyX + c.trailX);
      EXPECT_DOUBLE_EQ(seg->y, kSkyY);
      h.world().destroyAll(h.objectIndex(c.trail));
    }
    h.world().destroyAll(p.object());
    // Searching with rfind from position 0 can match only at the start of the name. The second
    // half is therefore true for the objSivo beams, and the clash sound is demanded just for the
    // form's four projectiles.
    EXPECT_TRUE(h.sawEvent("play soundClash") || std::string(c.projectile).rfind("objSivo", 0) == 0);
  }
}

// The form's special field acts as the switch: the projectile reads it in its own step and, once
// it is 0, goes and takes its trail along.
TEST_F(Stage05Projectiles, AFormProjectileEndsWithItsTrailOnceTheFormsSpecialIsOver) {
  form().special = 1;
  Instance& mine = spawn("objDakroLyrnSpecial1", kSkyX, kSkyY, 35);
  int mineId = mine.id();
  h.step(3);
  // Some trail must exist first, or the count of 0 at the end would prove nothing.
  EXPECT_GT(h.count("objDakroLyrnSpecialAura1"), 0);
  form().special = 0;
  h.step();
  EXPECT_FALSE(alive(mineId));
  EXPECT_EQ(h.count("objDakroLyrnSpecialAura1"), 0);
}

// The projectile is put on the wall at x 30 instead of being flown there. The form's special,
// specialPower and clash start at 1, 40 and 1, so each 0 afterwards must come from the
// projectile's end.
TEST_F(Stage05Projectiles, AFormProjectileEndsOnAWallAndClearsTheFormsSpecial) {
  for (const char* p : {"objDakroLyrnSpecial2", "objDakroLyrnSpecial4"}) {
    SCOPED_TRACE(p);
    form().special = 1;
    form().specialPower = 40;
    form().clash = 1;
    Instance& mine = spawn(p, 30, kSkyY);
    int mineId = mine.id();
    h.step();
    EXPECT_FALSE(alive(mineId));
    EXPECT_EQ(form().special, 0);
    EXPECT_DOUBLE_EQ(form().specialPower, 0);
    EXPECT_EQ(form().clash, 0);
  }
}

// The beam is tied to its owner's sprite: two steps in the firing pose lay a trail, then one step
// in a damage pose removes beam and trail and takes the opponent from state 0 to 2.
TEST_F(Stage05Projectiles, SivosBeamEndsWhenItShowsAnotherSpriteAndSendsItToMove) {
  sivo().state = 0;
  sivo().sprite = h.sprite("SivoSpecial2");
  Instance& beam = spawn("objSivoSpecial1", kSkyX, kSkyY, 35);
  int beamId = beam.id();
  h.step(2);
  EXPECT_GT(h.count("objSivoAura1"), 0);
  sivo().sprite = h.sprite("sSivoDamage1");
  h.step();
  EXPECT_FALSE(alive(beamId));
  EXPECT_EQ(h.count("objSivoAura1"), 0);
  EXPECT_EQ(sivo().state, 2);
}

TEST_F(Stage05Projectiles, SivosBeamReachingTheFormLeavesNoTrailAndSendsItToMove) {
  sivo().state = 0;
  sivo().sprite = h.sprite("SivoSpecial2");
  Instance& beam = spawn("objSivoSpecial2", form().x + 200, form().y, -35);
  int beamId = beam.id();
  h.step(2);
  // At 35 px a step the beam has come from 200 px to 130 px away and has laid a trail; placing it
  // on the form makes the hit happen in the next step.
  beam.x = form().x;
  h.step();
  EXPECT_FALSE(alive(beamId));
  EXPECT_EQ(h.count("objSivoAura2"), 0);
  EXPECT_EQ(sivo().state, 2);
}

// The first segment lies at 2000. With the special moved back to 1980 that segment is ahead of it
// and must go, while the step lays a new one. The count is 1 both times, so the x is what tells
// old from new.
TEST_F(Stage05Projectiles, ATrailSegmentGoesOnceItsProjectileIsPushedBackPastIt) {
  form().special = 1;
  Instance& mine = spawn("objDakroLyrnSpecial1", kSkyX, kSkyY);
  h.step();
  ASSERT_EQ(h.count("objDakroLyrnSpecialAura1"), 1);
  mine.x = kSkyX - 20;
  h.step();
  // The old segment is gone; the new one lies at the special's new x.
  ASSERT_EQ(h.count("objDakroLyrnSpecialAura1"), 1);
  EXPECT_DOUBLE_EQ(h.first("objDakroLyrnSpecialAura1")->x, kSkyX - 20);
}

TEST_F(Stage05Projectiles, TheHitAnimationPlaysOnceAtOneSixthFrameAStep) {
  Instance& mark = spawn("objSivoDamage", kSkyX, kSkyY);
  int markId = mark.id();
  int frames = mark.frameCount();
  ASSERT_GT(frames, 1);
  h.step();
  EXPECT_DOUBLE_EQ(mark.frameSpeed, 1.0 / 6);
  // Counting starts at 1 for the step already run above. The limit of 100 keeps a mark that never
  // ends from hanging the test and is enough for 17 frames, which take about 97 steps.
  int steps = 1;
  for (; steps < 100 && alive(markId); ++steps) h.step();
  EXPECT_FALSE(alive(markId));
  // At a sixth of a frame per step, reaching the last frame takes 6 * (frames - 1) steps, and one
  // more ends the mark: 5 frames give 25. One step either way is tolerated.
  EXPECT_NEAR(steps, 6 * (frames - 1) + 1, 1);
}

}  // namespace
}  // namespace sky::stage05_test
