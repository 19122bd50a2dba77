/*
 * Each override either hands its call to CanvasFilter or drops it silently. The calls that set up
 * the frame look at open_ alone, so a shut gate drops a transform or a clip even while a surface
 * is the target. The shapes, drawSurface and readTargetPixels ask passes() instead.
 */
#include "canvas_gate.h"

namespace sky {

void CanvasGate::beginFrame(int hudWidth, int hudHeight, Color backdrop) {
  if (open_) CanvasFilter::beginFrame(hudWidth, hudHeight, backdrop);
}

void CanvasGate::endFrame() {
  if (open_) CanvasFilter::endFrame();
}

void CanvasGate::setTransform(const Transform& t) {
  if (open_) CanvasFilter::setTransform(t);
}

void CanvasGate::setClip(int x, int y, int w, int h) {
  if (open_) CanvasFilter::setClip(x, y, w, h);
}

void CanvasGate::clearClip() {
  if (open_) CanvasFilter::clearClip();
}

void CanvasGate::sprite(const SpriteDraw& d) {
  if (passes()) CanvasFilter::sprite(d);
}

void CanvasGate::rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) {
  if (passes()) CanvasFilter::rect(x1, y1, x2, y2, c, alpha, outline);
}

void CanvasGate::text(double x, double y, const std::string& text, FontId font, Color c, double alpha,
                      HAlign h, VAlign v) {
  if (passes()) CanvasFilter::text(x, y, text, font, c, alpha, h, v);
}

void CanvasGate::point(double x, double y, double size, Color c, double alpha) {
  if (passes()) CanvasFilter::point(x, y, size, c, alpha);
}

void CanvasGate::disc(double x, double y, double radius, Color c, double alpha) {
  if (passes()) CanvasFilter::disc(x, y, radius, c, alpha);
}

void CanvasGate::drawSurface(int id, double x, double y, double alpha) {
  if (passes()) CanvasFilter::drawSurface(id, x, y, alpha);
}

// When passes() is false the read is skipped: the result is false and out keeps whatever it held,
// so a caller must check the result before using the pixels.
bool CanvasGate::readTargetPixels(const PixelRect& r, std::vector<std::uint32_t>& out) {
  return passes() && CanvasFilter::readTargetPixels(r, out);
}

}  // namespace sky
