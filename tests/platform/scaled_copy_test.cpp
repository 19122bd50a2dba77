// Scaled pictures on the software renderer that the canvas scales itself
// (opaque ones reaching past the frame's edge, magnified translucent ones):
// they must show the pixels SDL's own scaled copies give for the whole
// placement (the opaque copy straight onto the frame, the translucent one
// scaled into a clear picture first and blended after).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "asset_fixtures.h"
#include "engine/assets.h"
#include "platform/sdl/scaled_copy.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/software_target.h"
#include "platform/sdl/visible_part.h"

namespace skytest {
namespace {

constexpr int kW = 96, kH = 72;  // the frame
constexpr int kPictureW = 7, kPictureH = 5;
constexpr std::uint32_t kBackdrop = 0xFF204060;

// Distinct colours; the translucent picture is clear along its left column
// and top row and half clear in its middle.
std::uint32_t translucentAt(int x, int y) {
  const std::uint32_t alpha = (x == 0 || y == 0) ? 0 : (x == 3 ? 0x80 : 0xFF);
  return alpha << 24 | static_cast<std::uint32_t>(x * 36) << 16 | static_cast<std::uint32_t>(y * 50) << 8 | 0x30;
}
std::uint32_t opaqueAt(int x, int y) { return translucentAt(x, y) | 0xFF000000; }

struct Case {
  const char* what;
  bool opaque;
  double x, y, xscale, yscale, alpha;
  sky::Color color;
};

// The reference: what SDL draws for the same source and placement.
class SdlReference {
 public:
  SdlReference()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        frame_(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH)),
        scaled_(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH)) {}

  std::vector<std::uint32_t> draw(const Case& c, const SDL_Rect& source, const SDL_FRect& placement) {
    sky::sdl::TextureHandle picture = upload(c);
    clear(frame_.get(), kBackdrop);
    const Uint8 alpha = static_cast<Uint8>(std::lround(c.alpha * 255));
    const SDL_Color mod{static_cast<Uint8>(sky::colorRed(c.color)), static_cast<Uint8>(sky::colorGreen(c.color)),
                        static_cast<Uint8>(sky::colorBlue(c.color)), alpha};
    if (c.opaque && alpha == 255) {
      SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(picture.get(), mod.r, mod.g, mod.b);
      SDL_RenderCopyF(renderer_.get(), picture.get(), &source, &placement);
    } else {
      clear(scaled_.get(), 0);
      SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
      SDL_RenderCopyF(renderer_.get(), picture.get(), &source, &placement);
      SDL_SetRenderTarget(renderer_.get(), frame_.get());
      SDL_SetTextureBlendMode(scaled_.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(scaled_.get(), mod.r, mod.g, mod.b);
      SDL_SetTextureAlphaMod(scaled_.get(), mod.a);
      SDL_RenderCopy(renderer_.get(), scaled_.get(), nullptr, nullptr);
    }
    std::vector<std::uint32_t> pixels(kW * kH);
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kW * 4);
    return pixels;
  }

 private:
  // The picture as the canvas's software path sees it: mirrored by copy.
  sky::sdl::TextureHandle upload(const Case& c) {
    std::vector<std::uint32_t> pixels(kPictureW * kPictureH);
    for (int y = 0; y < kPictureH; ++y)
      for (int x = 0; x < kPictureW; ++x) {
        const int fx = c.xscale < 0 ? kPictureW - 1 - x : x, fy = c.yscale < 0 ? kPictureH - 1 - y : y;
        pixels[y * kPictureW + x] = c.opaque ? opaqueAt(fx, fy) : translucentAt(fx, fy);
      }
    sky::sdl::TextureHandle t(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STATIC, kPictureW, kPictureH));
    SDL_UpdateTexture(t.get(), nullptr, pixels.data(), kPictureW * 4);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeNearest);
    return t;
  }
  void clear(SDL_Texture* target, std::uint32_t argb) {
    SDL_SetRenderTarget(renderer_.get(), target);
    SDL_SetRenderDrawColor(renderer_.get(), argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF, argb >> 24);
    SDL_RenderClear(renderer_.get());
  }

  sky::sdl::SurfaceHandle surface_;
  sky::sdl::RendererHandle renderer_;
  sky::sdl::TextureHandle frame_, scaled_;
};

class ScaledCopyTest : public ::testing::Test {
 protected:
  ScaledCopyTest() {
    folder_.writePng("translucent", kPictureW, kPictureH, translucentAt);
    folder_.writePng("opaque", kPictureW, kPictureH, opaqueAt);
    translucent_ = assets_.addSprite(spriteInfo("translucent", 1, kPictureW, kPictureH, 3, 2));
    opaque_ = assets_.addSprite(spriteInfo("opaque", 1, kPictureW, kPictureH, 3, 2));
    target_ = std::make_unique<sky::sdl::SoftwareTarget>(kW, kH, assets_, folder_.path());
  }

  std::vector<std::uint32_t> drawOnCanvas(const Case& c) {
    sky::sdl::SdlCanvas& canvas = target_->canvas();
    canvas.beginFrame(kW, kH, sky::makeColor(0x20, 0x40, 0x60));
    sky::SpriteDraw d;
    d.sprite = c.opaque ? opaque_ : translucent_;
    d.x = c.x;
    d.y = c.y;
    d.xscale = c.xscale;
    d.yscale = c.yscale;
    d.alpha = c.alpha;
    d.color = c.color;
    canvas.sprite(d);
    return canvas.readPixels();
  }

  AssetFolder folder_;
  sky::Assets assets_;
  sky::SpriteId translucent_ = sky::kNoSprite, opaque_ = sky::kNoSprite;
  std::unique_ptr<sky::sdl::SoftwareTarget> target_;
};

TEST_F(ScaledCopyTest, GivesThePixelsOfSdlsScaledCopyOfTheWholePlacement) {
  const sky::Color tint = sky::makeColor(200, 120, 255);
  const Case cases[] = {
      {"translucent, cut on the left and top", false, 10.4, 12.6, 16.8, 14.1, 1, sky::kWhite},
      {"translucent, cut on the right and bottom", false, 70.3, 50.8, 15.5, 13.3, 1, sky::kWhite},
      {"translucent, mirrored across, half alpha", false, 40.6, 30.2, -17.5, 16.3, 0.5, sky::kWhite},
      {"translucent, mirrored upside down, tinted", false, 50.7, 33.1, 19.0, -15.5, 1, tint},
      {"translucent, cut on every side", false, 48.2, 36.9, 29.3, 27.7, 0.8, tint},
      {"opaque, cut on the left and top", true, 5.5, 5.5, 16.8, 14.1, 1, sky::kWhite},
      {"opaque, mirrored both ways, tinted", true, 60.2, 40.6, -18.1, -17.7, 1, tint},
      {"opaque, drawn translucent", true, 30.3, 20.4, 16.1, 15.9, 0.6, sky::kWhite},
      {"opaque, stretched across only", true, 3.3, 40.0, 2.7, 1, 1, sky::kWhite},
      {"opaque, shrunk", true, 1.2, 70.9, 0.6, 0.7, 1, tint},
  };
  SdlReference sdl;
  for (const Case& c : cases) {
    const double sx = std::abs(c.xscale), sy = std::abs(c.yscale);
    const double ox = (c.xscale < 0 ? kPictureW - 3 : 3) * sx, oy = (c.yscale < 0 ? kPictureH - 2 : 2) * sy;
    const SDL_FRect whole{static_cast<float>(c.x - ox), static_cast<float>(c.y - oy),
                          static_cast<float>(kPictureW * sx), static_cast<float>(kPictureH * sy)};
    const auto part = sky::sdl::visiblePart(kPictureW, kPictureH, whole, {}, SDL_Rect{0, 0, kW, kH});
    ASSERT_TRUE(part) << c.what;
    EXPECT_EQ(drawOnCanvas(c), sdl.draw(c, part->source, part->placement)) << c.what;
  }
}

// SDL's nearest-pixel stepping: the middle of each target pixel, in 16.16.
TEST(StretchAxis, SamplesEachTargetPixelAtItsMiddle) {
  const sky::sdl::StretchAxis threeOverTen{5, 10, 2, 3};  // target 5..14 shows source 2..4
  std::vector<int> shown;
  for (int at = 5; at < 15; ++at) shown.push_back(threeOverTen.sourceAt(at));
  EXPECT_EQ(shown, (std::vector<int>{2, 2, 2, 3, 3, 3, 3, 4, 4, 4}));
}

TEST(TruncatedRect, CutsEachFieldTowardsZero) {
  const SDL_Rect r = sky::sdl::truncatedRect(SDL_FRect{-16.6f, 3.9f, 100.99f, 0.5f});
  EXPECT_EQ(r.x, -16);
  EXPECT_EQ(r.y, 3);
  EXPECT_EQ(r.w, 100);
  EXPECT_EQ(r.h, 0);
}

}  // namespace
}  // namespace skytest
