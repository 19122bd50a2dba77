// The fight camera: the near and far bands around d = 1000, the follow the
// far band hands the camera to, and the zoomed, shaking clash camera.
#include <cmath>

#include "beam_fight.h"
#include "engine/random.h"
#include "engine/view.h"

namespace skybeams {
namespace {

// Both fighters' boxes are 32 px wide: at equal y, d = opponent x - player x - 32.
constexpr double kBoxWidth = 32;
constexpr double kCameraPlayerX = 1500;

struct Rect {
  double left, top, width, height;
};

class CameraTest : public BeamFight {
 protected:
  sky::View& view() { return h.world().view(); }
  void placeAtGap(double d) { place(kCameraPlayerX, kFightY, kCameraPlayerX + kBoxWidth + d, kFightY); }
  void expectRect(const Rect& r, const std::string& where) {
    EXPECT_DOUBLE_EQ(view().left, r.left) << where;
    EXPECT_DOUBLE_EQ(view().top, r.top) << where;
    EXPECT_DOUBLE_EQ(view().width, r.width) << where;
    EXPECT_DOUBLE_EQ(view().height, r.height) << where;
  }
};

struct BandCase {
  const char* name;
  double d;
  Rect camera;  // after the step
  bool follows;
};
void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

constexpr Rect kUntouched{11, 22, 333, 444};

const BandCase kBands[] = {
    // Centred on the midpoint: width 2d + 200, height 1.5d + 150.
    {"Overlapping", -10, {1411, 925, 200, 150}, false},
    {"JustBelowTheBand", 999, {916.5, 175.75, 2198, 1648.5}, false},
    // Left = opponent x and top = own y, then the follow: 310 px is more than
    // half of 480, so it centres on x; it keeps 240 px above on y.
    {"JustAboveTheBand", 1001, {1260, 760, 480, 720}, true},
    {"ExactlyOnTheBand", 1000, kUntouched, false},
};

class CameraBand : public CameraTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(CameraBand, PlacesTheCameraByTheGapBetweenTheFighters) {
  const BandCase& c = GetParam();
  placeAtGap(c.d);
  view().left = kUntouched.left;
  view().top = kUntouched.top;
  view().width = kUntouched.width;
  view().height = kUntouched.height;
  h.step();
  expectRect(c.camera, c.name);
  if (c.follows) {
    EXPECT_EQ(view().followObject, h.objectIndex("sPersonaje"));
    EXPECT_DOUBLE_EQ(view().hborder, 310);
    EXPECT_DOUBLE_EQ(view().vborder, 240);
  } else {
    EXPECT_EQ(view().followObject, -1);
  }
}

INSTANTIATE_TEST_SUITE_P(Camera, CameraBand, ::testing::ValuesIn(kBands),
                         [](const auto& info) { return std::string(info.param.name); });

struct FollowCase {
  const char* name;
  double d;
  Rect camera;
};
void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

const FollowCase kFollows[] = {
    // The borders meet (2 x 310 >= 400, 2 x 240 >= 300): centred on the player form.
    {"Close", 100, {1300, 850, 400, 300}},
    // The near band has the player form 234 px from the left edge: moved to 310.
    {"WithinTheBorder", 300, {1190, 700, 800, 600}},
    // Already 384 px from the left edge and 525 px from top and bottom: unchanged.
    {"OutsideTheBorders", 600, {1116, 475, 1400, 1050}},
};

class CameraFollow : public CameraTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(CameraFollow, OnceFarApartTheFollowCorrectsTheNearBandEveryLaterStep) {
  const FollowCase& c = GetParam();
  placeAtGap(1500);
  h.step();
  placeAtGap(c.d);
  for (int i = 0; i < 5; ++i) {
    h.step();
    expectRect(c.camera, "step " + std::to_string(i));
  }
  EXPECT_EQ(view().followObject, h.objectIndex("sPersonaje"));
}

INSTANTIATE_TEST_SUITE_P(Camera, CameraFollow, ::testing::ValuesIn(kFollows),
                         [](const auto& info) { return std::string(info.param.name); });

// Far apart (d = 1500) with the player form at a wall, the ceiling or the
// floor of the 4000 x 2000 arena: the follow asks for a camera past the edge
// and is held inside the arena.
struct EdgeCase {
  const char* name;
  double x, y;      // the player form
  double side;      // +1: the opponent stands to the right, -1: to the left
  Rect camera;
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

const EdgeCase kEdges[] = {
    {"LeftWall", 100, kFightY, +1, {0, 760, 480, 720}},        // asks for left -140
    {"RightWall", 3900, kFightY, -1, {3520, 760, 480, 720}},   // asks for 3660
    {"Ceiling", kCameraPlayerX, 50, +1, {1260, 0, 480, 720}},  // asks for top -190
    {"Floor", kCameraPlayerX, 1950, +1, {1260, 1280, 480, 720}},  // asks for 1710
};

class CameraAtTheEdge : public CameraTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(CameraAtTheEdge, TheFollowKeepsTheCameraInsideTheArena) {
  const EdgeCase& c = GetParam();
  const double ox = c.side > 0 ? c.x + kBoxWidth + 1500 : c.x - kBoxWidth - 1500;
  place(c.x, c.y, ox, c.y);
  for (int i = 0; i < 3; ++i) {
    h.step();
    expectRect(c.camera, std::string(c.name) + " step " + std::to_string(i));
  }
  EXPECT_EQ(view().followObject, h.objectIndex("sPersonaje"));
}

INSTANTIATE_TEST_SUITE_P(Camera, CameraAtTheEdge, ::testing::ValuesIn(kEdges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, AFlightToTheLeftWallNeverShowsPastTheArena) {
  placeAtGap(1500);
  h.step();
  ASSERT_EQ(view().followObject, h.objectIndex("sPersonaje"));
  h.down(sky::key::A);
  for (int i = 0; i < 200; ++i) {
    h.step();
    ASSERT_GE(view().left, 0) << "step " << i;
    ASSERT_LE(view().top + view().height, 2000) << "step " << i;
  }
  EXPECT_LT(player().x, 100);
  EXPECT_DOUBLE_EQ(view().left, 0);
}

TEST_F(CameraTest, OnceFollowingTheNearBandIsHeldInsideTheArenaToo) {
  placeAtGap(1500);
  h.step();
  // Close again at the left wall: the near band centres a 800 x 600 camera at x -134.
  place(100, kFightY, 100 + kBoxWidth + 300, kFightY);
  h.step();
  EXPECT_DOUBLE_EQ(view().left, 0);
  EXPECT_DOUBLE_EQ(view().width, 800);
  EXPECT_DOUBLE_EQ(view().height, 600);
}

TEST_F(CameraTest, BeforeAnyFollowTheNearBandsRectangleStandsAsItIsSet) {
  place(100, kFightY, 100 + kBoxWidth + 300, kFightY);
  h.step(3);
  expectRect({-134, 700, 800, 600}, "near band at the left wall");
  EXPECT_EQ(view().followObject, -1);
}

TEST_F(CameraTest, FarApartTheFollowedCameraStaysStillInsteadOfOscillating) {
  placeAtGap(1500);
  for (int i = 0; i < 12; ++i) {
    h.step();
    expectRect({1260, 760, 480, 720}, "step " + std::to_string(i));
  }
}

TEST_F(CameraTest, WithoutAFarPhaseNothingIsFollowed) {
  placeAtGap(300);
  h.step(5);
  expectRect({1266, 700, 800, 600}, "near band");
  EXPECT_EQ(view().followObject, -1);
}

TEST_F(CameraTest, OverlappingFightersInAClashGiveAZeroWidthCameraDrawnOnePixelWide) {
  placeAtGap(-10);
  player().clash = 1;
  h.step(3);
  EXPECT_DOUBLE_EQ(view().width, 0);
  EXPECT_DOUBLE_EQ(view().height, 100);
  EXPECT_DOUBLE_EQ(sky::drawnWidth(view()), 1);
  EXPECT_TRUE(std::isfinite(h.world().pointerRoomX()));
}

// The clash camera in a real clash of beams at x 1700 and 2300 (d = 568).
class CameraClash : public CameraTest {
 protected:
  void SetUp() override { ASSERT_TRUE(lockClash(sky::key::V)); }
  static constexpr double kGap = 2300 - 1700 - kBoxWidth;
};

TEST_F(CameraClash, ZoomsOnTheGapAndKeepsItsCornerOnTheFirstStep) {
  double left = view().left, top = view().top;
  EXPECT_DOUBLE_EQ(player().shake, 0);
  h.step();
  EXPECT_DOUBLE_EQ(view().width, 2 * kGap);
  EXPECT_DOUBLE_EQ(view().height, 1.5 * kGap + 100);
  EXPECT_EQ(view().left, left);  // an amplitude of 0: no jitter
  EXPECT_EQ(view().top, top);
}

TEST_F(CameraClash, ShakesWithAnAmplitudeThatCyclesFromPointNineToFourPointFive) {
  const double amplitudes[] = {0, 0.9, 1.8, 2.7, 3.6, 4.5, 0.9, 1.8, 2.7, 3.6, 4.5, 0.9};
  double left = view().left, top = view().top;
  for (size_t i = 0; i < std::size(amplitudes); ++i) {
    EXPECT_NEAR(player().shake, amplitudes[i], 1e-9) << "clash step " << i;
    h.step();
    EXPECT_LE(std::fabs(view().left - left), amplitudes[i] + 1e-9) << "clash step " << i;
    EXPECT_LE(std::fabs(view().top - top), amplitudes[i] + 1e-9) << "clash step " << i;
    left = view().left;
    top = view().top;
  }
  EXPECT_EQ(player().clash, 1);
}

TEST_F(CameraClash, TheJitterIsDrawnFromTheGamesGenerator) {
  h.step(2);
  ASSERT_NEAR(player().shake, 1.8, 1e-9);
  double left = view().left, top = view().top;
  h.world().rng().reseed(77);
  sky::Random expected(77);
  h.step();
  EXPECT_DOUBLE_EQ(view().left, left + expected.real(-1.8, 1.8));
  EXPECT_DOUBLE_EQ(view().top, top + expected.real(-1.8, 1.8));
}

TEST_F(CameraClash, TheAmplitudeCarriesOverToTheNextClash) {
  h.step(3);
  ASSERT_NEAR(player().shake, 2.7, 1e-9);
  // The clash ends: the opponent stops firing and a hit clears the flags.
  opponent().state = kOpponentIdle;
  opponent().sprite = h.sprite("sEnemigoDamage1");
  player().special = 0;
  player().clash = 0;
  h.step(5);
  ASSERT_EQ(count("objQoru") + count("objVeskQoru2"), 0);
  EXPECT_NEAR(player().shake, 2.7, 1e-9);

  ASSERT_TRUE(lockClash(sky::key::V));
  EXPECT_NEAR(player().shake, 2.7, 1e-9);
  h.step();
  EXPECT_NEAR(player().shake, 3.6, 1e-9);
}

}  // namespace
}  // namespace skybeams
