/*
 * Rasterises simple shapes by testing pixel centres, at x + 0.5 and y + 0.5, against each shape's
 * exact outline. Most functions first get a clipped pixel range from clip, then test each pixel in
 * it and hand the hits to Image::blend, so shapes may lie partly or wholly outside the image.
 * fillPolygon instead works row by row from edge crossings, and glow also passes an opacity that
 * varies with distance. No state is kept between calls, so the order of calls matters only for
 * what covers what.
 */
#include "draw.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

struct Span {
  int x0, y0, x1, y1;
};

// Returns a pixel range whose upper bounds are exclusive. It is slightly generous, so callers
// still test each pixel: 2.3 to 5.1 gives pixels 2 to 6. A box wholly off the image gives a range
// whose start is not below its end, and the loops do nothing.
Span clip(const Image& img, float x0, float y0, float x1, float y1) {
  return {std::max(0, static_cast<int>(std::floor(x0))), std::max(0, static_cast<int>(std::floor(y0))),
          std::min(img.width(), static_cast<int>(std::ceil(x1)) + 1),
          std::min(img.height(), static_cast<int>(std::ceil(y1)) + 1)};
}

float segmentDistance(Point p, Point a, Point b) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len2 = dx * dx + dy * dy;
  // t is the nearest place along the segment, held between its ends, which is what rounds off a
  // capsule. When both ends coincide t is 0, which avoids a division by zero and measures from
  // that point, so the capsule becomes a disc.
  float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0;
  float ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

void fillRect(Image& img, float x0, float y0, float x1, float y1, Color c) {
  Span s = clip(img, x0, y0, x1, y1);
  for (int y = s.y0; y < s.y1; ++y)
    for (int x = s.x0; x < s.x1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      // Lower bounds are included and upper ones excluded, so two rectangles sharing an edge never
      // blend the same pixel twice.
      if (px >= x0 && px < x1 && py >= y0 && py < y1) img.blend(x, y, c);
    }
}

void fillRoundRect(Image& img, float x0, float y0, float x1, float y1, float radius, Color c) {
  Span s = clip(img, x0, y0, x1, y1);
  for (int y = s.y0; y < s.y1; ++y)
    for (int x = s.x0; x < s.x1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      if (px < x0 || px >= x1 || py < y0 || py >= y1) continue;
      // Finds the nearest point of an inner rectangle shrunk by radius; pixels within radius of it
      // are inside, which rounds only the corners. std::clamp needs its bounds in order, so radius
      // must not exceed half the shorter side.
      float cx = std::clamp(px, x0 + radius, x1 - radius), cy = std::clamp(py, y0 + radius, y1 - radius);
      float dx = px - cx, dy = py - cy;
      if (dx * dx + dy * dy <= radius * radius) img.blend(x, y, c);
    }
}

void fillCircle(Image& img, float cx, float cy, float r, Color c) { fillEllipse(img, cx, cy, r, r, 0, c); }

void fillEllipse(Image& img, float cx, float cy, float rx, float ry, float angle, Color c) {
  // The longer radius bounds the ellipse at whatever angle it is turned.
  float reach = std::max(rx, ry);
  Span s = clip(img, cx - reach, cy - reach, cx + reach, cy + reach);
  float ca = std::cos(angle), sa = std::sin(angle);
  for (int y = s.y0; y < s.y1; ++y)
    for (int x = s.x0; x < s.x1; ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      // Turns the offset into the ellipse's own axes and divides by the radii, so the outline
      // becomes the unit circle.
      float u = (dx * ca + dy * sa) / rx, v = (-dx * sa + dy * ca) / ry;
      if (u * u + v * v <= 1) img.blend(x, y, c);
    }
}

void fillCapsule(Image& img, Point a, Point b, float radius, Color c) {
  Span s = clip(img, std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
                std::max(a.y, b.y) + radius);
  for (int y = s.y0; y < s.y1; ++y)
    for (int x = s.x0; x < s.x1; ++x)
      if (segmentDistance({x + 0.5f, y + 0.5f}, a, b) <= radius) img.blend(x, y, c);
}

void fillPolygon(Image& img, const std::vector<Point>& points, Color c) {
  if (points.size() < 3) return;
  float top = points[0].y, bottom = points[0].y;
  for (const Point& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  int y0 = std::max(0, static_cast<int>(std::floor(top)));
  int y1 = std::min(img.height() - 1, static_cast<int>(std::ceil(bottom)));
  std::vector<float> xs;
  for (int y = y0; y <= y1; ++y) {
    float py = y + 0.5f;
    xs.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      Point a = points[i], b = points[(i + 1) % points.size()];
      // Treating one end as included and the other as excluded counts a corner lying exactly on
      // the scanline once for each edge that really crosses it. It also skips level edges, whose
      // b.y - a.y would be a zero divisor.
      if ((a.y <= py) != (b.y <= py)) xs.push_back(a.x + (py - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    // Sorted crossings are taken in pairs, the even-odd rule, so where an outline overlaps itself
    // a hole can appear.
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      // Picks the pixels whose centres lie between the crossings: 2.3 to 6.7 fills pixels 2 to 6.
      int xa = std::max(0, static_cast<int>(std::ceil(xs[i] - 0.5f)));
      int xb = std::min(img.width() - 1, static_cast<int>(std::floor(xs[i + 1] - 0.5f)));
      for (int x = xa; x <= xb; ++x) img.blend(x, y, c);
    }
  }
}

void glow(Image& img, float cx, float cy, float r, Color c, float falloff) {
  Span s = clip(img, cx - r, cy - r, cx + r, cy + r);
  for (int y = s.y0; y < s.y1; ++y)
    for (int x = s.x0; x < s.x1; ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      float d = std::sqrt(dx * dx + dy * dy) / r;
      // The d < 1 test also keeps the base of pow positive, so a fractional falloff is valid.
      if (d < 1) img.blend(x, y, c, std::pow(1 - d, falloff));
    }
}

void verticalGradient(Image& img, float x0, float y0, float x1, float y1, Color top, Color bottom) {
  Span s = clip(img, x0, y0, x1, y1);
  // The minimum of 1 prevents division by zero for an empty height.
  float h = std::max(1.0f, y1 - y0);
  for (int y = s.y0; y < s.y1; ++y) {
    float py = y + 0.5f;
    if (py < y0 || py >= y1) continue;
    Color c = mix(top, bottom, (py - y0) / h);
    for (int x = s.x0; x < s.x1; ++x)
      if (x + 0.5f >= x0 && x + 0.5f < x1) img.blend(x, y, c);
  }
}

}  // namespace assetgen
