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
#include "support/game_harness.h"
#include "platform/sdl/asset_files.h"
#include "platform/sdl/scaled_copy.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/software_target.h"
#include "platform/sdl/visible_part.h"

namespace skytest {
namespace {

constexpr int kW = 96, kH = 72;  // the frame
constexpr int kPictureW = 7, kPictureH = 5;
// drawOnCanvas() passes the same colour to beginFrame as separate channels; the two have to stay
// equal or every uncovered pixel differs.
constexpr std::uint32_t kBackdrop = 0xFF204060;
// The opaque picture stretched a little past the whole frame, under the blends.
constexpr int kBackdropScaleX = 14, kBackdropScaleY = 15;

// Distinct colours; the translucent picture is clear along its left column
// and top row and half clear in its middle.
std::uint32_t translucentAt(int x, int y) {
  // The products stay within a byte: red is at most 6 * 36 = 216 and green 4 * 50 = 200. Pixel (3,
  // 1) is 0x806C3230.
  const std::uint32_t alpha = (x == 0 || y == 0) ? 0 : (x == 3 ? 0x80 : 0xFF);
  return alpha << 24 | static_cast<std::uint32_t>(x * 36) << 16 | static_cast<std::uint32_t>(y * 50) << 8 | 0x30;
}
// Only the alpha changes, so the column and row that are clear in the translucent picture show
// their colours here.
std::uint32_t opaqueAt(int x, int y) { return translucentAt(x, y) | 0xFF000000; }

// (x, y) is where the picture's origin lands on the frame. A negative scale mirrors that axis, and
// alpha runs from 0 to 1.
struct Case {
  const char* what;
  bool opaque;
  double x, y, xscale, yscale, alpha;
  sky::Color color;
};

// The whole placement of the test picture (its origin at (3, 2)).
SDL_FRect wholeOf(const Case& c) {
  // Mirroring moves the origin to the same distance from the other edge, 7 - 3 = 4 columns across,
  // while the size stays positive. At x = 40.6 with xscale -17.5 the left edge is 40.6 - 4 * 17.5
  // = -29.4 and the width 122.5.
  const double sx = std::abs(c.xscale), sy = std::abs(c.yscale);
  const double ox = (c.xscale < 0 ? kPictureW - 3 : 3) * sx, oy = (c.yscale < 0 ? kPictureH - 2 : 2) * sy;
  return SDL_FRect{static_cast<float>(c.x - ox), static_cast<float>(c.y - oy), static_cast<float>(kPictureW * sx),
                   static_cast<float>(kPictureH * sy)};
}

// The reference: what SDL draws for the same source and placement.
class SdlReference {
 public:
  SdlReference()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        frame_(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH)),
        scaled_(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH)) {}

  // Draws one case on a fresh backdrop and returns the frame. `source` and `placement` are the
  // part that visiblePart() picked, and the picture is already mirrored, so no flip is passed to
  // SDL.
  std::vector<std::uint32_t> draw(const Case& c, const SDL_Rect& source, const SDL_FRect& placement) {
    sky::sdl::TextureHandle picture = upload(c);
    clear(frame_.get(), kBackdrop);
    // The alpha is rounded to the nearest byte: 0.5 * 255 = 127.5 becomes 128, and 0.6 becomes
    // 153.
    const Uint8 alpha = static_cast<Uint8>(std::lround(c.alpha * 255));
    const SDL_Color mod{static_cast<Uint8>(sky::colorRed(c.color)), static_cast<Uint8>(sky::colorGreen(c.color)),
                        static_cast<Uint8>(sky::colorBlue(c.color)), alpha};
    // An opaque picture takes the direct copy only at full alpha; drawn at 0.6 it has to go
    // through the clear picture and the blend like a translucent one.
    if (c.opaque && alpha == 255) {
      SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(picture.get(), mod.r, mod.g, mod.b);
      SDL_RenderCopyF(renderer_.get(), picture.get(), &source, &placement);
    } else {
      // Clearing also makes scaled_ the render target. Where the picture does not reach, it keeps
      // alpha 0, so the later blend leaves the backdrop as it was.
      clear(scaled_.get(), 0);
      // With blending off the copy carries the source's alpha over unchanged, so the picture is
      // blended once, in the last step.
      SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
      SDL_RenderCopyF(renderer_.get(), picture.get(), &source, &placement);
      SDL_SetRenderTarget(renderer_.get(), frame_.get());
      SDL_SetTextureBlendMode(scaled_.get(), SDL_BLENDMODE_BLEND);
      // Tint and alpha go on the scaled picture and not on the source, otherwise they would be
      // applied twice. They are set for each case because scaled_ keeps its settings from the one
      // before.
      SDL_SetTextureColorMod(scaled_.get(), mod.r, mod.g, mod.b);
      SDL_SetTextureAlphaMod(scaled_.get(), mod.a);
      SDL_RenderCopy(renderer_.get(), scaled_.get(), nullptr, nullptr);
    }
    return read();
  }

  // SDL's scaled blend straight onto the frame (the picture lies inside it).
  std::vector<std::uint32_t> blend(const Case& c, const SDL_Rect& source, const SDL_FRect& placement) {
    sky::sdl::TextureHandle picture = upload(c);
    clear(frame_.get(), kBackdrop);
    // The backdrop: the opaque picture stretched over the whole frame.
    sky::sdl::TextureHandle backdrop = upload(Case{"backdrop", true, 0, 0, 1, 1, 1, sky::kWhite});
    SDL_SetTextureBlendMode(backdrop.get(), SDL_BLENDMODE_NONE);
    // The rectangle is 7 * 14 = 98 by 5 * 15 = 75 from the frame's corner, the same place
    // drawOnCanvas() gives its own backdrop picture.
    const SDL_FRect over{0, 0, kPictureW * kBackdropScaleX, kPictureH * kBackdropScaleY};
    SDL_RenderCopyF(renderer_.get(), backdrop.get(), nullptr, &over);
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(picture.get(), static_cast<Uint8>(sky::colorRed(c.color)),
                           static_cast<Uint8>(sky::colorGreen(c.color)), static_cast<Uint8>(sky::colorBlue(c.color)));
    SDL_SetTextureAlphaMod(picture.get(), static_cast<Uint8>(std::lround(c.alpha * 255)));
    // The angle is 0 and there is no flip, because upload() has already mirrored the pixels.
    SDL_RenderCopyExF(renderer_.get(), picture.get(), &source, &placement, 0, nullptr, SDL_FLIP_NONE);
    return read();
  }

 private:
  std::vector<std::uint32_t> read() {
    std::vector<std::uint32_t> pixels(kW * kH);
    // SDL reads from the current render target, so the frame is selected first whatever was drawn
    // to last.
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kW * 4);
    return pixels;
  }

  // The picture as the canvas's software path sees it: mirrored by copy.
  sky::sdl::TextureHandle upload(const Case& c) {
    std::vector<std::uint32_t> pixels(kPictureW * kPictureH);
    for (int y = 0; y < kPictureH; ++y)
      for (int x = 0; x < kPictureW; ++x) {
        // A mirrored axis reads from the far end: with a negative xscale, column 0 takes source
        // column 6, and the clear left column ends up on the right.
        const int fx = c.xscale < 0 ? kPictureW - 1 - x : x, fy = c.yscale < 0 ? kPictureH - 1 - y : y;
        pixels[y * kPictureW + x] = c.opaque ? opaqueAt(fx, fy) : translucentAt(fx, fy);
      }
    sky::sdl::TextureHandle t(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STATIC, kPictureW, kPictureH));
    SDL_UpdateTexture(t.get(), nullptr, pixels.data(), kPictureW * 4);
    // Nearest sampling is set explicitly, since smoothing would mix neighbouring colours and no
    // exact comparison could hold.
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeNearest);
    return t;
  }
  // Leaves `target` selected as the render target. draw() and blend() rely on this, as they copy
  // straight after clearing without selecting it again.
  void clear(SDL_Texture* target, std::uint32_t argb) {
    SDL_SetRenderTarget(renderer_.get(), target);
    SDL_SetRenderDrawColor(renderer_.get(), argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF, argb >> 24);
    SDL_RenderClear(renderer_.get());
  }

  // The order of these members matters: the renderer is built on the surface and the textures on
  // the renderer. Destruction runs the other way, so the textures go before the renderer that owns
  // them.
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

  // Draws the case through the canvas alone. With `onBackdrop` the opaque picture lies underneath,
  // so the blend meets a different colour in each block of the frame, as in SdlReference::blend().
  std::vector<std::uint32_t> drawOnCanvas(const Case& c, bool onBackdrop = false) {
    sky::sdl::SdlCanvas& canvas = target_->canvas();
    canvas.beginFrame(kW, kH, sky::makeColor(0x20, 0x40, 0x60));
    if (onBackdrop) {
      sky::SpriteDraw under;
      under.sprite = opaque_;
      // The origin is placed at (42, 30), so the top left corner is 42 - 3 * 14 = 0 and 30 - 2 *
      // 15 = 0.
      under.x = 3 * kBackdropScaleX;  // the picture's origin is at (3, 2)
      under.y = 2 * kBackdropScaleY;
      under.xscale = kBackdropScaleX;
      under.yscale = kBackdropScaleY;
      canvas.sprite(under);
    }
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
  // Declared last, so it is destroyed first, before the assets and the folder it was made from.
  std::unique_ptr<sky::sdl::SoftwareTarget> target_;
};

TEST_F(ScaledCopyTest, GivesThePixelsOfSdlsScaledCopyOfTheWholePlacement) {
  const sky::Color tint = sky::makeColor(200, 120, 255);
  // Each placement crosses an edge of the 96x72 frame. The first runs from (-40.0, -15.6) to
  // (77.6, 54.9), so only its left and top are cut; even the shrunk one starts at x = -0.6 and
  // ends at y = 73.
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
    const SDL_FRect whole = wholeOf(c);
    // The reference gets only the source part and placement chosen for the frame, while the canvas
    // is handed the uncut draw and has to arrive at the same pixels.
    const auto part = sky::sdl::visiblePart(kPictureW, kPictureH, whole, {}, SDL_Rect{0, 0, kW, kH});
    ASSERT_TRUE(part) << c.what;
    EXPECT_EQ(drawOnCanvas(c), sdl.draw(c, part->source, part->placement)) << c.what;
  }
}

// Small translucent pictures, or ones magnified on one axis only, lying
// inside the frame: SDL blends them scaled in one go, and the canvas must give
// its pixels exactly (its own rounding of each channel included).
TEST_F(ScaledCopyTest, GivesThePixelsOfSdlsScaledBlendOfSmallPictures) {
  const sky::Color tint = sky::makeColor(200, 120, 255), dim = sky::makeColor(17, 250, 96);
  const Case cases[] = {
      {"twice the size", false, 20.0, 20.0, 2, 2, 1, sky::kWhite},
      {"fractional place and scale", false, 30.37, 25.81, 3.3, 2.7, 1, sky::kWhite},
      {"stretched across only", false, 40.6, 30.2, 4.25, 1, 1, sky::kWhite},
      {"stretched down only", false, 40.6, 30.2, 1, 5.6, 0.7, sky::kWhite},
      {"tinted", false, 12.9, 33.3, 2.6, 3.1, 1, tint},
      {"alpha modded", false, 50.5, 40.5, 3.9, 2.2, 0.37, sky::kWhite},
      {"tinted and alpha modded", false, 55.1, 20.9, 1.7, 1.3, 0.81, dim},
      {"mirrored across", false, 33.3, 44.4, -3.1, 2.9, 1, tint},
      {"mirrored upside down", false, 60.2, 30.7, 2.4, -4.3, 0.5, sky::kWhite},
      {"mirrored both ways", false, 47.7, 35.2, -1.9, -6.1, 0.9, dim},
      {"near the left and top edges", false, 6.05, 4.02, 2.0, 2.0, 1, sky::kWhite},
      {"near the right and bottom edges", false, 81.97, 63.99, 2.1, 1.75, 0.6, tint},
      {"stretched across, shrunk down", false, 44.4, 33.3, 1.13, 0.83, 1, tint},
      {"shrunk both ways, mirrored across", false, 30.1, 30.9, -0.71, 0.55, 0.66, sky::kWhite},
      {"opaque picture drawn translucent", true, 25.25, 25.75, 3.6, 1.2, 0.45, tint},
  };
  SdlReference sdl;
  for (const Case& c : cases) {
    const SDL_FRect whole = wholeOf(c);
    // Keeps the cases small, at most 4096 frame pixels. The one mirrored both ways, for example,
    // covers 13.3 * 30.5, about 406.
    ASSERT_LE(whole.w * whole.h, 64 * 64) << c.what;
    // Nothing may be cut here, as this test is about the blend alone. The case near the left and
    // top starts at (0.05, 0.02), only just inside.
    ASSERT_TRUE(whole.x >= 0 && whole.y >= 0 && whole.x + whole.w <= kW && whole.y + whole.h <= kH) << c.what;
    const auto part = sky::sdl::visiblePart(kPictureW, kPictureH, whole, {}, SDL_Rect{0, 0, kW, kH});
    ASSERT_TRUE(part) << c.what;
    EXPECT_EQ(drawOnCanvas(c, true), sdl.blend(c, part->source, part->placement)) << c.what;
  }
}

// The trail segments of a few stages' beams as a clash camera draws them
// (a 40x36 segment 45x30 on the frame: stretched across, shrunk down), each
// piled three deep as a clash piles them: every pixel is SDL's.
TEST(ScaledBlendOfTrailSegments, GivesThePixelsOfSdlsScaledBlend) {
  constexpr int kFrameW = 160, kFrameH = 120;
  const sky::Assets& assets = sky::testing::GameHarness::assets();
  sky::sdl::SoftwareTarget target(kFrameW, kFrameH, assets, SKYDUEL_BUILD_ASSETS);
  sky::sdl::SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, kFrameW, kFrameH, 32, SDL_PIXELFORMAT_ARGB8888));
  sky::sdl::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  struct Trail {
    const char* sprite;
    double xscale, yscale, alpha;
    sky::Color color;
  };
  // For a 40x36 segment, 1.125 and 0.8333 give 45 by 29.9988. The other rows stretch both axes, or
  // shrink across and stretch down.
  const Trail trails[] = {
      {"sAura", 1.125, 0.8333, 1, sky::kWhite},
      {"sVeskAura", 1.125, 0.8333, 0.85, sky::kWhite},
      {"sImrelAura", -1.125, 0.8333, 1, sky::makeColor(255, 180, 90)},
      {"sBrakkaAura", 1.37, 1.6, 0.6, sky::kWhite},
      {"sVeskRhenAura", -0.9, 1.21, 1, sky::kWhite},
  };
  // The places differ by less than two pixels, so the copies overlap almost fully but fall
  // differently on the pixel grid.
  const double xs[] = {52.3, 53.1, 51.7}, ys[] = {47.6, 49.2, 48.1};
  for (const Trail& t : trails) {
    const sky::SpriteId id = assets.sprite(t.sprite);
    const sky::SpriteInfo& info = assets.spriteInfo(id);
    // The reference draws the first frame, mirrored by copy as the canvas's software path has it.
    sky::sdl::SurfaceHandle strip(sky::sdl::loadStrip(info, std::string(SKYDUEL_BUILD_ASSETS)));
    ASSERT_TRUE(strip) << t.sprite;
    // The loop below reads the pixels as 32-bit ARGB values, so the strip is converted whatever
    // format it was loaded in.
    sky::sdl::SurfaceHandle argb(SDL_ConvertSurfaceFormat(strip.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(info.width) * info.height);
    for (int y = 0; y < info.height; ++y)
      for (int x = 0; x < info.width; ++x) {
        const int fx = t.xscale < 0 ? info.width - 1 - x : x, fy = t.yscale < 0 ? info.height - 1 - y : y;
        // The pitch is in bytes and spans the whole strip; divided by 4 it steps one row in
        // pixels, while fx stays below info.width and so within the first frame.
        pixels[y * info.width + x] =
            static_cast<const std::uint32_t*>(argb->pixels)[fy * (argb->pitch / 4) + fx];
      }
    sky::sdl::TextureHandle picture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                      SDL_TEXTUREACCESS_STATIC, info.width, info.height));
    SDL_UpdateTexture(picture.get(), nullptr, pixels.data(), info.width * 4);
    // Blend mode, tint and alpha are the same for all three copies, so they are set once per
    // trail.
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(picture.get(), static_cast<Uint8>(sky::colorRed(t.color)),
                           static_cast<Uint8>(sky::colorGreen(t.color)), static_cast<Uint8>(sky::colorBlue(t.color)));
    SDL_SetTextureAlphaMod(picture.get(), static_cast<Uint8>(std::lround(t.alpha * 255)));
    // The same colour as the canvas's beginFrame below. It is cleared once per trail, not per
    // copy, so the copies pile up on both sides.
    SDL_SetRenderDrawColor(renderer.get(), 0x20, 0x40, 0x60, 0xFF);
    SDL_RenderClear(renderer.get());

    sky::sdl::SdlCanvas& canvas = target.canvas();
    canvas.beginFrame(kFrameW, kFrameH, sky::makeColor(0x20, 0x40, 0x60));
    // Each copy blends over the result of the one before, so a channel rounded differently in the
    // first can still show in the final comparison.
    for (int i = 0; i < 3; ++i) {
      sky::SpriteDraw d;
      d.sprite = id;
      d.x = xs[i];
      d.y = ys[i];
      d.xscale = t.xscale;
      d.yscale = t.yscale;
      d.alpha = t.alpha;
      d.color = t.color;
      canvas.sprite(d);
      const double sx = std::abs(t.xscale), sy = std::abs(t.yscale);
      // The same placement as in wholeOf(), but with the sprite's own size and origin.
      const double ox = (t.xscale < 0 ? info.width - info.originX : info.originX) * sx;
      const double oy = (t.yscale < 0 ? info.height - info.originY : info.originY) * sy;
      const SDL_FRect whole{static_cast<float>(xs[i] - ox), static_cast<float>(ys[i] - oy),
                            static_cast<float>(info.width * sx), static_cast<float>(info.height * sy)};
      // The reference draws the whole picture without visiblePart(), so the placement has to lie
      // fully inside the frame.
      ASSERT_TRUE(whole.x >= 0 && whole.y >= 0 && whole.x + whole.w <= kFrameW && whole.y + whole.h <= kFrameH)
          << t.sprite;
      SDL_RenderCopyExF(renderer.get(), picture.get(), nullptr, &whole, 0, nullptr, SDL_FLIP_NONE);
    }
    std::vector<std::uint32_t> sdl(static_cast<std::size_t>(kFrameW) * kFrameH);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, sdl.data(), kFrameW * 4);
    EXPECT_EQ(canvas.readPixels(), sdl) << t.sprite;
  }
}

// SDL's nearest-pixel stepping: the middle of each target pixel, in 16.16.
TEST(StretchAxis, SamplesEachTargetPixelAtItsMiddle) {
  // The step is 3 / 10 of a source pixel. Target 8 is the fourth pixel, its middle at 3.5 * 0.3 =
  // 1.05, so it shows source 2 + 1 = 3. Sampling at the left edge would give 0.9 and still show 2.
  const sky::sdl::StretchAxis threeOverTen{5, 10, 2, 3};  // target 5..14 shows source 2..4
  std::vector<int> shown;
  for (int at = 5; at < 15; ++at) shown.push_back(threeOverTen.sourceAt(at));
  EXPECT_EQ(shown, (std::vector<int>{2, 2, 2, 3, 3, 3, 3, 4, 4, 4}));
}

TEST(TruncatedRect, CutsEachFieldTowardsZero) {
  // -16.6 becomes -16, where rounding down would give -17, and a height of 0.5 becomes 0, an empty
  // rectangle.
  const SDL_Rect r = sky::sdl::truncatedRect(SDL_FRect{-16.6f, 3.9f, 100.99f, 0.5f});
  EXPECT_EQ(r.x, -16);
  EXPECT_EQ(r.y, 3);
  EXPECT_EQ(r.w, 100);
  EXPECT_EQ(r.h, 0);
}

}  // namespace
}  // namespace skytest
