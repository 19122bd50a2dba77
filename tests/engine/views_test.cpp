// View 1: following an instance, borders, size and the pointer through the view.
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fixture.h"

namespace skytest {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// A room far larger than the views, so the follow is never held at its edges.
class ViewsTest : public WorldTest {
 protected:
  ViewsTest() : WorldTest("rmField") {}
};
// The 640 x 480 room, whose edges hold the follow.
using RoomEdgesTest = WorldTest;

// Gives an enabled view at the room's origin that follows nothing until a test sets followObject.
sky::View makeView(double w, double h, double hborder, double vborder) {
  sky::View v;
  v.enabled = true;
  v.left = 0;
  v.top = 0;
  v.width = w;
  v.height = h;
  v.hborder = hborder;
  v.vborder = vborder;
  return v;
}

// A point to follow and where a view that starts at (0, 0) must end up.
struct FollowCase {
  double x, y;
  double left, top;
};

class SmallBorders : public ::testing::TestWithParam<FollowCase> {};

// A 200x100 view at (0,0) with borders 30 and 20 keeps the point that far from each edge.
TEST_P(SmallBorders, ThePointKeepsTheBorder) {
  const FollowCase c = GetParam();
  sky::View v = makeView(200, 100, 30, 20);
  // The view moves just far enough to restore the border, and neither axis affects the other.
  sky::followPoint(v, c.x, c.y);
  EXPECT_DOUBLE_EQ(v.left, c.left);
  EXPECT_DOUBLE_EQ(v.top, c.top);
  EXPECT_EQ(v.width, 200);
  EXPECT_EQ(v.height, 100);
}

// On the right, x = 180 needs 180 + 30 = 210 inside a view that ends at 200, so left becomes 10.
// On the left, x = 10 gives 10 - 30 = -20. The last case breaks a border on both axes: 400 + 30 -
// 200 = 230 and -50 - 20 = -70. Negative results stand, because followPoint knows nothing of the
// room.
INSTANTIATE_TEST_SUITE_P(Points, SmallBorders,
                         ::testing::Values(FollowCase{100, 50, 0, 0},   // well inside: no move
                                           FollowCase{30, 20, 0, 0},    // exactly on the borders
                                           FollowCase{170, 80, 0, 0},
                                           FollowCase{180, 50, 10, 0},  // too near the right edge
                                           FollowCase{10, 50, -20, 0},  // too near the left edge
                                           FollowCase{100, 90, 0, 10},  // too near the bottom
                                           FollowCase{100, 5, 0, -15},  // too near the top
                                           FollowCase{400, -50, 230, -70}));

struct CentreCase {
  double width, hborder;
  double left;  // after following x = 300 from left = 100
};

class WideBorders : public ::testing::TestWithParam<CentreCase> {};

// Once the border reaches half the width, no position can keep it on both sides, so the point goes
// to the middle instead.
TEST_P(WideBorders, ABorderOfHalfTheViewOrMoreCentresThePoint) {
  const CentreCase c = GetParam();
  // With no vertical border, y = 50 lies inside the 100 high view and only x can move it.
  sky::View v = makeView(c.width, 100, c.hborder, 0);
  v.left = 100;
  sky::followPoint(v, 300, 50);
  EXPECT_DOUBLE_EQ(v.left, c.left);
}

// With 239 of 480 both borders still fit: the point is 200 from the left edge, less than 239, so
// left becomes 300 - 239 = 61. In the last case the point is 200 from either edge of a 400 wide
// view, more than the border of 100, so left stays at 100.
INSTANTIATE_TEST_SUITE_P(Borders, WideBorders,
                         ::testing::Values(CentreCase{480, 310, 60},    // centred: 300 - 240
                                           CentreCase{480, 240, 60},    // exactly half: centred
                                           CentreCase{480, 1000, 60},
                                           CentreCase{480, 239, 61},    // under half: keeps 239
                                           CentreCase{400, 100, 100}));  // inside the borders

// Borders of 310 in a 480 wide view contradict each other: the left one asks for 1000 - 310 = 690
// and the right one for 1000 + 310 - 480 = 830. Obeying them in turn would make the view jump
// between steps. Centring gives 1000 - 240 = 760 and 400 - 135 = 265.
TEST_F(ViewsTest, WideBordersCentreTheFollowedInstanceEveryStepWithoutOscillating) {
  Plain& p = make<Plain>("p", 1000, 400);
  world.view() = makeView(480, 270, 310, 200);
  world.view().followObject = sky::ObjectOf<Plain>::index;
  std::vector<double> lefts, tops;
  // Several steps with the instance at rest, because a swing between two positions would not show
  // in one.
  for (int n = 0; n < 5; ++n) {
    world.step();
    lefts.push_back(world.view().left);
    tops.push_back(world.view().top);
  }
  EXPECT_THAT(lefts, Each(760));
  EXPECT_THAT(tops, Each(265));
  // Once it moves, the view keeps pace exactly: 1007 - 240 = 767, then 7 more each step.
  p.hspeed = 7;
  lefts.clear();
  for (int n = 0; n < 3; ++n) {
    world.step();
    lefts.push_back(world.view().left);
  }
  EXPECT_THAT(lefts, ElementsAre(767, 774, 781));
}

// The old x = 100 lies inside the view, so following before the motion would leave left at 0.
// Following after it gives 250 - 200 = 50.
TEST_F(ViewsTest, FollowUsesThePositionAfterMotion) {
  Plain& p = make<Plain>("p", 100, 100);
  world.view() = makeView(200, 100, 0, 0);
  world.view().followObject = sky::ObjectOf<Plain>::index;
  p.hspeed = 150;  // leaves the view in one step
  world.step();
  EXPECT_DOUBLE_EQ(world.view().left, 50);  // the right edge at the new x = 250
}

// With two instances of the object, the one made first is followed: 1000 - 50 = 950, where the
// second would give 4950. While the view is disabled it stays at 0 even though followObject is
// set.
TEST_F(ViewsTest, FollowTracksTheFirstActiveInstanceAndSkipsADisabledView) {
  make<Plain>("first", 1000, 0);
  make<Plain>("second", 5000, 0);
  world.view() = makeView(100, 100, 50, 50);
  world.view().followObject = sky::ObjectOf<Plain>::index;
  world.view().enabled = false;
  world.step();
  EXPECT_EQ(world.view().left, 0);
  world.view().enabled = true;
  world.step();
  EXPECT_EQ(world.view().left, 950);
}

struct RoomCase {
  const char* name;
  double width, height;  // the view's
  double left, top;      // before
  double keptLeft, keptTop;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoomCase. A failure then prints the case's name instead of its bytes.
void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

class KeptInsideTheRoom : public ::testing::TestWithParam<RoomCase> {};

// A 1000 x 500 room.
TEST_P(KeptInsideTheRoom, EachAxisOnWhichTheViewIsSmallerThanTheRoom) {
  const RoomCase c = GetParam();
  sky::View v = makeView(c.width, c.height, 0, 0);
  v.left = c.left;
  v.top = c.top;
  // On an axis where the view fits, its position is held between 0 and the room's size less the
  // view's. An axis where the view is larger than the room is left alone.
  sky::keepInsideRoom(v, 1000, 500);
  EXPECT_DOUBLE_EQ(v.left, c.keptLeft);
  EXPECT_DOUBLE_EQ(v.top, c.keptTop);
  EXPECT_EQ(v.width, c.width);
  EXPECT_EQ(v.height, c.height);
}

// A 200 x 100 view may go as far as 1000 - 200 = 800 and 500 - 100 = 400. A view exactly as wide
// as the room has only 0 left, so -50 becomes 0. TallerOnly shows the axes apart: left is pulled
// from 900 to 800 while top stays at -100. The names become parts of test names, so they must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Views, KeptInsideTheRoom,
    ::testing::Values(RoomCase{"Inside", 200, 100, 300, 200, 300, 200},
                      RoomCase{"OnTheEdges", 200, 100, 800, 400, 800, 400},
                      RoomCase{"PastTheLeftAndTop", 200, 100, -175, -0.5, 0, 0},
                      RoomCase{"PastTheRightAndBottom", 200, 100, 801, 1000, 800, 400},
                      RoomCase{"AsWideAsTheRoom", 1000, 100, -50, 450, -50, 400},
                      RoomCase{"WiderAndTallerThanTheRoom", 1500, 700, -250, 30, -250, 30},
                      RoomCase{"TallerOnly", 200, 600, 900, -100, 800, -100}),
    [](const auto& info) { return std::string(info.param.name); });

struct EdgeCase {
  const char* name;
  double x, y;           // the followed instance
  double left, top;      // the view after the step
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a GoogleTest test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class FollowAtTheRoomEdges : public RoomEdgesTest, public ::testing::WithParamInterface<EdgeCase> {};

// A 200 x 100 view with borders 60 and 40 following in the 640 x 480 room.
TEST_P(FollowAtTheRoomEdges, TheFollowStopsAtTheWallsTheCeilingAndTheFloor) {
  const EdgeCase& c = GetParam();
  make<Plain>("p", c.x, c.y);
  world.view() = makeView(200, 100, 60, 40);
  // The view starts centred on (320, 240), so in the Middle case neither border is touched and it
  // must not move.
  world.view().left = 220;
  world.view().top = 190;
  world.view().followObject = sky::ObjectOf<Plain>::index;
  world.step();
  EXPECT_DOUBLE_EQ(world.view().left, c.left);
  EXPECT_DOUBLE_EQ(world.view().top, c.top);
}

// The limits are 640 - 200 = 440 and 480 - 100 = 380. BeyondTheCorner follows an instance outside
// the room: the follow asks for -560 and 840, and the view stops at 0 and 380.
INSTANTIATE_TEST_SUITE_P(
    Views, FollowAtTheRoomEdges,
    ::testing::Values(EdgeCase{"Middle", 320, 240, 220, 190},
                      EdgeCase{"LeftWall", 10, 240, 0, 190},      // the follow asks for -50
                      EdgeCase{"RightWall", 635, 240, 440, 190},  // asks for 495
                      EdgeCase{"Ceiling", 320, 5, 220, 0},        // asks for -35
                      EdgeCase{"Floor", 320, 478, 220, 380},      // asks for 418
                      EdgeCase{"BeyondTheCorner", -500, 900, 0, 380}),
    [](const auto& info) { return std::string(info.param.name); });

// Holding the view inside the room belongs to the follow. With no followObject, a position set
// from outside survives the step, even past the left edge and below the floor.
TEST_F(RoomEdgesTest, AViewThatFollowsNothingMayStandPastTheRoom) {
  make<Plain>("p", 10, 10);
  world.view() = makeView(200, 100, 60, 40);
  world.view().left = -175;
  world.view().top = 900;
  world.step();
  EXPECT_DOUBLE_EQ(world.view().left, -175);
  EXPECT_DOUBLE_EQ(world.view().top, 900);
}

// The view is 800 wide in a 640 wide room, so x keeps the centred 10 - 400 = -390. On y it fits,
// and the 10 - 40 = -30 asked for is held at 0.
TEST_F(RoomEdgesTest, AFollowingViewWiderThanTheRoomKeepsTheFollowOnThatAxis) {
  make<Plain>("p", 10, 10);
  world.view() = makeView(800, 100, 400, 40);  // borders meet: centred on x
  world.view().followObject = sky::ObjectOf<Plain>::index;
  world.step();
  EXPECT_DOUBLE_EQ(world.view().left, -390);
  EXPECT_DOUBLE_EQ(world.view().top, 0);
}

// The drawn size has a floor of one pixel, so a fraction such as 0.25 counts as 1 too. Sizes above
// the floor come through unchanged.
TEST_F(ViewsTest, ZeroOrNegativeViewSizesAreDrawnAsOnePixel) {
  for (double size : {0.0, -5.0, 0.25}) {
    sky::View v = makeView(size, size, 0, 0);
    EXPECT_EQ(sky::drawnWidth(v), 1) << size;
    EXPECT_EQ(sky::drawnHeight(v), 1) << size;
    sky::followPoint(v, 40, 30);
    EXPECT_TRUE(std::isfinite(v.left) && std::isfinite(v.top)) << size;
  }
  sky::View v = makeView(320, 240, 0, 0);
  EXPECT_EQ(sky::drawnWidth(v), 320);
  EXPECT_EQ(sky::drawnHeight(v), 240);
}

TEST_F(ViewsTest, AZeroSizedViewDrawsAndMapsThePointerWithoutDividingByZero) {
  make<Plain>("p", 10, 10);
  world.view() = makeView(0, 0, 0, 0);
  world.input().push({sky::RawKind::TouchDown, 0, 0, 640, 360});
  // Drops what was recorded before, so the loop below sees the transforms of this step alone.
  canvas.ops.clear();
  world.step();
  EXPECT_TRUE(std::isfinite(world.pointerRoomX()));
  EXPECT_TRUE(std::isfinite(world.pointerRoomY()));
  // Without this flag the test would also pass if no transform had been recorded at all.
  bool sawWorldTransform = false;
  for (const auto& op : canvas.only("transform")) {
    EXPECT_TRUE(std::isfinite(op.transform.scaleX) && std::isfinite(op.transform.scaleY));
    sawWorldTransform = sawWorldTransform || op.transform.scaleX == 1280;
  }
  EXPECT_TRUE(sawWorldTransform);  // 1280 HUD pixels over one drawn pixel
}

TEST_F(ViewsTest, ThePointerIsMappedToTheRoomThroughTheView) {
  world.setHudSize(1280, 720);
  world.view() = makeView(640, 360, 0, 0);
  world.view().left = 100;
  world.view().top = 50;
  world.input().push({sky::RawKind::TouchDown, 0, 0, 640, 360});
  world.step();
  EXPECT_DOUBLE_EQ(world.pointerRoomX(), 420);  // 100 + 640 * 640 / 1280
  EXPECT_DOUBLE_EQ(world.pointerRoomY(), 230);  // 50 + 360 * 360 / 720

  // No step runs before the next two checks, so the mapping must use the view as it is when asked,
  // not a position stored during the step.
  world.view().enabled = false;  // no view: room and HUD coordinates agree
  EXPECT_DOUBLE_EQ(world.pointerRoomX(), 640);
  EXPECT_DOUBLE_EQ(world.pointerRoomY(), 360);
}

// The scale is the HUD size over the view size, 1280 / 640 = 2 and 720 / 360 = 2, and the origin
// is the view's top left corner. The world's transform comes first in the step and the HUD's last.
TEST_F(ViewsTest, TheWorldIsDrawnThroughTheView) {
  world.setHudSize(1280, 720);
  world.view() = makeView(640, 360, 0, 0);
  world.view().left = 100;
  world.view().top = 50;
  canvas.ops.clear();
  world.step();
  auto transforms = canvas.only("transform");
  // The test reads both the first and the last transform, so one alone could not show that the two
  // differ.
  ASSERT_GE(transforms.size(), 2u);
  EXPECT_EQ(transforms[0].transform.originX, 100);
  EXPECT_EQ(transforms[0].transform.originY, 50);
  EXPECT_EQ(transforms[0].transform.scaleX, 2);
  EXPECT_EQ(transforms[0].transform.scaleY, 2);
  // The HUD is drawn untransformed.
  EXPECT_EQ(transforms.back().transform.scaleX, 1);
  EXPECT_EQ(transforms.back().transform.originX, 0);
}

}  // namespace
}  // namespace skytest
