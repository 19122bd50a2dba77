// Drawing through the SDL canvas on a software renderer: sprites, shapes,
// clipping, the letterboxed frame and the PNG snapshot.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "canvas_fixture.h"

namespace skytest {
namespace {

// These are Rgb values to compare with pixels read back. The draw calls take sky::Color instead,
// which is why both kRed and sky::kRed appear in these tests.
const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kYellow{255, 255, 0}, kBlack{0, 0, 0};

TEST_F(CanvasTest, SpriteFrameLandsWithItsOriginOnThePoint) {
  begin();
  canvas().sprite(strip(10, 10));
  // Origin (1, 1): the frame's top-left pixel is at (9, 9).
  for (int y : {9, 12}) {
    EXPECT_TRUE(colorNear(pixel(9, y), kRed));
    EXPECT_TRUE(colorNear(pixel(10, y), kGreen));
    EXPECT_TRUE(colorNear(pixel(11, y), kBlue));
    EXPECT_TRUE(colorNear(pixel(12, y), kWhite));
  }
  // The frame covers pixels 9 to 12 in both directions, so these four lie just outside its left,
  // right, top and bottom edges.
  EXPECT_TRUE(colorNear(pixel(8, 9), kBlack));
  EXPECT_TRUE(colorNear(pixel(13, 9), kBlack));
  EXPECT_TRUE(colorNear(pixel(9, 8), kBlack));
  EXPECT_TRUE(colorNear(pixel(9, 13), kBlack));
}

TEST_F(CanvasTest, SpriteDrawsTheRequestedFrame) {
  begin();
  // The third argument picks the frame. Frame 1 is yellow at both corners checked here, while
  // frame 0 has coloured columns, so a wrong frame shows at once.
  canvas().sprite(strip(10, 10, 1));
  EXPECT_TRUE(colorNear(pixel(9, 9), kYellow));
  EXPECT_TRUE(colorNear(pixel(12, 12), kYellow));
}

TEST_F(CanvasTest, NegativeXScaleMirrorsAboutTheOrigin) {
  begin();
  sky::SpriteDraw d = strip(10, 10);
  // Mirroring flips the picture's edges about x = 10: the span 9 to 13 becomes 7 to 11, that is
  // pixels 7 to 10. The red column, once from 9 to 10, now runs from 10 to 11 and is pixel 10.
  d.xscale = -1;
  canvas().sprite(d);
  EXPECT_TRUE(colorNear(pixel(10, 10), kRed));
  EXPECT_TRUE(colorNear(pixel(9, 10), kGreen));
  EXPECT_TRUE(colorNear(pixel(8, 10), kBlue));
  EXPECT_TRUE(colorNear(pixel(7, 10), kWhite));
  EXPECT_TRUE(colorNear(pixel(11, 10), kBlack));
  EXPECT_TRUE(colorNear(pixel(6, 10), kBlack));
}

TEST_F(CanvasTest, NegativeYScaleMirrorsVertically) {
  begin();
  sky::SpriteDraw d = strip(10, 10);
  // The first and last rows of the frame look alike, so the flip can be seen only in which rows
  // are covered. The columns stay put, with red still at x = 9.
  d.yscale = -1;
  canvas().sprite(d);
  // Rows 9..12 unmirrored become 7..10.
  EXPECT_TRUE(colorNear(pixel(9, 7), kRed));
  EXPECT_TRUE(colorNear(pixel(9, 10), kRed));
  EXPECT_TRUE(colorNear(pixel(9, 11), kBlack));
  EXPECT_TRUE(colorNear(pixel(9, 6), kBlack));
}

TEST_F(CanvasTest, BlendColourModulatesThePixels) {
  begin();
  sky::SpriteDraw d = strip(10, 10);
  // The blend colour multiplies each channel. White times red leaves red, while green times red
  // leaves nothing in any channel, hence black.
  d.color = sky::kRed;
  canvas().sprite(d);
  EXPECT_TRUE(colorNear(pixel(12, 10), kRed));   // white column
  EXPECT_TRUE(colorNear(pixel(10, 10), kBlack));  // green column
}

TEST_F(CanvasTest, SpriteAlphaBlendsWithTheBackdrop) {
  begin(sky::kBlack);
  sky::SpriteDraw d = strip(10, 10);
  // White at half strength over black is 255 x 0.5 = 127.5, which is near 128.
  d.alpha = 0.5;
  canvas().sprite(d);
  EXPECT_TRUE(colorNear(pixel(12, 10), Rgb{128, 128, 128}));
}

TEST_F(CanvasTest, QuarterTurnCounterClockwiseAboutTheOrigin) {
  begin();
  sky::SpriteDraw d = strip(10, 10);
  d.sprite = corner_;  // origin (0, 0)
  // Angles are in degrees, and positive ones turn counter-clockwise on the screen. The frame,
  // which reached from (10, 10) to (14, 14), now reaches from (10, 6) to (14, 10): red, nearest
  // the origin, is row 9 and white, the farthest, is row 6.
  d.angle = 90;
  canvas().sprite(d);
  // The columns that ran rightwards from the origin now run upwards from it.
  EXPECT_TRUE(colorNear(pixel(11, 9), kRed));
  EXPECT_TRUE(colorNear(pixel(11, 6), kWhite));
  EXPECT_TRUE(colorNear(pixel(11, 11), kBlack));
  EXPECT_TRUE(colorNear(pixel(8, 8), kBlack));
}

TEST_F(CanvasTest, TransformMovesAndScalesScreenDrawing) {
  begin();
  sky::Transform t;
  // A point is moved by the origin, scaled, then offset: x is (103 - 100) x 2 + 4 = 10 and y is
  // (105 - 100) x 2 = 10. The sprite's own origin of (1, 1) doubles as well, so the picture starts
  // at (8, 8) and each column is 2 px wide.
  t.originX = t.originY = 100;
  t.scaleX = t.scaleY = 2;
  t.offsetX = 4;
  canvas().setTransform(t);
  canvas().sprite(strip(103, 105));  // lands on (10, 10), 8 x 8 px
  EXPECT_TRUE(colorNear(pixel(8, 8), kRed));
  EXPECT_TRUE(colorNear(pixel(9, 15), kRed));
  EXPECT_TRUE(colorNear(pixel(10, 8), kGreen));
  EXPECT_TRUE(colorNear(pixel(15, 15), kWhite));
  EXPECT_TRUE(colorNear(pixel(16, 8), kBlack));
  EXPECT_TRUE(colorNear(pixel(7, 8), kBlack));
}

TEST_F(CanvasTest, BackdropFillsTheFrame) {
  begin(sky::makeColor(10, 20, 30));
  // The last argument is the tolerance. Zero demands the exact colour, since a plain fill involves
  // no blending that could round.
  EXPECT_TRUE(colorNear(pixel(0, 0), Rgb{10, 20, 30}, 0));
  EXPECT_TRUE(colorNear(pixel(31, 31), Rgb{10, 20, 30}, 0));
}

// The backdrop colour shows wherever the frame's first picture leaves a
// pixel, never the frame before; a picture over all of it shows alone.
TEST_F(CanvasTest, TheBackdropShowsWhereTheFirstPictureLeavesTheFrame) {
  // The backdrop changes from case to case, and each 31 px picture follows a full one. If the
  // frame before showed through, column 31 would be yellow instead of the new backdrop.
  struct Case {
    double xscale, yscale;
    sky::Color backdrop;
    Rgb lastColumn;
  } cases[] = {
      {8, 8, sky::makeColor(0, 0, 255), kYellow},         // 32 x 32: the whole frame
      {7.75, 8, sky::makeColor(255, 0, 0), kRed},         // 31 px wide
      {8, 8, sky::makeColor(0, 255, 0), kYellow},
      {7.75, 8, sky::makeColor(0, 0, 255), Rgb{0, 0, 255}},
  };
  for (const Case& c : cases) {
    begin(c.backdrop);
    // The sprite's origin (1, 1) is scaled too, so drawing at (xscale, yscale) puts the top-left
    // corner at (0, 0). At 7.75 the four columns take 31 px and leave the last one bare.
    sky::SpriteDraw d = strip(c.xscale, c.yscale, 1);  // the yellow frame, origin (1, 1)
    d.xscale = c.xscale;
    d.yscale = c.yscale;
    canvas().sprite(d);
    EXPECT_TRUE(colorNear(pixel(0, 0), kYellow, 0)) << c.xscale;
    EXPECT_TRUE(colorNear(pixel(31, 16), c.lastColumn, 0)) << c.xscale;
  }
}

TEST_F(CanvasTest, TranslucentRectBlendsOverTheBackdrop) {
  // The result is fill x alpha + backdrop x (1 - alpha). Red at 0.25 over blue gives 63.75 red and
  // 191.25 blue, so about (64, 0, 191). Alpha 1 must hide the backdrop and alpha 0 must leave it
  // untouched.
  struct Case {
    sky::Color backdrop, fill;
    double alpha;
    Rgb inside, outside;
  } cases[] = {
      {sky::kBlack, sky::kWhite, 0.5, {128, 128, 128}, {0, 0, 0}},
      {sky::makeColor(0, 0, 255), sky::kRed, 0.25, {64, 0, 191}, {0, 0, 255}},
      {sky::kWhite, sky::kBlack, 1.0, {0, 0, 0}, {255, 255, 255}},
      {sky::kWhite, sky::kBlack, 0.0, {255, 255, 255}, {255, 255, 255}},
  };
  for (const Case& c : cases) {
    begin(c.backdrop);
    canvas().rect(2, 2, 20, 20, c.fill, c.alpha, false);
    EXPECT_TRUE(colorNear(pixel(10, 10), c.inside)) << "alpha " << c.alpha;
    EXPECT_TRUE(colorNear(pixel(25, 25), c.outside)) << "alpha " << c.alpha;
  }
}

TEST_F(CanvasTest, RectCornersMayComeInAnyOrder) {
  begin();
  // The corners are given bottom-right first. The same area as from (4, 4) to (20, 20) must be
  // filled, with 19 still inside.
  canvas().rect(20, 20, 4, 4, sky::kWhite, 1, false);
  EXPECT_TRUE(colorNear(pixel(4, 4), kWhite));
  EXPECT_TRUE(colorNear(pixel(19, 19), kWhite));
  EXPECT_TRUE(colorNear(pixel(3, 3), kBlack));
}

TEST_F(CanvasTest, OutlineRectLeavesTheInsideAlone) {
  begin();
  // Half alpha makes overlaps visible: a corner painted by two sides would come out near 191
  // instead of 128. The last column and row are 11, one short of the far corner given.
  canvas().rect(2, 2, 12, 12, sky::kWhite, 0.5, true);
  EXPECT_TRUE(colorNear(pixel(2, 2), Rgb{128, 128, 128}));   // corners blended once
  EXPECT_TRUE(colorNear(pixel(11, 11), Rgb{128, 128, 128}));
  EXPECT_TRUE(colorNear(pixel(2, 7), Rgb{128, 128, 128}));
  EXPECT_TRUE(colorNear(pixel(7, 7), kBlack));
  EXPECT_TRUE(colorNear(pixel(13, 7), kBlack));
}

TEST_F(CanvasTest, PointIsASquareOfItsSize) {
  begin();
  canvas().point(5, 5, 1, sky::kWhite, 1);
  // The square is centred on the point, so size 3 at 20 covers pixels 19 to 21, while size 1
  // covers just its own pixel.
  canvas().point(20, 20, 3, sky::kRed, 1);
  EXPECT_TRUE(colorNear(pixel(5, 5), kWhite));
  EXPECT_TRUE(colorNear(pixel(6, 5), kBlack));
  EXPECT_TRUE(colorNear(pixel(4, 5), kBlack));
  EXPECT_TRUE(colorNear(pixel(19, 19), kRed));
  EXPECT_TRUE(colorNear(pixel(21, 21), kRed));
  EXPECT_TRUE(colorNear(pixel(22, 20), kBlack));
  EXPECT_TRUE(colorNear(pixel(18, 20), kBlack));
}

TEST_F(CanvasTest, DiscFillsACircle) {
  begin();
  // With half alpha, any pixel covered twice would be near 191. Pixel (21, 21) is 5 away both
  // ways, about 7.1 in a straight line and so beyond the radius of 6, though a square of that size
  // would include it.
  canvas().disc(16, 16, 6, sky::kWhite, 0.5);
  EXPECT_TRUE(colorNear(pixel(16, 16), Rgb{128, 128, 128}));  // blended once, no overlaps
  EXPECT_TRUE(colorNear(pixel(20, 16), Rgb{128, 128, 128}));
  EXPECT_TRUE(colorNear(pixel(16, 11), Rgb{128, 128, 128}));
  EXPECT_TRUE(colorNear(pixel(23, 16), kBlack));
  EXPECT_TRUE(colorNear(pixel(21, 21), kBlack));  // outside, on the diagonal
}

TEST_F(CanvasTest, ClipRestrictsScreenDrawing) {
  begin();
  // The clip covers pixels 0 to 7 both ways, so the larger rectangle below is cut off before pixel
  // 8.
  canvas().setClip(0, 0, 8, 8);
  canvas().rect(0, 0, 32, 32, sky::kWhite, 1, false);
  EXPECT_TRUE(colorNear(pixel(7, 7), kWhite));
  EXPECT_TRUE(colorNear(pixel(8, 8), kBlack));
  canvas().clearClip();
  canvas().rect(0, 0, 32, 32, sky::kRed, 1, false);
  EXPECT_TRUE(colorNear(pixel(20, 20), kRed));
}

TEST_F(CanvasTest, NewFrameStartsUnclipped) {
  begin();
  canvas().setClip(0, 0, 4, 4);
  // The clip is still set when this second frame begins, and must not carry over into it.
  begin();
  canvas().rect(0, 0, 32, 32, sky::kWhite, 1, false);
  EXPECT_TRUE(colorNear(pixel(20, 20), kWhite));
}

TEST_F(CanvasTest, EndFrameLetterboxesIntoTheTargetSurface) {
  // A target of its own is needed here, wider than the frame. The height allows a scale of 1 only,
  // which leaves 64 - 32 = 32 px to be split evenly between the two sides.
  sky::sdl::SoftwareTarget wide(64, 32, assets_, folder_.path());
  wide.canvas().beginFrame(kHud, kHud, sky::kWhite);
  wide.canvas().endFrame();
  // 32 x 32 in 64 x 32: 16 px black bars left and right.
  EXPECT_TRUE(colorNear(wide.pixel(15, 16), kBlack));
  EXPECT_TRUE(colorNear(wide.pixel(16, 16), kWhite));
  EXPECT_TRUE(colorNear(wide.pixel(47, 16), kWhite));
  EXPECT_TRUE(colorNear(wide.pixel(48, 16), kBlack));
}

TEST_F(CanvasTest, EndFrameScalesTheFrameToTheSurface) {
  // Both sides allow a scale of 2, so there are no bars and the 16 px square grows to 32 px: pixel
  // 31 is inside it and 33 is outside.
  sky::sdl::SoftwareTarget big(64, 64, assets_, folder_.path());
  big.canvas().beginFrame(kHud, kHud, sky::kBlack);
  big.canvas().rect(0, 0, 16, 16, sky::kRed, 1, false);
  big.canvas().endFrame();
  EXPECT_TRUE(colorNear(big.pixel(31, 31), kRed));
  EXPECT_TRUE(colorNear(big.pixel(33, 33), kBlack));
}

TEST_F(CanvasTest, SavePngWritesTheLastFrame) {
  begin(sky::kGreen);
  canvas().sprite(strip(10, 10));
  canvas().endFrame();
  std::string file = folder_.path() + "/shot.png";
  ASSERT_TRUE(canvas().savePng(file));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr);
  // The decoded PNG may come in any pixel layout. Converting it gives one 32-bit value per pixel,
  // which the lookup below depends on; the result is a new surface, so the first can be freed at
  // once.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(argb, nullptr);
  EXPECT_EQ(argb->w, kHud);
  EXPECT_EQ(argb->h, kHud);
  // The pitch is the length of a row in bytes and may include padding, so the row is found in
  // bytes before the pointer is cast to 32-bit pixels.
  auto at = [&](int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(argb->pixels) +
                                            y * argb->pitch)[x];
  };
  EXPECT_TRUE(colorNear(at(0, 0), kGreen));
  EXPECT_TRUE(colorNear(at(9, 9), kRed));
  EXPECT_TRUE(colorNear(at(11, 9), kBlue));
  SDL_FreeSurface(argb);
}

TEST_F(CanvasTest, SoftwareTargetSavesItsSurface) {
  begin(sky::kRed);
  canvas().endFrame();
  std::string file = folder_.path() + "/window.png";
  // Saves through the target and not the canvas, so endFrame must already have put the frame on
  // the target's surface.
  ASSERT_TRUE(target_->savePng(file));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, kHud);
  SDL_FreeSurface(loaded);
}

TEST_F(CanvasTest, NothingToReadBeforeTheFirstFrame) {
  // No frame has begun, so there are no pixels: reading gives an empty result and saving reports
  // false instead of throwing.
  EXPECT_TRUE(canvas().readPixels().empty());
  EXPECT_FALSE(canvas().savePng(folder_.path() + "/none.png"));
}

}  // namespace
}  // namespace skytest
