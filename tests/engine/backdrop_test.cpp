// What the backdrop's draws cost: a view inside the room is one draw of the
// picture, and past the edges the draws fill what the view shows there and
// no more.
#include <gtest/gtest.h>

#include "engine/backdrop.h"

namespace skytest {
namespace {

using sky::BackdropDraw;
using sky::BackdropScene;

// A 4000 x 2000 room under a picture of its own size, seen through a view
// drawn on a 1280 x 720 target.
BackdropScene sceneThrough(double left, double top, double width, double height) {
  BackdropScene s;
  s.room = {0, 0, 4000, 2000};
  s.pictureWidth = 4000;
  s.pictureHeight = 2000;
  s.shown = {left, top, left + width, top + height};
  s.toTarget.originX = left;
  s.toTarget.originY = top;
  s.toTarget.scaleX = 1280 / width;
  s.toTarget.scaleY = 720 / height;
  s.targetWidth = 1280;
  s.targetHeight = 720;
  return s;
}

long clippedArea(const std::vector<BackdropDraw>& draws) {
  long area = 0;
  for (const BackdropDraw& d : draws)
    if (d.clipped) area += long(d.clipW) * d.clipH;
  return area;
}

TEST(BackdropDraws, AViewInsideTheRoomIsOneUnclippedDrawOfThePicture) {
  auto draws = sky::backdropDraws(sceneThrough(1332, 499, 1336, 1002));
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_FALSE(draws[0].clipped);
  EXPECT_EQ(draws[0].left, 0);
  EXPECT_EQ(draws[0].top, 0);
  EXPECT_EQ(draws[0].xscale, 1);
  EXPECT_EQ(draws[0].yscale, 1);
}

TEST(BackdropDraws, PastASideWallTheNeighbourIsTheMirroredPicture) {
  auto draws = sky::backdropDraws(sceneThrough(-640, 1000 - 360, 1280, 720));
  int mirrored = 0, upright = 0;
  for (const BackdropDraw& d : draws) {
    if (d.clipped) continue;  // the seam under the wall
    if (d.xscale < 0) {
      ++mirrored;
      EXPECT_EQ(d.left, -4000);
    } else {
      ++upright;
      EXPECT_EQ(d.left, 0);
    }
  }
  EXPECT_EQ(mirrored, 1);
  EXPECT_EQ(upright, 1);
  // What is clipped is seams a few pixels wide: under the wall, at the
  // screen's right edge and along its bottom.
  EXPECT_LE(clippedArea(draws), 6 * 720 + 2 * 1280 + 2 * 4);
}

// Rows past the floor are drawn once each, two seam rows into the room
// and a seam at each end of each copy aside.
TEST(BackdropDraws, UnderTheFloorTheRowsDrawnAreTheRowsShown) {
  for (double top : {1640.0, 1700.4, 1999.5}) {
    auto scene = sceneThrough(1500, top, 1280, 720);
    auto draws = sky::backdropDraws(scene);
    const double rowsBelow = 720 - (2000 - top);
    long area = clippedArea(draws);
    EXPECT_GE(area, long(rowsBelow * 1280)) << top;
    EXPECT_LE(area, long((rowsBelow + 4) * 1280) + 8 * 720) << top;
  }
}

TEST(BackdropDraws, ACameraGrownPastEveryEdgeDrawsEachVisibleCopyOnce) {
  auto draws = sky::backdropDraws(sceneThrough(-2500, -1200, 9000, 6750));
  int unclipped = 0;
  for (const BackdropDraw& d : draws) unclipped += !d.clipped;
  EXPECT_EQ(unclipped, 3);  // the room's picture and the mirrored one on each side
}

}  // namespace
}  // namespace skytest
