// The draw phase and the drawing calls game code makes from its handlers.
#include <algorithm>
#include <cmath>

#include "backdrop.h"
#include "compare.h"
#include "world.h"

namespace sky {

namespace {
// Scales are HUD pixels per drawn world unit: a HUD 800 wide showing 400 units gives scaleX 2. A
// disabled view leaves the default Transform.
Transform viewTransform(const View& v, int hudW, int hudH) {
  Transform t;
  if (!v.enabled) return t;
  t.originX = v.left;
  t.originY = v.top;
  t.scaleX = hudW / drawnWidth(v);
  t.scaleY = hudH / drawnHeight(v);
  return t;
}
}  // namespace

// Draws the world under the view's transform first, then the HUD handlers under the default one,
// so the HUD lies on top. All of it must fall between beginFrame and endFrame.
void World::drawFrame() {
  Canvas& c = canvas();
  c.beginFrame(hudWidth_, hudHeight_, room_ ? room_->backdrop : kBlack);
  worldTransform_ = viewTransform(view_, hudWidth_, hudHeight_);
  c.setTransform(worldTransform_);
  inWorldDraw_ = true;
  drawBackdrop();
  drawInstances();
  particles_.drawExplosions(c);
  inWorldDraw_ = false;
  // The member is reset along with the canvas because resetSurfaceTarget sends worldTransform_
  // again. Otherwise a HUD handler that had drawn into a surface would go on under the world's
  // view.
  worldTransform_ = Transform{};
  c.setTransform(worldTransform_);
  std::vector<Instance*> hud;
  for (Instance* i : snapshot())
    if (i->isActive() && i->visible && i->type().hasDrawHud) hud.push_back(i);
  std::stable_sort(hud.begin(), hud.end(),
                   [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
  for (Instance* i : hud)
    if (i->isActive()) i->onDrawHud();
  c.endFrame();
}

void World::drawBackdrop() {
  if (!room_ || room_->backdropSprite.empty() || !assets_.hasSprite(room_->backdropSprite)) return;
  const SpriteId s = assets_.sprite(room_->backdropSprite);
  const SpriteInfo& info = assets_.spriteInfo(s);
  // Stretches the picture to the room's size: a 400 wide picture in an 800 wide room gets xscale
  // 2.
  const double xscale = room_->width / info.width, yscale = room_->height / info.height;
  if (room_->surroundings == Surroundings::ClearColour) {
    drawSprite(s, 0, info.originX, info.originY, xscale, yscale);
    return;
  }
  // shown undoes the view transform to get the part of the world on screen: originX 100, a HUD 800
  // wide and scaleX 2 give 100 to 500.
  BackdropScene scene{.room = {0, 0, room_->width, room_->height},
                      .pictureWidth = double(info.width),
                      .pictureHeight = double(info.height),
                      .shown = {worldTransform_.originX, worldTransform_.originY,
                                worldTransform_.originX + hudWidth_ / worldTransform_.scaleX,
                                worldTransform_.originY + hudHeight_ / worldTransform_.scaleY},
                      .toTarget = worldTransform_,
                      .targetWidth = hudWidth_,
                      .targetHeight = hudHeight_};
  Canvas& c = canvas();
  for (const BackdropDraw& d : backdropDraws(scene)) {
    // A mirrored picture keeps its origin where the upright one has it.
    const double ox = d.xscale < 0 ? info.width - info.originX : info.originX;
    if (d.clipped) c.setClip(d.clipX, d.clipY, d.clipW, d.clipH);
    // drawSprite takes the position of the origin, not of the left edge, so the scaled origin is
    // added. For a picture 100 wide with originX 30, mirrored at xscale -2 with left 0, ox is 70
    // and the sprite goes to x 140.
    drawSprite(s, 0, d.left + ox * std::abs(d.xscale), d.top + info.originY * d.yscale, d.xscale, d.yscale);
    if (d.clipped) c.clearClip();
  }
}

void World::drawInstances() {
  // Higher depth first; ties in instance order; particle systems after the
  // instances of their depth.
  struct Item {
    double depth;
    long order;
    Instance* inst;
    int system;
  };
  std::vector<Item> items;
  for (Instance* i : snapshot())
    if (i->isActive() && i->visible) items.push_back({double(i->depth), i->order_, i, -1});
  // A null inst marks an entry as a particle system, and system then holds its id.
  for (const auto& [n, s] : particles_.systems())
    items.push_back({s.depth, nextOrder_, nullptr, n});
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
  });
  for (const Item& it : items) {
    if (it.inst) {
      // Draw handlers run during this loop, so whether an instance is active, and whether a system
      // still exists, is asked again just before drawing it.
      if (!it.inst->isActive()) continue;
      if (it.inst->type().ownDraw)
        it.inst->onDraw();
      else
        it.inst->drawSelf();
    } else if (const ParticleSystem* s = particles_.system(it.system)) {
      particles_.drawSystem(canvas(), *s);
    }
  }
}

void World::drawSprite(SpriteId sprite, double frame, double px, double py, double xscale,
                       double yscale, double angle, Color color, double alpha) {
  if (sprite < 0 || sprite >= assets_.spriteCount()) return;
  int n = assets_.spriteInfo(sprite).frames;
  // The epsilon keeps a frame summed from fractions from falling one short: 1.999995 counts as
  // frame 2.
  int f = static_cast<int>(std::floor(frame + kEpsilon));
  // The remainder of a negative number is negative in C++, hence the second step: frame -1 of 4
  // gives -1, then 3.
  f = ((f % n) + n) % n;
  SpriteDraw d{sprite, f, px, py, xscale, yscale, angle, color, std::clamp(alpha, 0.0, 1.0)};
  canvas().sprite(d);
}

void World::drawRect(double x1, double y1, double x2, double y2, Color c, double alpha,
                     bool outline) {
  canvas().rect(x1, y1, x2, y2, c, std::clamp(alpha, 0.0, 1.0), outline);
}

void World::drawBar(double x1, double y1, double x2, double y2, double amount, Color back,
                    Color minColor, Color maxColor) {
  // amount is a percentage: 25 on a bar from x 0 to 200 fills up to 50, in a colour a quarter of
  // the way from minColor to maxColor. The outline comes last so that the fill does not cover it.
  double v = std::clamp(amount, 0.0, 100.0) / 100.0;
  Canvas& c = canvas();
  c.rect(x1, y1, x2, y2, back, 1, false);
  if (v > 0) c.rect(x1, y1, x1 + (x2 - x1) * v, y2, mergeColor(minColor, maxColor, v), 1, false);
  c.rect(x1, y1, x2, y2, kBlack, 1, true);
}

void World::drawText(double px, double py, const std::string& text, FontId font, Color c,
                     HAlign h, VAlign v, double alpha) {
  canvas().text(px, py, text, font, c, std::clamp(alpha, 0.0, 1.0), h, v);
}

int World::createSurface(int w, int h) { return canvas().createSurface(w, h); }
bool World::surfaceExists(int id) const { return platform_.canvas->surfaceExists(id); }

// An id that no longer exists leaves the current target as it was.
void World::setSurfaceTarget(int id) {
  if (!surfaceExists(id)) return;
  surfaceTarget_ = id;
  canvas().setTarget(id);
}

void World::resetSurfaceTarget() {
  surfaceTarget_ = -1;
  canvas().setTarget(-1);
  // Drawing on the screen goes on under the transform of the current pass: the view's in the world
  // pass, the default one in the HUD pass.
  canvas().setTransform(worldTransform_);
}

void World::clearSurface(int id, Color c, double alpha) {
  if (surfaceExists(id)) canvas().clearSurface(id, c, alpha);
}

void World::drawSurface(int id, double px, double py, double alpha) {
  if (surfaceExists(id)) canvas().drawSurface(id, px, py, std::clamp(alpha, 0.0, 1.0));
}

void World::freeSurface(int id) {
  // Leaves the surface before it is freed, so that later drawing does not aim at an id that is
  // gone.
  if (surfaceTarget_ == id) resetSurfaceTarget();
  canvas().freeSurface(id);
}

}  // namespace sky
