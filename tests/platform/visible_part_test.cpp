// Cutting a picture to the part the target shows, before any scaling.
#include "platform/sdl/visible_part.h"

#include <gtest/gtest.h>

namespace skytest {
namespace {

using sky::sdl::Mirror;
using sky::sdl::visiblePart;

const SDL_Rect kScreen{0, 0, 1280, 720};

TEST(VisiblePart, APictureInSightIsDrawnWhole) {
  auto part = visiblePart(96, 112, SDL_FRect{100.5f, 50.25f, 192, 224}, Mirror{}, kScreen);
  ASSERT_TRUE(part);
  EXPECT_EQ(part->source.x, 0);
  EXPECT_EQ(part->source.y, 0);
  EXPECT_EQ(part->source.w, 96);
  EXPECT_EQ(part->source.h, 112);
  EXPECT_FLOAT_EQ(part->placement.x, 100.5f);
  EXPECT_FLOAT_EQ(part->placement.y, 50.25f);
  EXPECT_FLOAT_EQ(part->placement.w, 192);
  EXPECT_FLOAT_EQ(part->placement.h, 224);
}

TEST(VisiblePart, APictureOutOfSightIsNotDrawn) {
  const SDL_FRect away[] = {{-300, 0, 200, 100}, {1280, 0, 200, 100}, {0, 720, 20, 20}, {0, -20, 20, 20}};
  for (const SDL_FRect& p : away) EXPECT_FALSE(visiblePart(10, 10, p, Mirror{}, kScreen)) << p.x << "," << p.y;
}

// The camera zoomed in on the 4000 x 2000 backdrop: only the source pixels
// the screen shows, and one beyond each edge, are kept, and each kept pixel
// lands where the whole picture would put it.
TEST(VisiblePart, TheZoomedBackdropKeepsOnlyWhatTheScreenShows) {
  const double sx = 1280 / 200.0, sy = 720 / 150.0;
  const double left = 1903.3, top = 917.7;  // the view's corner in the room
  const SDL_FRect whole{static_cast<float>(-left * sx), static_cast<float>(-top * sy), static_cast<float>(4000 * sx),
                        static_cast<float>(2000 * sy)};
  for (Mirror m : {Mirror{false, false}, Mirror{true, false}, Mirror{false, true}}) {
    auto part = visiblePart(4000, 2000, whole, m, kScreen);
    ASSERT_TRUE(part);
    EXPECT_LE(part->source.w, 200 + 3);
    EXPECT_LE(part->source.h, 150 + 3);
    EXPECT_LE(part->placement.x, 0);
    EXPECT_GE(part->placement.x + part->placement.w, 1280);
    EXPECT_LE(part->placement.y, 0);
    EXPECT_GE(part->placement.y + part->placement.h, 720);
    EXPECT_NEAR(part->placement.w, part->source.w * sx, 1e-2);
    EXPECT_NEAR(part->placement.h, part->source.h * sy, 1e-2);
    // Source pixel i lands at whole.x + i * sx unmirrored, at whole.x + (4000 - 1 - i) * sx mirrored.
    const int lead = m.x ? 4000 - (part->source.x + part->source.w) : part->source.x;
    EXPECT_NEAR(part->placement.x, whole.x + lead * sx, 0.05);
    const int top = m.y ? 2000 - (part->source.y + part->source.h) : part->source.y;
    EXPECT_NEAR(part->placement.y, whole.y + top * sy, 0.05);
  }
}

TEST(VisiblePart, MirroringKeepsTheOtherEndOfTheSource) {
  // A 10 px picture scaled 10 times, half off the left edge: unmirrored the
  // right half of the source shows, mirrored the left half.
  const SDL_FRect place{-50, 0, 100, 10};
  auto plain = visiblePart(10, 1, place, Mirror{}, kScreen);
  auto mirrored = visiblePart(10, 1, place, Mirror{true, false}, kScreen);
  ASSERT_TRUE(plain && mirrored);
  EXPECT_EQ(plain->source.x, 4);  // pixels 5..9 show, with 4 beside them
  EXPECT_EQ(plain->source.w, 6);
  EXPECT_FLOAT_EQ(plain->placement.x, -10);
  EXPECT_EQ(mirrored->source.x, 0);  // pixels 0..4 show, with 5 beside them
  EXPECT_EQ(mirrored->source.w, 6);
  EXPECT_FLOAT_EQ(mirrored->placement.x, -10);
}

TEST(VisiblePart, TheClipIsTheVisibleRectangle) {
  auto part = visiblePart(100, 100, SDL_FRect{0, 0, 100, 100}, Mirror{}, SDL_Rect{40, 40, 10, 10});
  ASSERT_TRUE(part);
  EXPECT_EQ(part->source.x, 39);
  EXPECT_EQ(part->source.w, 12);
  EXPECT_FALSE(visiblePart(100, 100, SDL_FRect{0, 0, 100, 100}, Mirror{}, SDL_Rect{0, 0, 0, 0}));
}

TEST(PlacementOfArea, TilesOfAMirroredPictureSwapSides) {
  const SDL_FRect whole{10, 20, 200, 100};  // a 100 x 50 picture at twice its size
  SDL_FRect left = sky::sdl::placementOfArea(SDL_Rect{0, 0, 60, 50}, 100, 50, whole, Mirror{});
  SDL_FRect right = sky::sdl::placementOfArea(SDL_Rect{60, 0, 40, 50}, 100, 50, whole, Mirror{});
  EXPECT_FLOAT_EQ(left.x, 10);
  EXPECT_FLOAT_EQ(left.w, 120);
  EXPECT_FLOAT_EQ(right.x, 130);
  SDL_FRect leftMirrored = sky::sdl::placementOfArea(SDL_Rect{0, 0, 60, 50}, 100, 50, whole, Mirror{true, false});
  SDL_FRect rightMirrored = sky::sdl::placementOfArea(SDL_Rect{60, 0, 40, 50}, 100, 50, whole, Mirror{true, false});
  EXPECT_FLOAT_EQ(leftMirrored.x, 90);
  EXPECT_FLOAT_EQ(rightMirrored.x, 10);
  EXPECT_FLOAT_EQ(rightMirrored.y, 20);
}

TEST(TurnedBounds, HoldTheCornersAtAnyAngle) {
  SDL_FRect b = sky::sdl::turnedBounds(SDL_FRect{100, 100, 30, 40}, 0, 0);  // turned about the top-left
  EXPECT_FLOAT_EQ(b.x, 50);
  EXPECT_FLOAT_EQ(b.w, 100);
  EXPECT_TRUE(sky::sdl::overlaps(b, SDL_Rect{60, 60, 5, 5}));
  EXPECT_FALSE(sky::sdl::overlaps(b, SDL_Rect{0, 0, 50, 50}));
}

}  // namespace
}  // namespace skytest
