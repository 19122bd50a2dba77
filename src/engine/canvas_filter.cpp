/*
 * Forwards canvas calls to an inner canvas, letting some be held back. Every call here runs
 * beforePassing first; frame, transform and clip calls then go on only if passesFrame agrees, and
 * drawing calls only if passesDrawing does. Room starts and surface management are not subject to
 * either test, and target_ follows which surface is being drawn into.
 */
#include "canvas_filter.h"

namespace sky {

void CanvasFilter::beginFrame(int hudWidth, int hudHeight, Color backdrop) {
  beforePassing();
  if (passesFrame()) inner_->beginFrame(hudWidth, hudHeight, backdrop);
}

void CanvasFilter::endFrame() {
  beforePassing();
  if (passesFrame()) inner_->endFrame();
}

void CanvasFilter::setTransform(const Transform& t) {
  beforePassing();
  if (passesFrame()) inner_->setTransform(t);
}

void CanvasFilter::setClip(int x, int y, int w, int h) {
  beforePassing();
  if (passesFrame()) inner_->setClip(x, y, w, h);
}

void CanvasFilter::clearClip() {
  beforePassing();
  if (passesFrame()) inner_->clearClip();
}

void CanvasFilter::beginRoom(const std::vector<SpriteId>& shown) {
  beforePassing();
  // Passed on even when frames are held back, so the inner canvas still learns which sprites the
  // room shows.
  inner_->beginRoom(shown);
}

void CanvasFilter::sprite(const SpriteDraw& d) {
  beforePassing();
  if (passesDrawing()) inner_->sprite(d);
}

void CanvasFilter::rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) {
  beforePassing();
  if (passesDrawing()) inner_->rect(x1, y1, x2, y2, c, alpha, outline);
}

void CanvasFilter::text(double x, double y, const std::string& text, FontId font, Color c, double alpha,
                        HAlign h, VAlign v) {
  beforePassing();
  if (passesDrawing()) inner_->text(x, y, text, font, c, alpha, h, v);
}

void CanvasFilter::point(double x, double y, double size, Color c, double alpha) {
  beforePassing();
  if (passesDrawing()) inner_->point(x, y, size, c, alpha);
}

void CanvasFilter::disc(double x, double y, double radius, Color c, double alpha) {
  beforePassing();
  if (passesDrawing()) inner_->disc(x, y, radius, c, alpha);
}

int CanvasFilter::createSurface(int w, int h) {
  beforePassing();
  // The id is the inner canvas's own, so ids need no translation in the other surface calls.
  return inner_->createSurface(w, h);
}

void CanvasFilter::setTarget(int id) {
  beforePassing();
  if (id >= 0 && !inner_->surfaceExists(id)) return;  // no such surface: nothing changes
  // Any negative id means the screen and is stored as -1, keeping target_ to one value for it. It
  // changes only together with the inner canvas's target.
  target_ = id < 0 ? -1 : id;
  inner_->setTarget(id);
}

void CanvasFilter::clearSurface(int id, Color c, double alpha) {
  beforePassing();
  // Clearing names its surface itself, so it does not depend on the present target or on
  // passesDrawing.
  inner_->clearSurface(id, c, alpha);
}

void CanvasFilter::drawSurface(int id, double x, double y, double alpha) {
  beforePassing();
  if (passesDrawing()) inner_->drawSurface(id, x, y, alpha);
}

void CanvasFilter::freeSurface(int id) {
  beforePassing();
  if (id == target_) target_ = -1;  // freeing the surface drawn into puts drawing back on the screen
  inner_->freeSurface(id);
}

bool CanvasFilter::readTargetPixels(const PixelRect& r, std::vector<std::uint32_t>& out) {
  beforePassing();
  // When drawing is held back the inner canvas is not asked: the result is false and `out` stays
  // as it was.
  return passesDrawing() && inner_->readTargetPixels(r, out);
}

}  // namespace sky
