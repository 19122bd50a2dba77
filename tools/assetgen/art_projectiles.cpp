// Energy blasts, special and beam heads, the trail segments of their bodies,
// the charge columns and the hit boxes.
#include <cmath>

#include "art.h"
#include "draw.h"

namespace assetgen {

namespace {

constexpr float kTau = 6.2831853f;
const Color kWhite{1, 1, 1, 1};

float pulse(const FrameCanvas& f, float amount) {
  return 1 + amount * std::sin(kTau * f.index / std::max(1, f.count));
}

// The vertical profile shared by a beam's head and body: white core, coloured
// rim, soft glow. `t` is 0 at the centre line and 1 at the edge.
Color beamProfile(Color aura, float t) {
  if (t < 0.35f) return mix(kWhite, lighter(aura, 0.6f), t / 0.35f);
  if (t < 0.7f) return mix(lighter(aura, 0.6f), aura, (t - 0.35f) / 0.35f);
  return withAlpha(aura, std::max(0.0f, 1 - (t - 0.7f) / 0.3f) * 0.8f);
}

}  // namespace

void drawBall(FrameCanvas& f) {
  Palette p = f.palette();
  float cx = f.s(f.w() / 2), cy = f.s(f.h() / 2), r = f.s(f.w() / 2) * pulse(f, 0.06f);
  glow(f.img, cx, cy, r, withAlpha(p.aura, 0.9f), 1.4f);
  fillCircle(f.img, cx, cy, r * 0.55f, lighter(p.aura, 0.3f));
  fillCircle(f.img, cx, cy, r * 0.34f, kWhite);
}

void drawBeamHead(FrameCanvas& f) {
  Palette p = f.palette();
  const bool special = f.text("style") == "special";
  const float w = f.w(), h = f.h(), cx = f.s(w / 2), cy = f.s(h / 2);
  const float k = pulse(f, 0.08f);
  glow(f.img, cx, cy, f.s(h / 2) * k, withAlpha(p.aura, 0.85f), 1.2f);
  if (special) {
    // A spinning star of light.
    std::vector<Point> star;
    const float turn = kTau * f.index / (8.0f * std::max(1, f.count));
    for (int i = 0; i < 12; ++i) {
      float a = turn + i * kTau / 12, r = f.s(i % 2 ? 9 : h * 0.46f) * k;
      star.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    fillPolygon(f.img, star, lighter(p.aura, 0.35f));
  } else {
    // A rounded front with a tail flaring back into the body.
    fillEllipse(f.img, cx - f.s(10), cy, f.s(w * 0.42f), f.s(h * 0.3f) * k, 0, withAlpha(lighter(p.aura, 0.2f), 0.85f));
  }
  fillCircle(f.img, cx, cy, f.s(h * 0.27f) * k, lighter(p.aura, 0.65f));
  fillCircle(f.img, cx, cy, f.s(h * 0.17f) * k, kWhite);
}

void drawBeamBody(FrameCanvas& f) {
  Palette p = f.palette();
  const float cy = f.img.height() / 2.0f, half = f.img.height() / 2.0f;
  // Uniform along x, so segments laid side by side join into one beam.
  for (int y = 0; y < f.img.height(); ++y) {
    Color c = beamProfile(p.aura, std::abs(y + 0.5f - cy) / half);
    for (int x = 0; x < f.img.width(); ++x) f.img.blend(x, y, c);
  }
}

void drawColumnLead(FrameCanvas& f) {
  Palette p = f.palette();
  float cx = f.s(f.w() / 2), cy = f.s(f.h() / 2);
  glow(f.img, cx, cy, f.s(f.w() / 2) * pulse(f, 0.1f), withAlpha(p.aura, 0.9f), 1.3f);
  fillPolygon(f.img, {{cx, cy - f.s(20)}, {cx + f.s(10), cy + f.s(6)}, {cx, cy + f.s(12)}, {cx - f.s(10), cy + f.s(6)}},
              lighter(p.aura, 0.5f));
  fillCircle(f.img, cx, cy + f.s(4), f.s(5), kWhite);
}

void drawColumnSegment(FrameCanvas& f) {
  Palette p = f.palette();
  const float cx = f.img.width() / 2.0f, half = f.s(14) * pulse(f, 0.12f);
  // Uniform along y, so segments stacked 30 px apart make one column.
  for (int x = 0; x < f.img.width(); ++x) {
    Color c = beamProfile(p.aura, std::abs(x + 0.5f - cx) / half);
    if (std::abs(x + 0.5f - cx) > half) continue;
    for (int y = 0; y < f.img.height(); ++y) f.img.blend(x, y, withAlpha(c, c.a * 0.85f));
  }
}

void drawBox(FrameCanvas& f) {
  Color c = f.color();
  fillRect(f.img, 0, 0, f.s(f.w()), f.s(f.h()), withAlpha(c, 0.3f));
  const float b = f.s(2);
  fillRect(f.img, 0, 0, f.s(f.w()), b, c);
  fillRect(f.img, 0, f.s(f.h()) - b, f.s(f.w()), f.s(f.h()), c);
  fillRect(f.img, 0, 0, b, f.s(f.h()), c);
  fillRect(f.img, f.s(f.w()) - b, 0, f.s(f.w()), f.s(f.h()), c);
}

}  // namespace assetgen
