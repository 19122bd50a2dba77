// Repeated sprite draws left out once they cannot change the picture: over
// a small canvas that blends like a renderer does (translucent draws over
// themselves keep changing the pixels for a while), the picture with the
// filter is the picture without it, pixel for pixel, whatever the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/canvas.h"
#include "engine/repeated_draws.h"
#include "platform/asset_fixtures.h"

namespace {

using sky::PixelRect;
using sky::SpriteDraw;

constexpr int kSide = 24;

// One grey channel per pixel; a sprite draw is its box (sprite size from its
// origin) filled with its colour's low byte at its alpha, blended with
// integer arithmetic that truncates, as 8-bit renderers do.
class BlendingCanvas : public sky::NullCanvas {
 public:
  explicit BlendingCanvas(const sky::Assets& a) : assets_(a), pixels_(kSide * kSide, 0) {}
  void sprite(const SpriteDraw& d) override {
    ++sprites;
    const sky::SpriteInfo& s = assets_.spriteInfo(d.sprite);
    const int left = static_cast<int>(std::lround(d.x - s.originX)), top = static_cast<int>(std::lround(d.y - s.originY));
    const int a = static_cast<int>(std::lround(d.alpha * 255)), c = static_cast<int>(d.color & 0xff);
    for (int y = std::max(0, top); y < std::min(kSide, top + s.height); ++y)
      for (int x = std::max(0, left); x < std::min(kSide, left + s.width); ++x) {
        int& p = pixels_[y * kSide + x];
        p += (c - p) * a / 255;
      }
  }
  void rect(double x1, double y1, double x2, double y2, sky::Color c, double, bool) override {
    for (int y = static_cast<int>(y1); y < static_cast<int>(y2); ++y)
      for (int x = static_cast<int>(x1); x < static_cast<int>(x2); ++x) pixels_[y * kSide + x] = static_cast<int>(c & 0xff);
  }
  bool readTargetPixels(const PixelRect& r, std::vector<std::uint32_t>& out) override {
    out.clear();
    for (int y = std::max(0, r.y); y < std::min(kSide, r.y + r.h); ++y)
      for (int x = std::max(0, r.x); x < std::min(kSide, r.x + r.w); ++x) out.push_back(pixels_[y * kSide + x]);
    return reads;
  }
  const std::vector<int>& pixels() const { return pixels_; }

  int sprites = 0;
  bool reads = true;  // false: a canvas that cannot read back

 private:
  const sky::Assets& assets_;
  std::vector<int> pixels_;
};

// What a frame draws: sprite draws, and a rectangle between them where a step says so.
struct Step {
  SpriteDraw draw;
  bool rectFirst = false;
};

class RepeatedDrawsTest : public ::testing::Test {
 protected:
  RepeatedDrawsTest() : segment(assets.addSprite(skytest::spriteInfo("segment", 1, 8, 6, 4, 3))) {}
  SpriteDraw at(double x, double y, sky::Color grey, double alpha) const {
    return SpriteDraw{.sprite = segment, .x = x, .y = y, .color = grey, .alpha = alpha};
  }
  // The frame drawn through the filter (on or off) over a fresh canvas.
  BlendingCanvas drawn(const std::vector<Step>& frame, bool active, bool reads = true) {
    BlendingCanvas c(assets);
    c.reads = reads;
    sky::RepeatedDraws f(assets, c);
    f.setActive(active);
    f.beginFrame(kSide, kSide, sky::kBlack);
    f.rect(0, 0, kSide, kSide, 40, 1, false);
    for (const Step& s : frame) {
      if (s.rectFirst) f.rect(2, 2, 5, 5, 200, 1, false);
      f.sprite(s.draw);
    }
    f.endFrame();
    dropped = f.dropped();
    return c;
  }
  static std::vector<Step> repeated(const std::vector<SpriteDraw>& period, int times) {
    std::vector<Step> out;
    for (int i = 0; i < times; ++i)
      for (const SpriteDraw& d : period) out.push_back({d});
    return out;
  }

  sky::Assets assets;
  sky::SpriteId segment;
  long dropped = 0;
};

TEST_F(RepeatedDrawsTest, LongPilesKeepEveryPixelAndDropTheRepetitionsThatChangeNothing) {
  const SpriteDraw a = at(10, 10, 250, 19.0 / 255), b = at(12, 11, 120, 57.0 / 255), c = at(9, 13, 250, 1);
  struct Case {
    const char* name;
    std::vector<SpriteDraw> period;
    int times;
    std::vector<SpriteDraw> tail;  // after the pile: a repetition cut short, or another draw
  };
  const std::vector<Case> cases = {
      {"one translucent draw", {a}, 300, {}},
      {"two overlapping, taking turns", {a, b}, 300, {}},
      {"cut short after its first draw", {a, b}, 300, {a}},
      {"cut short by another draw", {a, b, c}, 200, {a, b, at(11, 10, 250, 19.0 / 255)}},
      {"opaque", {c}, 50, {a}},
      {"the longest period", {a, b, c, at(3, 3, 90, 0.5)}, 300, {a, b}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<Step> frame = repeated(k.period, k.times);
    for (const SpriteDraw& d : k.tail) frame.push_back({d});
    BlendingCanvas every = drawn(frame, false);
    BlendingCanvas filtered = drawn(frame, true);
    EXPECT_EQ(filtered.pixels(), every.pixels());
    EXPECT_EQ(every.sprites, static_cast<int>(frame.size()));
    EXPECT_EQ(filtered.sprites + dropped, static_cast<long>(frame.size()));
    // Far fewer draws reach the canvas than the pile holds.
    EXPECT_LT(filtered.sprites, static_cast<int>(frame.size()) / 3);
  }
}

TEST_F(RepeatedDrawsTest, ARepetitionWithAnotherDrawBetweenIsNotDropped) {
  const SpriteDraw a = at(10, 10, 250, 19.0 / 255);
  std::vector<Step> frame = repeated({a}, 100);
  for (int i = 10; i < 100; i += 10) frame[i].rectFirst = true;  // paints under the pile again
  EXPECT_EQ(drawn(frame, true).pixels(), drawn(frame, false).pixels());
  // A draw that differs from the run in any one thing starts over.
  std::vector<Step> nearly = repeated({a}, 60);
  SpriteDraw other = a;
  other.alpha = 20.0 / 255;
  nearly.push_back({other});
  for (int i = 0; i < 3; ++i) nearly.push_back({a});
  nearly.push_back({other});
  EXPECT_EQ(drawn(nearly, true).pixels(), drawn(nearly, false).pixels());
}

TEST_F(RepeatedDrawsTest, EveryDrawPassesOverACanvasThatCannotReadBack) {
  const std::vector<Step> frame = repeated({at(10, 10, 250, 19.0 / 255)}, 100);
  EXPECT_EQ(drawn(frame, true, false).sprites, 100);
  EXPECT_EQ(dropped, 0);
}

TEST_F(RepeatedDrawsTest, EveryDrawPassesIntoASurfaceAndOutsideAFrame) {
  BlendingCanvas c(assets);
  sky::RepeatedDraws f(assets, c);
  const SpriteDraw a = at(10, 10, 250, 19.0 / 255);
  for (int i = 0; i < 50; ++i) f.sprite(a);  // no frame begun
  f.beginFrame(kSide, kSide, sky::kBlack);
  const int s = f.createSurface(8, 8);
  f.setTarget(s);
  for (int i = 0; i < 50; ++i) f.sprite(a);
  f.freeSurface(s);  // back on the screen
  for (int i = 0; i < 50; ++i) f.sprite(a);
  f.endFrame();
  EXPECT_EQ(c.sprites + f.dropped(), 150);
  EXPECT_GT(f.dropped(), 0);
  EXPECT_GE(c.sprites, 100);
}

TEST(RepeatedDrawsReach, CoversThePictureScaledMirroredAndTurned) {
  // Off centre: mirrored, the picture reaches 30 px the other way.
  const sky::SpriteInfo s = skytest::spriteInfo("segment", 1, 40, 36, 30, 18);
  sky::Transform t;
  t.originX = 100;
  t.originY = 50;
  t.scaleX = 2;
  t.scaleY = 0.5;
  SpriteDraw d;
  d.x = 110;  // 20 px in target pixels
  d.y = 90;   // 20 px
  struct Case {
    double xscale, angle;
    PixelRect expected;
  };
  const Case cases[] = {
      {1, 0, {-42, 9, 124, 22}},       // 30 x 2 px each way, 18 x 0.5 each way, and 2 px more
      {-1, 0, {-42, 9, 124, 22}},      // mirrored
      {1, 90, {-43, -43, 126, 126}},   // turned: the farthest corner, 60.68 px, all round
      {0.5, 360, {-12, 9, 64, 22}},    // a whole turn is no turn
  };
  for (const Case& c : cases) {
    d.xscale = c.xscale;
    d.angle = c.angle;
    PixelRect r = sky::RepeatedDraws::reach(s, d, t);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.w, c.expected.w);
    EXPECT_EQ(r.h, c.expected.h);
  }
}

}  // namespace
