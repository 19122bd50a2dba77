/*
 * Keeps one picture of the stopped scene on screen while play is held. onCreate fills a surface
 * once, onDraw puts it back under the veil, and onDrawHud adds the text. A tap seen in onStep or
 * Enter in onKeyPress leads to close, which frees the surface, reactivates the instances and
 * resumes the sound. The surface id is the state these steps share.
 */
#include "pause_overlay.h"

#include <algorithm>
#include <cmath>

#include "asset_names.h"
#include "core_objects.h"

namespace sky::core {

namespace {
constexpr int kOverlayDepth = -1000;  // over every other drawing of the room
constexpr double kTextX = 640, kTitleY = 360, kHintY = 390;
constexpr const char* kTitle = "PAUSED";
constexpr const char* kHint = "'Tap' to continue";

int surfaceSide(double viewSide) { return std::max(1, static_cast<int>(std::lround(viewSide))); }
}  // namespace

void PauseOverlay::onCreate() {
  World& w = world();
  // The count includes this new instance, so 2 means another overlay is already up. The newcomer
  // leaves before it touches sound, surface or instances.
  if (w.count(kObjControl) > 1) {  // one overlay at a time
    destroy();
    return;
  }
  w.audio().pauseAll();
  pausaSurface = w.createSurface(surfaceSide(w.view().width), surfaceSide(w.view().height));
  w.clearSurface(pausaSurface, kBlack, 0);
  takeSnapshot();
  w.deactivateAllExcept(*this);
  // The object starts invisible, so takeSnapshot skips the overlay itself; it may show only from
  // here on.
  visible = true;
}

void PauseOverlay::takeSnapshot() {
  World& w = world();
  if (!w.surfaceExists(pausaSurface)) return;
  const double left = w.view().left, top = w.view().top;
  w.setSurfaceTarget(pausaSurface);
  w.eachInstance([&](Instance& i) {
    if (!i.visible || !i.type().ownDraw) return;
    // Shifts the instance from room to surface coordinates for its own draw: with the view's left
    // at 200, an x of 500 draws at 300. The position is put back straight after, as play resumes
    // from it.
    i.x -= left;
    i.y -= top;
    i.onDraw();
    i.x += left;
    i.y += top;
  });
  w.resetSurfaceTarget();
}

void PauseOverlay::onStep() {
  if (world().input().pointerPressed()) close();
}

void PauseOverlay::onKeyPress(int code) {
  if (code == key::Enter) close();
}

void PauseOverlay::close() {
  World& w = world();
  w.freeSurface(pausaSurface);
  w.activateAll();
  w.audio().resumeAll();
  destroy();
}

void PauseOverlay::onDraw() {
  World& w = world();
  const View& v = w.view();
  if (w.surfaceExists(pausaSurface)) w.drawSurface(pausaSurface, v.left, v.top);
  w.drawRect(v.left, v.top, v.left + v.width, v.top + v.height, kBlack, kVeilAlpha);
}

void PauseOverlay::onDrawHud() {
  World& w = world();
  FontId font = w.assets().font(asset::font0);
  w.drawText(kTextX, kTitleY, kTitle, font, kWhite, HAlign::Center, VAlign::Middle);
  w.drawText(kTextX, kHintY, kHint, font, kWhite, HAlign::Center, VAlign::Middle);
}

SKY_OBJECT(PauseOverlay, {.name = "objControl", .index = kObjControl, .depth = kOverlayDepth,
                          .visible = false});

void PauseOverlay::onRoomEnd() {
  world().freeSurface(pausaSurface);
  pausaSurface = -1;
}

}  // namespace sky::core
