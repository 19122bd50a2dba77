// Sprite pictures loaded by need, released when the rooms after them no
// longer show them, cut into tiles for renderers with a texture size limit,
// and cut to the view before they are scaled.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "asset_fixtures.h"
#include "canvas_fixture.h"
#include "engine/assets.h"
#include "platform/sdl/software_target.h"

namespace skytest {
namespace {

const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kYellow{255, 255, 0},
    kBlack{0, 0, 0};

// Three sprites: the test strip and two plain squares.
class ByNeed : public ::testing::Test {
 protected:
  static constexpr int kSide = 32;
  ByNeed() {
    folder_.writeTestStrip("sStrip");
    folder_.writePng("sMenuArt", 8, 8, [](int, int) { return kArgbBlue; });
    folder_.writePng("sFightArt", 8, 8, [](int, int) { return kArgbGreen; });
    strip_ = assets_.addSprite(spriteInfo("sStrip", 2, 4, 4));
    menu_ = assets_.addSprite(spriteInfo("sMenuArt", 1, 8, 8));
    fight_ = assets_.addSprite(spriteInfo("sFightArt", 1, 8, 8));
    target_ = std::make_unique<sky::sdl::SoftwareTarget>(kSide, kSide, assets_, folder_.path());
  }
  sky::sdl::SdlCanvas& canvas() { return target_->canvas(); }
  sky::sdl::SpriteTextures& sprites() { return canvas().sprites(); }
  void frame(std::initializer_list<sky::SpriteId> drawn) {
    canvas().beginFrame(kSide, kSide, sky::kBlack);
    for (sky::SpriteId id : drawn) {
      sky::SpriteDraw d;
      d.sprite = id;
      d.x = d.y = 2;
      canvas().sprite(d);
    }
    canvas().endFrame();
  }

  AssetFolder folder_;
  sky::Assets assets_;
  sky::SpriteId strip_, menu_, fight_;
  std::unique_ptr<sky::sdl::SoftwareTarget> target_;
};

TEST_F(ByNeed, NothingIsLoadedUntilItIsDrawn) {
  EXPECT_EQ(sprites().loadedCount(), 0);
  frame({menu_});
  EXPECT_TRUE(sprites().loaded(menu_));
  EXPECT_EQ(sprites().loadedCount(), 1);
  EXPECT_EQ(sprites().loadedBytes(), 8u * 8u * 4u);
}

TEST_F(ByNeed, APictureOutOfSightIsNotLoaded) {
  canvas().beginFrame(kSide, kSide, sky::kBlack);
  sky::SpriteDraw d;
  d.sprite = fight_;
  d.x = 500;
  canvas().sprite(d);
  canvas().endFrame();
  EXPECT_FALSE(sprites().loaded(fight_));
}

TEST_F(ByNeed, ARoomLoadsWhatItShowsAndLetsGoOfWhatOnlyTheRoomBeforeShowed) {
  canvas().beginRoom({menu_});  // the menu
  EXPECT_TRUE(sprites().loaded(menu_));
  frame({menu_, strip_});
  canvas().beginRoom({fight_});  // a fight: both rooms' pictures until its first frame
  EXPECT_TRUE(sprites().loaded(fight_));
  EXPECT_TRUE(sprites().loaded(menu_));
  frame({fight_, strip_});  // the strip is shown in both rooms
  EXPECT_FALSE(sprites().loaded(menu_));
  EXPECT_TRUE(sprites().loaded(fight_));
  EXPECT_TRUE(sprites().loaded(strip_));
  frame({fight_});  // later frames of the room release nothing
  EXPECT_TRUE(sprites().loaded(strip_));
  canvas().beginRoom({menu_});  // back to the menu
  frame({menu_});
  EXPECT_EQ(sprites().loadedCount(), 1);
  EXPECT_TRUE(sprites().loaded(menu_));
}

TEST_F(ByNeed, ADeviceResetLoadsEachPictureAgainWhenDrawn) {
  frame({menu_, fight_});
  SDL_Event reset{};
  reset.type = SDL_RENDER_DEVICE_RESET;
  canvas().handleRenderEvent(reset);
  EXPECT_EQ(sprites().loadedCount(), 0);
  frame({fight_});
  EXPECT_TRUE(sprites().loaded(fight_));
  EXPECT_TRUE(colorNear(target_->pixel(4, 4), kGreen));
}

TEST_F(ByNeed, ABrokenFileStopsTheDrawWithItsName) {
  folder_.writePng("sFightArt", 3, 3, [](int, int) { return kArgbRed; });  // replaced after the check
  try {
    frame({fight_});
    ADD_FAILURE() << "no error";
  } catch (const sky::AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("sprites/sFightArt.png is 3x3 px, expected 8x8"), std::string::npos)
        << e.what();
  }
}

// The software renderer's mirrored copy of a picture holds its pixels in the
// mirrored places, alpha and all, for each of the three flips.
TEST_F(ByNeed, AMirroredCopyHoldsEveryPixelMirrored) {
  constexpr int kW = 5, kH = 3;
  auto argb = [](int x, int y) { return 0x80000000u | (std::uint32_t(x) << 16) | (std::uint32_t(y) << 8) | 0x40u; };
  folder_.writePng("sOdd", kW, kH, argb);
  const sky::SpriteId odd = assets_.addSprite(spriteInfo("sOdd", 1, kW, kH));
  target_ = std::make_unique<sky::sdl::SoftwareTarget>(kSide, kSide, assets_, folder_.path());
  const sky::sdl::FrameTile& tile = sprites().frame(odd, 0)->tiles.at(0);
  auto pixelsOf = [](SDL_Texture* t) {
    void* p = nullptr;
    int pitch = 0;
    std::vector<std::uint32_t> out;
    if (SDL_LockTexture(t, nullptr, &p, &pitch) != 0) return out;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        out.push_back(reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(p) + y * pitch)[x]);
    SDL_UnlockTexture(t);
    return out;
  };
  const std::vector<std::uint32_t> plain = pixelsOf(tile.texture.get());
  ASSERT_EQ(plain.size(), std::size_t(kW * kH));
  for (SDL_RendererFlip flip : {SDL_FLIP_HORIZONTAL, SDL_FLIP_VERTICAL,
                                static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)}) {
    SDL_Texture* copy = sprites().mirrored(tile, flip);
    ASSERT_NE(copy, nullptr) << flip;
    const std::vector<std::uint32_t> m = pixelsOf(copy);
    ASSERT_EQ(m.size(), plain.size());
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const int fx = (flip & SDL_FLIP_HORIZONTAL) ? kW - 1 - x : x;
        const int fy = (flip & SDL_FLIP_VERTICAL) ? kH - 1 - y : y;
        EXPECT_EQ(m[y * kW + x], plain[fy * kW + fx]) << "flip " << flip << " at " << x << "," << y;
      }
    EXPECT_EQ(sprites().mirrored(tile, flip), copy) << "made once";
  }
}

// --- tiles -----------------------------------------------------------------------

// The test strip drawn at (x, y) scaled by (sx, sy), read back.
class Tiles : public CanvasTest {
 protected:
  std::vector<std::uint32_t> draw(double sx, double sy, int frame = 0) {
    begin();
    sky::SpriteDraw d = strip(10, 10, frame);
    d.xscale = sx;
    d.yscale = sy;
    canvas().sprite(d);
    return canvas().readPixels();
  }
};

TEST_F(Tiles, ATiledPictureDrawsTheSamePixelsAsAWholeOne) {
  struct Case {
    double sx, sy;
  } cases[] = {{1, 1}, {-1, 1}, {1, -1}, {2, 3}, {-3, 2}};
  for (int side : {3, 2, 1}) {  // a 4 x 4 frame in 4, 4 or 16 tiles
    for (const Case& c : cases) {
      std::vector<std::uint32_t> whole = draw(c.sx, c.sy);
      target_ = std::make_unique<sky::sdl::SoftwareTarget>(kHud, kHud, assets_, folder_.path());
      canvas().sprites().limitTextureSide(side);
      std::vector<std::uint32_t> tiled = draw(c.sx, c.sy);
      EXPECT_EQ(whole, tiled) << "tiles of " << side << ", scale " << c.sx << " x " << c.sy;
      const int across = (4 + side - 1) / side;
      EXPECT_EQ(canvas().sprites().frame(strip_, 0)->tiles.size(), std::size_t(across * across));
      target_ = std::make_unique<sky::sdl::SoftwareTarget>(kHud, kHud, assets_, folder_.path());
    }
  }
}

// --- zoomed far in ------------------------------------------------------------------

// A frame zoomed 40 times is 160 px wide on a 32 px target: each column of
// the strip still lands where it should, mirrored or not.
TEST_F(CanvasTest, AZoomedPictureShowsTheColumnsUnderTheScreen) {
  struct Case {
    double x, xscale;
    Rgb left, right;
  } cases[] = {
      // Origin (1, 1); columns 0..3 are 40 px each, column c at x + (c - 1) * 40.
      {20, 40, kRed, kGreen},    // red over -20..19, green over 20..59
      {-60, 40, kBlue, kWhite},  // blue over -20..19, white over 20..59
      {20, -40, kGreen, kRed},   // mirrored: green over -20..19, red over 20..59
  };
  for (const Case& c : cases) {
    begin();
    sky::SpriteDraw d = strip(c.x, 10);
    d.xscale = c.xscale;
    d.yscale = 40;
    canvas().sprite(d);
    EXPECT_TRUE(colorNear(pixel(5, 16), c.left)) << c.x << " " << c.xscale;
    EXPECT_TRUE(colorNear(pixel(25, 16), c.right)) << c.x << " " << c.xscale;
  }
}

TEST_F(CanvasTest, AZoomedTranslucentPictureBlendsOnce) {
  for (double alpha : {0.5, 0.25}) {
    begin(sky::kBlack);
    sky::SpriteDraw d = strip(0, 0, 1);  // the yellow frame
    d.xscale = d.yscale = 20;
    d.alpha = alpha;
    canvas().sprite(d);
    int v = static_cast<int>(255 * alpha + 0.5);
    EXPECT_TRUE(colorNear(pixel(16, 16), Rgb{v, v, 0})) << alpha;
  }
}

TEST_F(CanvasTest, AnOpaquePictureReplacesWhatIsUnderItOnlyWhenDrawnOpaque) {
  begin(sky::kWhite);
  sky::SpriteDraw d = strip(10, 10, 1);
  canvas().sprite(d);
  EXPECT_TRUE(colorNear(pixel(10, 10), kYellow));
  begin(sky::makeColor(0, 0, 255));
  d.alpha = 0.5;
  canvas().sprite(d);
  EXPECT_TRUE(colorNear(pixel(10, 10), Rgb{128, 128, 128}));
}

TEST_F(CanvasTest, TheClipCutsAZoomedPicture) {
  begin();
  canvas().setClip(8, 8, 8, 8);
  sky::SpriteDraw d = strip(1, 1, 1);
  d.xscale = d.yscale = 30;
  canvas().sprite(d);
  EXPECT_TRUE(colorNear(pixel(10, 10), kYellow));
  EXPECT_TRUE(colorNear(pixel(7, 10), kBlack));
  EXPECT_TRUE(colorNear(pixel(16, 10), kBlack));
}

}  // namespace
}  // namespace skytest
