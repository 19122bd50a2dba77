// What stage 17's player form, objDakroBase, does beyond stage 12's: its
// special's fire pose is a pose of its own, so a C release that fires
// nothing keeps the hold exactly while that pose shows; a flight its guard
// has ended vanishes with its trail; and a clash its own release ends does
// not leave it locked.
#include <string>

#include "stage17_fight.h"

namespace skystages {
namespace {

using namespace obrax3;

using Stage17Form = Stage17;

struct ReleaseCase {
  const char* pose;  // what the form shows as C is released
  int special;       // `special` after the release
};

TEST_P(Stage17Form, AReleaseThatFiresNothingKeepsTheHoldExactlyWhileTheFirePoseShows) {
  const ReleaseCase cases[] = {{"DakroBaseSpecial1", 0},
                               {"DakroBaseSpecial2", 0},
                               {"DakroBaseSpecial3", 1},  // with no special of its own flying
                               {"DakroBaseGuard", 0}};
  stillFight();
  for (const ReleaseCase& c : cases) {
    SCOPED_TRACE(c.pose);
    form().state = index(Normal);
    form().special = 1;
    h.down(key::C);
    h.step();
    show(form(), c.pose);
    h.up(key::C);
    h.step();
    EXPECT_EQ(count("objDakroBaseSpecial1"), 0);
    EXPECT_EQ(form().special, c.special);
    EXPECT_DOUBLE_EQ(form().specialPower, c.special ? 2 : 0);  // a hold grows again the step after
    const double x = form().x;
    h.down(key::A);
    h.step();
    h.up(key::A);
    EXPECT_EQ(form().x < x, c.special == 0);  // free to move in the next step, or rooted
    form().special = 0;
    besideOpponent(form(), 600, -1);
  }
}

TEST_P(Stage17Form, AReleaseAfter20To24StepsOfHoldingEndsTheHold) {
  stillFight();
  for (int steps : {20, 24}) {
    SCOPED_TRACE(steps);
    holdAndRelease(key::C, steps);
    EXPECT_TRUE(shows(form(), "DakroBaseSpecial2"));
    EXPECT_EQ(form().special, 0);
    EXPECT_EQ(count("objDakroBaseSpecial1"), 0);
    EXPECT_DOUBLE_EQ(form().maxPower, 100);
  }
}

TEST_P(Stage17Form, AGuardDuringTheFlightLetsACReleaseEndTheSpecialAndItsWholeTrail) {
  stillFight();
  besideOpponent(form(), 1500, -1);
  holdAndRelease(key::C, 25);  // level 50: it fires
  ASSERT_EQ(count("objDakroBaseSpecial1"), 1);
  EXPECT_TRUE(shows(form(), "DakroBaseSpecial3"));
  h.step(3);
  ASSERT_GT(count("objDakroBaseSpecialAura1"), 0);
  h.down(key::J);
  h.down(key::C);
  h.step();
  EXPECT_TRUE(shows(form(), "DakroBaseGuard"));
  h.up(key::C);
  h.step();
  EXPECT_EQ(form().special, 0);
  h.step();
  EXPECT_EQ(count("objDakroBaseSpecial1"), 0);
  EXPECT_EQ(count("objDakroBaseSpecialAura1"), 0);
}

// Its beam locked with the opponent's: J shows the guard through the clash,
// and a V release then ends the hold; the beam goes, and takes the clash
// with it, so the form moves again.
TEST_P(Stage17Form, AVReleaseInTheGuardPoseDuringAClashEndsTheClashWithTheBeam) {
  stillFight();
  opponentFires();
  opponent().state = kSpecial1;
  opponent().specialPower = 0;
  form().special = 1;
  show(form(), "DakroBaseSpecial8");
  const double at = form().x + 300;
  spawn("objDakroBaseSpecial3", at, form().y);
  spawn("objObrax2Special2", at, form().y);
  h.down(key::V);  // a clash push
  h.step();
  ASSERT_EQ(form().clash, 1);
  h.down(key::J);
  h.up(key::V);
  h.step();
  EXPECT_TRUE(shows(form(), "DakroBaseGuard"));
  EXPECT_EQ(form().special, 0);
  h.up(key::J);
  h.step();
  EXPECT_EQ(count("objDakroBaseSpecial3"), 0);
  EXPECT_EQ(form().clash, 0);
  const double x = form().x;
  h.down(key::A);
  h.step(2);
  EXPECT_LT(form().x, x);
}

SKY_ONE_STAGE(Stage17Form, Stage17);

}  // namespace
}  // namespace skystages
