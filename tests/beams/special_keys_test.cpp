// Holding and releasing C (special) and V (beam): the charge level, the
// hold poses, firing and cancelling.
#include "beam_fight.h"

namespace skybeams {
namespace {

using sky::key::C;
using sky::key::V;

// Counted one by one after each release, so that a shot of the wrong kind or direction is noticed
// as well as a missing one.
const char* const kOwnProjectiles[] = {"objSpecial1", "objSpecial2", "objQoru", "objQoru2"};

// A hold of one key, possibly joined by the other, and the release that ends it. The key released
// need not be the key that began the hold.
struct ReleaseCase {
  const char* name;
  int holdKey;
  int otherKey;     // pressed one step after the hold key, 0 for none
  int releaseKey;
  int releaseAfter;  // steps after the first press
  double energy;
  const char* fired;  // nullptr: the hold is cancelled
  double energyAfter;
};
void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

// The charge grows by 2 a step, so 24 steps give 48 and 25 give 50. C fires from level 50 and 20
// energy and costs 20; V fires from level 100 and 30 energy and costs 30. The cases stand just
// below and exactly on each limit. In a mixed hold the released key decides: V at level 60 cancels
// although C would have fired.
const ReleaseCase kReleases[] = {
    {"CAtLevel48Cancels", C, 0, C, 24, 100, nullptr, 100},
    {"CAtLevel50Fires", C, 0, C, 25, 100, "objSpecial1", 80},
    {"CWith19EnergyCancels", C, 0, C, 25, 19, nullptr, 19},
    {"CWith20EnergyFires", C, 0, C, 25, 20, "objSpecial1", 0},
    {"VAtLevel98Cancels", V, 0, V, 49, 100, nullptr, 100},
    {"VAtLevel100Fires", V, 0, V, 50, 100, "objQoru", 70},
    {"VWith29EnergyCancels", V, 0, V, 50, 29, nullptr, 29},
    {"VWith30EnergyFires", V, 0, V, 50, 30, "objQoru", 0},
    {"VReleasedInACHoldAtLevel60Cancels", C, V, V, 30, 100, nullptr, 100},
    {"VReleasedInACHoldAtLevel100FiresABeam", C, V, V, 50, 100, "objQoru", 70},
    {"CReleasedInAVHoldAtLevel50FiresASpecial", V, C, C, 25, 100, "objSpecial1", 80},
};

class SpecialRelease : public BeamFight, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(SpecialRelease, FiresOnlyWithEnoughChargeAndEnergyAndCancelsWithoutCost) {
  const ReleaseCase& c = GetParam();
  player().maxPower = c.energy;
  h.down(c.holdKey);
  h.step();
  // Counts the steps already run, one or two, so that the release always comes releaseAfter steps
  // after the first press. With a second key and 50 steps that is 1 + 1 + 48.
  int done = 1;
  if (c.otherKey) {
    h.down(c.otherKey);
    h.step();
    ++done;
  }
  h.step(c.releaseAfter - done);
  // In the mixed cases the first key stays down, and still the charge must be back at zero after
  // this release.
  h.up(c.releaseKey);
  h.step();

  EXPECT_DOUBLE_EQ(player().maxPower, c.energyAfter);
  EXPECT_DOUBLE_EQ(player().specialPower, 0);
  EXPECT_EQ(player().special, c.fired ? 1 : 0);
  // The names are compared as text, not as pointers. With a null fired the comparison is never
  // reached and every count must be 0.
  for (const char* p : kOwnProjectiles)
    EXPECT_EQ(count(p), c.fired && std::string(p) == c.fired ? 1 : 0) << p;
}

INSTANTIATE_TEST_SUITE_P(Special, SpecialRelease, ::testing::ValuesIn(kReleases),
                         [](const auto& info) { return std::string(info.param.name); });

using SpecialCharge = BeamFight;

TEST_F(SpecialCharge, GrowsByTwoPerStepOfAHoldCountingThePressStep) {
  h.down(C);
  h.step(10);
  EXPECT_DOUBLE_EQ(player().specialPower, 20);
  EXPECT_EQ(player().special, 1);
  EXPECT_DOUBLE_EQ(player().hspeed, 0);
  EXPECT_DOUBLE_EQ(player().vspeed, 0);
}

TEST_F(SpecialCharge, StaysZeroWhileTheSpecialFliesSoASecondCannotBeFired) {
  place(kPlayerX, kFightY, kOpponentX, kOutOfLineY);
  holdAndRelease(C, kSpecialHoldSteps);
  ASSERT_EQ(count("objSpecial1"), 1);
  h.down(C);
  // Thirty steps would charge to 60, enough for another special, if the hold counted. The level
  // must stay at 0 instead.
  h.step(30);
  EXPECT_DOUBLE_EQ(player().specialPower, 0);
  h.up(C);
  h.step();
  // The release found the fire pose: the special flies on.
  EXPECT_EQ(count("objSpecial1"), 1);
  EXPECT_EQ(player().special, 1);
  // Only the first special was paid for: 100 - 20.
  EXPECT_DOUBLE_EQ(player().maxPower, 80);
}

// Neither the press nor the release of C may disturb a flying beam: the pose, the beam and the
// special flag all stay. The next test shows the one difference when a special is flying, which is
// the sound.
TEST_F(SpecialCharge, ACPressWhileTheBeamFliesChangesNothingAndPlaysNothing) {
  place(kPlayerX, kFightY, kOpponentX, kOutOfLineY);
  holdAndRelease(V, kBeamHoldSteps);
  ASSERT_EQ(count("objQoru"), 1);
  h.clearEvents();
  h.down(C);
  h.step();
  EXPECT_FALSE(h.sawEvent("play soundSpecialCharge"));
  EXPECT_EQ(spriteOf(player()), "sCombo2Attack1");
  EXPECT_EQ(player().timer(8), -1);
  h.up(C);
  h.step();
  EXPECT_EQ(count("objQoru"), 1);
  EXPECT_EQ(player().special, 1);
}

TEST_F(SpecialCharge, ACPressWhileTheSpecialFliesOnlyPlaysTheChargingSound) {
  place(kPlayerX, kFightY, kOpponentX, kOutOfLineY);
  holdAndRelease(C, kSpecialHoldSteps);
  // The first charge may have logged the same sound, so the log is emptied before the second
  // press.
  h.clearEvents();
  h.down(C);
  h.step();
  EXPECT_TRUE(h.sawEvent("play soundSpecialCharge"));
  EXPECT_EQ(spriteOf(player()), "sDakroDovSpecial2");
  EXPECT_EQ(player().timer(8), -1);
}

struct PoseCase {
  const char* name;
  int key;
  const char* first;
  const char* second;
  // Steps from the press to the change of pose, not counting the step of the press itself.
  int secondAfter;
};
void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }

const PoseCase kPoses[] = {
    {"Special", C, "sDakroDovSpecial1", "sDakroDovSpecial", 20},
    {"Beam", V, "sPersonajeQoru", "sPersonajeQoru1", 30},
};

class SpecialHoldPose : public BeamFight, public ::testing::WithParamInterface<PoseCase> {};

// Pins the change to one step by looking on both sides of it. For the special the first pose must
// still show 19 steps after the press and the second must show at 20.
TEST_P(SpecialHoldPose, ShowsTheFirstPoseOnThePressAndTheSecondAfterItsTimer) {
  const PoseCase& c = GetParam();
  h.down(c.key);
  h.step();
  EXPECT_EQ(spriteOf(player()), c.first);
  h.step(c.secondAfter - 1);
  EXPECT_EQ(spriteOf(player()), c.first) << (c.secondAfter - 1) << " steps after the press";
  h.step();
  EXPECT_EQ(spriteOf(player()), c.second) << c.secondAfter << " steps after the press";
}

INSTANTIATE_TEST_SUITE_P(Special, SpecialHoldPose, ::testing::ValuesIn(kPoses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skybeams
