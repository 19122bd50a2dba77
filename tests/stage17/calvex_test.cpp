// What stage 17's ally, objCalvex, does beyond stage 12's: its entrance at a
// sixth of a frame per step, its escort 45 px behind the form on the form's
// row, its punches at 4/15 of a frame per step, and the opponent's beam that
// flies through it, hitting it each step and ending the form's special that
// flies against that beam.
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "stage17_fight.h"

namespace skystages {
namespace {

using namespace obrax3;

using Stage17Ally = Stage17;

TEST_P(Stage17Ally, ItsEntranceRunsAtASixthOfAFramePerStepHoldsItsLastFrameAndTheBannerStartsIt) {
  sky::core::Ally& a = ally();
  EXPECT_EQ(a.state, 491);
  EXPECT_TRUE(shows(a, "sprCalvexEntrance"));
  h.step(10);
  EXPECT_NEAR(a.frameSpeed, 1.0 / 6, 1e-12);
  EXPECT_NEAR(a.frame, 10.0 / 6, 1e-9);
  h.step(kBannerSteps - 11);
  EXPECT_DOUBLE_EQ(a.frameSpeed, 0);
  EXPECT_NEAR(a.frame, 11, 1e-6);  // its last frame of twelve
  EXPECT_EQ(a.state, 491);
  h.step();  // step 99
  EXPECT_EQ(a.state, 492);
}

TEST_P(Stage17Ally, WhileTheFormsSpecialIs1ItStands45PxBehindTheFormOnItsRowStill) {
  stillFight();
  form().x = 1500;
  form().y = 1000;
  form().special = 1;
  ally().x = 1200;
  ally().y = 800;
  ally().hspeed = 3;
  ally().vspeed = 5;
  ally().xscale = 1;
  ally().state = allyIndex(AllyMove);
  h.step();
  EXPECT_DOUBLE_EQ(ally().x, 1455);
  EXPECT_DOUBLE_EQ(ally().y, 1000);
  EXPECT_DOUBLE_EQ(ally().hspeed, 0);
  EXPECT_DOUBLE_EQ(ally().vspeed, 0);
  EXPECT_TRUE(shows(ally(), "sprCalvexSpecial"));
  EXPECT_DOUBLE_EQ(ally().xscale, 1);  // it faces the opponent
  ally().y = 900;  // on its spot already: nothing is set
  h.step();
  EXPECT_DOUBLE_EQ(ally().x, 1455);
  EXPECT_DOUBLE_EQ(ally().y, 900);
  opponent().x = 1000;  // now to its left: it turns, and the spot is on the form's other side
  h.step();
  EXPECT_DOUBLE_EQ(ally().xscale, -1);
  EXPECT_DOUBLE_EQ(ally().x, 1455);
  h.step();
  EXPECT_DOUBLE_EQ(ally().x, 1545);  // 90 px across
  EXPECT_DOUBLE_EQ(ally().y, 1000);
  form().special = 0;
  h.step();
  EXPECT_TRUE(shows(ally(), "sprCalvexRight"));  // back to the chase
}

// --- its punches ----------------------------------------------------------------------------------

// The ally attacking an opponent just below it (2 px between the boxes
// unless `gapBelow` says otherwise).
class Stage17Punches : public Stage17 {
 protected:
  void attackOverhead(double startFrame, double gapBelow = 2) {
    stillFight();
    attackAbove(1, gapBelow);
    show(ally(), "sprCalvexCombo");
    ally().frame = startFrame;
    ally().frameSpeed = 1;  // what an earlier state left: the attack sets its own
  }
};

constexpr double kAttackPace = 4.0 / 15;
constexpr int kTwoPasses = 75;  // of its combo's ten frames at 4/15

// How far past the nearer of its hit frames 2 and 6 a frame lies.
double pastHitFrame(double frame) {
  double past = 10;
  for (int hit : {2, 6}) {
    double d = frame - hit;
    if (d > -1e-6 && d < past) past = d;
  }
  return past;
}

TEST_P(Stage17Punches, APassFromFrame0PunchesAsItPassesFrames2And6) {
  attackOverhead(0);
  std::vector<double> frames = punchFrames(38);  // one pass: 37.5 steps
  EXPECT_NEAR(ally().frameSpeed, kAttackPace, 1e-12);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_NEAR(frames[0], 8 * kAttackPace, 1e-9);  // 2.13, eight steps in
  EXPECT_NEAR(frames[1], 23 * kAttackPace, 1e-9);  // 6.13
  EXPECT_EQ(ally().state, allyIndex(AllyAttack));
  EXPECT_DOUBLE_EQ(h.first("objHitbox4")->x, ally().x + 10);
}

// The frames a fight starts its combo from: the last of its entrance, held
// at 10.999999999999995; what a light hit leaves (a third of a frame a step
// over two-frame sprites, then the chase); what the chase leaves (4/15 over
// its two frames). From each, two passes land four punches, each as the
// combo passes frame 2 or 6.
class Stage17FightPunches : public Stage17 {
 public:
  void afterTheEntrance() {
    stillFight();
    attackAbove(1, 2);
  }
  void afterALightHit() {
    afterTheEntrance();
    h.step(5);
    spawnOn("objHitbox2", ally());
    h.step();
    ASSERT_EQ(ally().state, allyIndex(AllyDamage));
    untilItAttacks();
  }
  void afterTheChase() {
    afterTheEntrance();
    h.step(7);
    ally().y -= 120;  // out of reach: it chases, at the pace its attack left
    h.step();
    ASSERT_EQ(ally().state, allyIndex(AllyMove));
    untilItAttacks();
  }

 protected:
  void untilItAttacks() {
    for (int i = 0; i < 20 && ally().state != allyIndex(AllyAttack); ++i) h.step();
    ASSERT_EQ(ally().state, allyIndex(AllyAttack));
    removeAll("objHitbox4");
  }
};

struct LeadIn {
  const char* name;
  void (Stage17FightPunches::*run)();
};

TEST_P(Stage17FightPunches, FromTheFramesAFightReachesTwoPassesLandFourPunches) {
  const LeadIn leadIns[] = {{"after the entrance", &Stage17FightPunches::afterTheEntrance},
                            {"after a light hit", &Stage17FightPunches::afterALightHit},
                            {"after the chase", &Stage17FightPunches::afterTheChase}};
  for (const LeadIn& l : leadIns) {
    (this->*l.run)();
    if (HasFatalFailure()) return;
    std::ostringstream trace;
    trace << l.name << " from frame " << std::setprecision(17) << ally().frame;
    SCOPED_TRACE(trace.str());
    std::vector<double> frames = punchFrames(kTwoPasses);
    EXPECT_EQ(frames.size(), 4u);
    for (double f : frames) EXPECT_LT(pastHitFrame(f), kAttackPace) << f;
    EXPECT_EQ(ally().state, allyIndex(AllyAttack));
  }
}

SKY_ONE_STAGE(Stage17FightPunches, Stage17);

TEST_P(Stage17Punches, ItShowsItsComboWithoutRestartingTheFrame) {
  attackOverhead(0);
  show(ally(), "sprCalvexRight");
  ally().frame = 1.5;
  h.step();
  EXPECT_TRUE(shows(ally(), "sprCalvexCombo"));
  EXPECT_NEAR(ally().frame, 1.5 + 4.0 / 15, 1e-9);
}

TEST_P(Stage17Punches, OutOfReachItShowsItsComboOnceAndGoesBackToTheChase) {
  attackOverhead(2, 300);
  show(ally(), "sprCalvexRight");
  h.step();
  EXPECT_TRUE(shows(ally(), "sprCalvexCombo"));  // stage 12's ally leaves its sprite
  EXPECT_EQ(ally().state, allyIndex(AllyMove));
  EXPECT_EQ(count("objHitbox4"), 0);
}

TEST_P(Stage17Punches, TheFormsSpecialSendsItToMoveAfterThePunchOfThatStep) {
  attackOverhead(2);
  form().special = 1;
  h.step();
  EXPECT_EQ(count("objHitbox4"), 1);
  EXPECT_EQ(ally().state, allyIndex(AllyMove));
  h.step();
  EXPECT_TRUE(shows(ally(), "sprCalvexSpecial"));  // it escorts the form
}

SKY_ONE_STAGE(Stage17Punches, Stage17);

// --- the opponent's beam ------------------------------------------------------------------------------

// The opponent firing its beam at the form; the ally standing in Defend
// through the beam fire, 300 px in front of the form (between the two) on
// the form's row.
class Stage17Beam : public Stage17 {
 protected:
  void beamFight() {
    stillFight();
    opponentFires();
    opponent().state = kSpecial1;
    opponent().specialPower = 0;  // it fires no second beam
    ally().state = allyIndex(AllyDefend);
    ally().vida = 100;
    ally().x = form().x + 300;
    ally().y = form().y;
  }
};

TEST_P(Stage17Beam, TheBeamFliesThroughTheAllyHittingItEveryStepOfOverlap) {
  beamFight();
  ally().state = allyIndex(AllyDamage1) + 1;  // no script: only the hits move it
  Instance& beam = spawn("objObrax2Special2", ally().x + 30, ally().y, -30);
  const int beamId = beam.id();
  int hits = 0;
  for (int i = 0; i < 4; ++i) {
    double before = ally().vida;
    h.step();
    ASSERT_TRUE(alive(beamId)) << i;
    if (ally().vida < before) {
      ++hits;
      EXPECT_DOUBLE_EQ(before - ally().vida, 25) << i;
      EXPECT_EQ(ally().timer(2), 30) << i;  // started again by each hit
      EXPECT_EQ(ally().state, allyIndex(AllyDamage1)) << i;
      ally().state = allyIndex(AllyDamage1) + 1;
    }
  }
  EXPECT_GE(hits, 2);
  EXPECT_EQ(opponent().state, kSpecial1);  // the beam flies on toward the form
}

struct SpecialCase {
  const char* beam;       // striking the ally
  const char* ended;      // the form's special flying against it, and its trail
  const char* trail;
  const char* kept;       // the one flying the beam's way
};

constexpr SpecialCase kSpecialCases[] = {
    {"objObrax2Special2", "objDakroBaseSpecial1", "objDakroBaseSpecialAura1", "objDakroBaseSpecial2"},
    {"objObrax2Special1", "objDakroBaseSpecial2", "objDakroBaseSpecialAura2", "objDakroBaseSpecial1"},
};

TEST_P(Stage17Beam, AHitOnTheAllyEndsAFreeFlyingSpecialAgainstItAndItsTrailButNotTheHold) {
  for (const SpecialCase& c : kSpecialCases) {
    SCOPED_TRACE(c.beam);
    beamFight();
    form().special = 1;
    show(form(), "DakroBaseSpecial3");  // the fire pose
    const int endedId = spawn(c.ended, kSkyX, kSkyY - 300).id();
    spawn(c.trail, kSkyX - 100, kSkyY - 300);
    const int keptId = spawn(c.kept, kSkyX, kSkyY + 300).id();
    spawnOn(c.beam, ally());
    h.step();
    EXPECT_DOUBLE_EQ(ally().vida, 75);
    EXPECT_FALSE(alive(endedId));
    EXPECT_EQ(count(c.trail), 0);
    EXPECT_TRUE(alive(keptId));
    EXPECT_EQ(form().special, 1);  // still in its fire pose: rooted until its next release
    EXPECT_EQ(form().clash, 0);
    EXPECT_TRUE(shows(form(), "DakroBaseSpecial3"));
    removeAll(c.kept);
    removeAll(c.beam);
  }
}

// A special of the form locked with the beam in a clash. Away from the
// ally the lock roots the form; once the ally stands in the locked beam, the
// beam's hit on the ally ends the special, and with it the clash and the
// hold, as a beam hit on the form itself does: the form moves again.
class Stage17Clash : public Stage17Beam {
 protected:
  void lockedClash() {
    beamFight();
    ally().state = allyIndex(AllyDamage1) + 1;  // no script: it stays where it is put
    ally().x = 3000;
    ally().y = 1950;
    form().special = 1;
    show(form(), "DakroBaseSpecial3");
    const double at = form().x + 300;
    mineId = spawn("objDakroBaseSpecial1", at, form().y).id();
    theirsId = spawn("objObrax2Special2", at, form().y).id();
    h.step();
    ASSERT_EQ(form().clash, 1);
    ASSERT_EQ(opponent().state, kClash);
  }
  bool movesLeft() {
    const double x = form().x;
    h.down(key::A);
    h.step(2);
    h.up(key::A);
    return form().x < x;
  }
  int mineId = 0, theirsId = 0;
};

TEST_P(Stage17Clash, TheLockRootsTheForm) {
  lockedClash();
  EXPECT_FALSE(movesLeft());
  EXPECT_TRUE(alive(mineId));
}

TEST_P(Stage17Clash, ABeamHitOnTheAllyEndingTheLockedSpecialFreesTheForm) {
  lockedClash();
  Instance& theirs = *h.world().find(theirsId);
  ally().x = theirs.x;
  ally().y = theirs.y;
  h.step();
  EXPECT_DOUBLE_EQ(ally().vida, 75);
  EXPECT_FALSE(alive(mineId));
  EXPECT_EQ(count("objDakroBaseSpecialAura1"), 0);
  EXPECT_TRUE(alive(theirsId));  // the beam lies on
  EXPECT_EQ(form().special, 0);
  EXPECT_EQ(form().clash, 0);
  ally().x = 3000;  // out of the beam's way again
  EXPECT_TRUE(movesLeft());
  EXPECT_EQ(form().clash, 0);
}

SKY_ONE_STAGE(Stage17Clash, Stage17);

SKY_ONE_STAGE(Stage17Beam, Stage17);

SKY_ONE_STAGE(Stage17Ally, Stage17);

}  // namespace
}  // namespace skystages
