#pragma once
// A canvas in front of another: every call passes on to the canvas behind,
// and the target drawn to (the screen or a surface) is kept track of. A
// filter derives from it and overrides only what it treats otherwise: the
// calls that set up the screen's frame (beginFrame, endFrame, setTransform,
// setClip, clearClip) pass while passesFrame, the drawing calls (the shapes,
// drawSurface, readTargetPixels) while passesDrawing; surfaces and rooms
// always pass.
#include "canvas.h"

namespace sky {

class CanvasFilter : public Canvas {
 public:
  explicit CanvasFilter(Canvas& inner) : inner_(&inner) {}

  void beginFrame(int hudWidth, int hudHeight, Color backdrop) override;
  void endFrame() override;
  void setTransform(const Transform& t) override;
  void setClip(int x, int y, int w, int h) override;
  void clearClip() override;
  void beginRoom(const std::vector<SpriteId>& shown) override;

  void sprite(const SpriteDraw& d) override;
  void rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) override;
  void text(double x, double y, const std::string& text, FontId font, Color c, double alpha, HAlign h,
            VAlign v) override;
  void point(double x, double y, double size, Color c, double alpha) override;
  void disc(double x, double y, double radius, Color c, double alpha) override;

  int createSurface(int w, int h) override;
  bool surfaceExists(int id) const override { return inner_->surfaceExists(id); }
  void setTarget(int id) override;
  void clearSurface(int id, Color c, double alpha) override;
  void drawSurface(int id, double x, double y, double alpha) override;
  void freeSurface(int id) override;
  bool readTargetPixels(const PixelRect& r, std::vector<std::uint32_t>& out) override;
  bool drawsAlike(const SpriteDraw& a, const SpriteDraw& b) const override { return inner_->drawsAlike(a, b); }

  // The surface drawn into; -1: the screen.
  int target() const { return target_; }

 protected:
  // Runs before every call that passes on, but for the ones that only ask
  // (surfaceExists, drawsAlike).
  virtual void beforePassing() {}
  virtual bool passesFrame() const { return true; }
  virtual bool passesDrawing() const { return true; }
  Canvas& inner() const { return *inner_; }
  void setInner(Canvas& inner) { inner_ = &inner; }
  void targetScreen() { target_ = -1; }

 private:
  Canvas* inner_;
  int target_ = -1;
};

}  // namespace sky
