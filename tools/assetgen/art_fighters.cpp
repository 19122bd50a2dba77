// Fighters and the stage cards that show them.
#include <string>

#include "art.h"
#include "draw.h"
#include "glyphs.h"

namespace assetgen {

namespace {
const Color kInk{0.07f, 0.06f, 0.09f, 1};
}  // namespace

void drawFighter(FrameCanvas& f) {
  Pose pose = poseAt(f.text("pose"), f.index, f.count);
  // The figure stands on the frame's centre, which is the sprite's origin.
  Placement at{f.s(f.w() / 2), f.s(f.h() / 2), f.scale, 1};
  drawFigure(f.img, at, f.palette(), pose);
}

void drawCard(FrameCanvas& f) {
  const float w = f.w(), h = f.h();
  const bool open = f.look.contains("left");
  Palette left{}, right{};
  if (open) left = f.palette("left"), right = f.palette("right");
  Color a = open ? darker(left.aura, 0.55f) : Color{0.18f, 0.18f, 0.22f, 1};
  Color b = open ? darker(right.aura, 0.55f) : Color{0.1f, 0.1f, 0.14f, 1};
  fillRoundRect(f.img, 0, 0, f.s(w), f.s(h), f.s(18), lighter(kInk, 0.75f));
  // Split backdrop, one half per fighter, with a diagonal seam.
  fillRoundRect(f.img, f.s(6), f.s(6), f.s(w - 6), f.s(h - 6), f.s(14), a);
  fillPolygon(f.img, {{f.s(w * 0.58f), f.s(6)}, {f.s(w - 6), f.s(6)}, {f.s(w - 6), f.s(h - 6)}, {f.s(w * 0.42f), f.s(h - 6)}}, b);
  glow(f.img, f.s(w / 2), f.s(h / 2), f.s(h * 0.45f), {1, 1, 1, 0.35f}, 2);
  const int number = f.look.at("number").get<int>();
  TextStyle big{f.s(8), {1, 1, 1, 1}, {1, 0.85f, 0.4f, 1}, kInk, f.s(2)};
  if (open) {
    Pose stance = poseAt("idle", 0, 1);
    drawFigure(f.img, {f.s(w * 0.27f), f.s(h * 0.52f), f.s(1.7f), 1}, left, stance);
    drawFigure(f.img, {f.s(w * 0.73f), f.s(h * 0.52f), f.s(1.7f), -1}, right, stance);
    TextStyle vs{f.s(6), {1, 0.95f, 0.5f, 1}, {1, 0.5f, 0.2f, 1}, kInk, f.s(2)};
    drawText(f.img, "VS", f.s(w / 2), f.s(h * 0.5f), vs);
    // The names along the top, either side of the number: the bottom of the
    // card is left to the stage select's call band.
    TextStyle names{f.s(3.5f), {1, 1, 1, 1}, {0.85f, 0.85f, 0.9f, 1}, kInk, f.s(1.5f)};
    fillRect(f.img, f.s(6), f.s(12), f.s(w - 6), f.s(46), {0, 0, 0, 0.45f});
    drawText(f.img, f.text("leftLabel"), f.s(w * 0.2f), f.s(29), names);
    drawText(f.img, f.text("rightLabel"), f.s(w * 0.8f), f.s(29), names);
  } else {
    TextStyle soon{f.s(7), {0.8f, 0.8f, 0.85f, 1}, {0.5f, 0.5f, 0.6f, 1}, kInk, f.s(2)};
    drawText(f.img, "SOON", f.s(w / 2), f.s(h * 0.55f), soon);
  }
  fillCircle(f.img, f.s(w / 2), f.s(40), f.s(32), withAlpha(kInk, 0.8f));
  drawText(f.img, std::to_string(number), f.s(w / 2), f.s(40), big);
}

}  // namespace assetgen
