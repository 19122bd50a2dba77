#include "canvas_gate.h"

namespace sky {

void CanvasGate::beginFrame(int hudWidth, int hudHeight, Color backdrop) {
  if (open_) inner_.beginFrame(hudWidth, hudHeight, backdrop);
}

void CanvasGate::endFrame() {
  if (open_) inner_.endFrame();
}

void CanvasGate::setTransform(const Transform& t) {
  if (open_) inner_.setTransform(t);
}

void CanvasGate::setClip(int x, int y, int w, int h) {
  if (open_) inner_.setClip(x, y, w, h);
}

void CanvasGate::clearClip() {
  if (open_) inner_.clearClip();
}

void CanvasGate::sprite(const SpriteDraw& d) {
  if (passes()) inner_.sprite(d);
}

void CanvasGate::rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) {
  if (passes()) inner_.rect(x1, y1, x2, y2, c, alpha, outline);
}

void CanvasGate::text(double x, double y, const std::string& text, FontId font, Color c, double alpha,
                      HAlign h, VAlign v) {
  if (passes()) inner_.text(x, y, text, font, c, alpha, h, v);
}

void CanvasGate::point(double x, double y, double size, Color c, double alpha) {
  if (passes()) inner_.point(x, y, size, c, alpha);
}

void CanvasGate::disc(double x, double y, double radius, Color c, double alpha) {
  if (passes()) inner_.disc(x, y, radius, c, alpha);
}

void CanvasGate::setTarget(int id) {
  if (id >= 0 && !inner_.surfaceExists(id)) return;  // no such surface: nothing changes
  target_ = id < 0 ? -1 : id;
  inner_.setTarget(id);
}

void CanvasGate::drawSurface(int id, double x, double y, double alpha) {
  if (passes()) inner_.drawSurface(id, x, y, alpha);
}

void CanvasGate::freeSurface(int id) {
  if (id == target_) target_ = -1;
  inner_.freeSurface(id);
}

bool CanvasGate::readTargetPixels(const PixelRect& r, std::vector<std::uint32_t>& out) {
  return passes() && inner_.readTargetPixels(r, out);
}

}  // namespace sky
