#pragma once
// A canvas in front of another that lets through only the frames asked for:
// while it is shut, screen drawing goes nowhere and costs nothing, while
// surfaces (their ids, their contents, drawing into them) and room changes
// still reach the canvas behind, so a later frame shows what it should. The
// game's draw handlers run the same either way.
#include "canvas_filter.h"

namespace sky {

class CanvasGate : public CanvasFilter {
 public:
  explicit CanvasGate(Canvas& inner) : CanvasFilter(inner) {}
  void setOpen(bool open) { open_ = open; }
  bool isOpen() const { return open_; }

  void beginFrame(int hudWidth, int hudHeight, Color backdrop) override;
  void endFrame() override;
  void setTransform(const Transform& t) override;
  void setClip(int x, int y, int w, int h) override;
  void clearClip() override;

  void sprite(const SpriteDraw& d) override;
  void rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) override;
  void text(double x, double y, const std::string& text, FontId font, Color c, double alpha, HAlign h,
            VAlign v) override;
  void point(double x, double y, double size, Color c, double alpha) override;
  void disc(double x, double y, double radius, Color c, double alpha) override;

  void drawSurface(int id, double x, double y, double alpha) override;
  bool readTargetPixels(const PixelRect& r, std::vector<std::uint32_t>& out) override;

 private:
  // Drawing reaches the canvas behind: in an open frame, or into a surface.
  bool passes() const { return open_ || target() >= 0; }

  bool open_ = true;
};

}  // namespace sky
