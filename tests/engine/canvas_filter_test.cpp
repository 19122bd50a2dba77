// The canvas in front of another: every call reaches the canvas behind, with
// its answer, and the target drawn to is kept as the canvas behind keeps it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas_filter.h"
#include "fixture.h"

namespace skytest {
namespace {

using ::testing::ElementsAre;

// Logs every call by name (and surface id), answers the reads with marks.
class LoggingCanvas : public sky::NullCanvas {
 public:
  std::vector<std::string> log;

  void beginFrame(int, int, sky::Color) override { log.push_back("beginFrame"); }
  void endFrame() override { log.push_back("endFrame"); }
  void setTransform(const sky::Transform&) override { log.push_back("setTransform"); }
  void setClip(int, int, int, int) override { log.push_back("setClip"); }
  void clearClip() override { log.push_back("clearClip"); }
  void beginRoom(const std::vector<sky::SpriteId>&) override { log.push_back("beginRoom"); }
  void sprite(const sky::SpriteDraw&) override { log.push_back("sprite"); }
  void rect(double, double, double, double, sky::Color, double, bool) override { log.push_back("rect"); }
  void text(double, double, const std::string&, sky::FontId, sky::Color, double, sky::HAlign,
            sky::VAlign) override {
    log.push_back("text");
  }
  void point(double, double, double, sky::Color, double) override { log.push_back("point"); }
  void disc(double, double, double, sky::Color, double) override { log.push_back("disc"); }
  int createSurface(int w, int h) override {
    log.push_back("createSurface");
    return NullCanvas::createSurface(w, h);
  }
  void setTarget(int id) override { log.push_back("setTarget " + std::to_string(id)); }
  void clearSurface(int id, sky::Color, double) override { log.push_back("clearSurface " + std::to_string(id)); }
  void drawSurface(int id, double, double, double) override { log.push_back("drawSurface " + std::to_string(id)); }
  void freeSurface(int id) override {
    log.push_back("freeSurface " + std::to_string(id));
    NullCanvas::freeSurface(id);
  }
  bool readTargetPixels(const sky::PixelRect&, std::vector<std::uint32_t>& out) override {
    log.push_back("readTargetPixels");
    out = {7};
    return true;
  }
  bool drawsAlike(const sky::SpriteDraw&, const sky::SpriteDraw&) const override { return true; }
};

TEST(CanvasFilter, PassesEveryCallOnWithItsAnswer) {
  LoggingCanvas behind;
  sky::CanvasFilter filter(behind);
  filter.beginRoom({});
  filter.beginFrame(64, 64, sky::kBlack);
  filter.setTransform(sky::Transform{});
  filter.setClip(0, 0, 8, 8);
  drawEachShape(filter);
  filter.clearClip();
  const int s = filter.createSurface(8, 8);
  ASSERT_GE(s, 0);
  EXPECT_TRUE(filter.surfaceExists(s));
  filter.clearSurface(s, sky::kBlack, 1);
  filter.drawSurface(s, 0, 0, 1);
  std::vector<std::uint32_t> pixels;
  EXPECT_TRUE(filter.readTargetPixels(sky::PixelRect{0, 0, 1, 1}, pixels));
  EXPECT_THAT(pixels, ElementsAre(7u));
  sky::SpriteDraw a, b;
  b.x = 1;
  EXPECT_TRUE(filter.drawsAlike(a, b));  // the canvas behind's answer, not plain equality
  filter.freeSurface(s);
  EXPECT_FALSE(filter.surfaceExists(s));
  filter.endFrame();
  const std::string id = std::to_string(s);
  EXPECT_THAT(behind.log, ElementsAre("beginRoom", "beginFrame", "setTransform", "setClip", "sprite", "rect", "text",
                                      "point", "disc", "clearClip", "createSurface", "clearSurface " + id,
                                      "drawSurface " + id, "readTargetPixels", "freeSurface " + id, "endFrame"));
}

TEST(CanvasFilter, KeepsTheTargetDrawnTo) {
  LoggingCanvas behind;
  sky::CanvasFilter filter(behind);
  EXPECT_EQ(filter.target(), -1);
  const int s = filter.createSurface(8, 8), other = filter.createSurface(8, 8);
  filter.setTarget(s);
  EXPECT_EQ(filter.target(), s);
  filter.setTarget(77);  // no such surface: nothing changes
  EXPECT_EQ(filter.target(), s);
  filter.freeSurface(other);  // another surface freed: still drawing into this one
  EXPECT_EQ(filter.target(), s);
  filter.freeSurface(s);  // the one drawn into freed: back on the screen
  EXPECT_EQ(filter.target(), -1);
  filter.setTarget(other);  // freed: no such surface any more
  EXPECT_EQ(filter.target(), -1);
  filter.setTarget(-5);  // any negative id is the screen
  EXPECT_EQ(filter.target(), -1);
  const std::string first = std::to_string(s);
  EXPECT_THAT(behind.log, ElementsAre("createSurface", "createSurface", "setTarget " + first,
                                      "freeSurface " + std::to_string(other), "freeSurface " + first, "setTarget -5"));
}

}  // namespace
}  // namespace skytest
