/*
 * Cuts a picture to the visible target one axis at a time: visiblePart runs visibleSpan for x,
 * then for y, and gives up as soon as either comes back empty. The other functions work out
 * placements and bounds and test a placement against a rectangle. Nothing is stored between calls,
 * and placements are computed in double and narrowed to float only on return.
 */
#include "visible_part.h"

#include <algorithm>
#include <cmath>

namespace sky::sdl {

namespace {

// A neighbour kept on either side of the visible source pixels.
constexpr int kSmoothingMargin = 1;

struct Span {
  int first, end;  // source pixels [first, end)
  double start;    // where pixel `first` (or `end - 1` mirrored) lands
  double length;
};

// One axis: n source pixels laid from `start` over `length` target pixels,
// mirrored or not; the target shows [low, high).
std::optional<Span> visibleSpan(int n, double start, double length, bool mirrored, double low, double high) {
  // Keeps zero out of the divisions below; the negated test also turns away a NaN length.
  if (n < 1 || !(length > 0)) return std::nullopt;
  const double from = std::max(start, low), to = std::min(start + length, high);
  if (!(to > from)) return std::nullopt;
  const double scale = length / n;
  double s0 = (from - start) / scale, s1 = (to - start) / scale;
  // Mirrored, source pixels count from the other end: 10 pixels over 20 from 0, seen through [0,
  // 6), give [0, 3), which becomes [7, 10).
  if (mirrored) {
    double m0 = n - s1, m1 = n - s0;
    s0 = m0;
    s1 = m1;
  }
  const int first = std::max(0, static_cast<int>(std::floor(s0)) - kSmoothingMargin);
  const int end = std::min(n, static_cast<int>(std::ceil(s1)) + kSmoothingMargin);
  if (end <= first) return std::nullopt;
  // Source pixels dropped ahead of the kept part, in target order. In the mirrored case above the
  // margin widens the span to [6, 10), so lead is 0, start stays 0 and length is 4 * 2 = 8.
  const int lead = mirrored ? n - end : first;
  return Span{first, end, start + lead * scale, (end - first) * scale};
}

}  // namespace

std::optional<PicturePart> visiblePart(int w, int h, const SDL_FRect& placement, Mirror mirror,
                                       const SDL_Rect& visible) {
  auto xs = visibleSpan(w, placement.x, placement.w, mirror.x, visible.x, double(visible.x) + visible.w);
  if (!xs) return std::nullopt;
  auto ys = visibleSpan(h, placement.y, placement.h, mirror.y, visible.y, double(visible.y) + visible.h);
  if (!ys) return std::nullopt;
  return PicturePart{SDL_Rect{xs->first, ys->first, xs->end - xs->first, ys->end - ys->first},
                     SDL_FRect{static_cast<float>(xs->start), static_cast<float>(ys->start),
                               static_cast<float>(xs->length), static_cast<float>(ys->length)}};
}

SDL_FRect placementOfArea(const SDL_Rect& area, int w, int h, const SDL_FRect& placement, Mirror mirror) {
  const double sx = double(placement.w) / w, sy = double(placement.h) / h;
  // Mirrored, the gap to the right of the area becomes its left offset: x 2 and width 3 in a
  // picture 10 wide give 5.
  const int left = mirror.x ? w - area.x - area.w : area.x;
  const int top = mirror.y ? h - area.y - area.h : area.y;
  return SDL_FRect{static_cast<float>(placement.x + left * sx), static_cast<float>(placement.y + top * sy),
                   static_cast<float>(area.w * sx), static_cast<float>(area.h * sy)};
}

SDL_FRect turnedBounds(const SDL_FRect& placement, double cx, double cy) {
  // Distance from the pivot to the farthest corner, which no turn can exceed: 30 x 40 about its
  // own corner gives 50, hence a square of side 100 centred on the pivot.
  const double far = std::hypot(std::max(cx, placement.w - cx), std::max(cy, placement.h - cy));
  const double px = placement.x + cx, py = placement.y + cy;
  return SDL_FRect{static_cast<float>(px - far), static_cast<float>(py - far), static_cast<float>(2 * far),
                   static_cast<float>(2 * far)};
}

// Strict comparisons, so rectangles that merely touch along an edge do not overlap.
bool overlaps(const SDL_FRect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace sky::sdl
