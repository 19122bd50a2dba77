#pragma once
// A canvas in front of another that lets through only the frames asked for:
// while it is shut, screen drawing goes nowhere and costs nothing, while
// surfaces (their ids, their contents, drawing into them) and room changes
// still reach the canvas behind, so a later frame shows what it should. The
// game's draw handlers run the same either way.
#include "canvas.h"

namespace sky {

class CanvasGate : public Canvas {
 public:
  explicit CanvasGate(Canvas& inner) : inner_(inner) {}
  void setOpen(bool open) { open_ = open; }
  bool isOpen() const { return open_; }

  void beginFrame(int hudWidth, int hudHeight, Color backdrop) override;
  void endFrame() override;
  void setTransform(const Transform& t) override;
  void setClip(int x, int y, int w, int h) override;
  void clearClip() override;
  void beginRoom(const std::vector<SpriteId>& shown) override { inner_.beginRoom(shown); }

  void sprite(const SpriteDraw& d) override;
  void rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) override;
  void text(double x, double y, const std::string& text, FontId font, Color c, double alpha, HAlign h,
            VAlign v) override;
  void point(double x, double y, double size, Color c, double alpha) override;
  void disc(double x, double y, double radius, Color c, double alpha) override;

  int createSurface(int w, int h) override { return inner_.createSurface(w, h); }
  bool surfaceExists(int id) const override { return inner_.surfaceExists(id); }
  void setTarget(int id) override;
  void clearSurface(int id, Color c, double alpha) override { inner_.clearSurface(id, c, alpha); }
  void drawSurface(int id, double x, double y, double alpha) override;
  void freeSurface(int id) override;
  bool readTargetPixels(const PixelRect& r, std::vector<std::uint32_t>& out) override;
  bool drawsAlike(const SpriteDraw& a, const SpriteDraw& b) const override { return inner_.drawsAlike(a, b); }

 private:
  // Drawing reaches the canvas behind: in an open frame, or into a surface.
  bool passes() const { return open_ || target_ >= 0; }

  Canvas& inner_;
  bool open_ = true;
  int target_ = -1;
};

}  // namespace sky
