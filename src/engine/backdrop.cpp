#include "backdrop.h"

#include <algorithm>
#include <cmath>

namespace sky {

namespace {

// One copy of the picture in the row of copies side by side.
struct Copy {
  double left, xscale;  // where the picture's left edge lies, its scale
  double from, to;      // the room x it fills, within what is shown
};

// The copies over the shown x range: the room's own picture and, beyond each
// side, copies mirrored in turn, so every edge meets its own mirror image.
std::vector<Copy> copiesAcross(const BackdropScene& s) {
  const double width = s.room.width(), sx = width / s.pictureWidth;
  const long first = static_cast<long>(std::floor((s.shown.left - s.room.left) / width));
  const long end = static_cast<long>(std::ceil((s.shown.right - s.room.left) / width));
  std::vector<Copy> out;
  for (long i = first; i < end; ++i) {
    const double left = s.room.left + i * width;
    const Copy c{left, i % 2 != 0 ? -sx : sx, std::max(left, s.shown.left), std::min(left + width, s.shown.right)};
    if (c.to > c.from) out.push_back(c);
  }
  return out;
}

// Target rows to room y and room x to target columns.
double roomY(const Transform& t, double row) { return t.originY + (row - t.offsetY) / t.scaleY; }
double targetX(const Transform& t, double x) { return (x - t.originX) * t.scaleX + t.offsetX; }

// The picture row shown at room y above or below the room: the top row
// carried up; below, the lowest band of rows mirrored, then upright, and so on.
int rowBeyond(const BackdropScene& s, double y) {
  const int rows = static_cast<int>(s.pictureHeight);
  if (y < s.room.bottom) return 0;
  const int band = std::max(1, static_cast<int>(std::lround(rows * kReflectedGroundShare)));
  const double below = (y - s.room.bottom) * s.pictureHeight / s.room.height();
  const long u = static_cast<long>(std::floor(below)) % (2L * band);
  return static_cast<int>(u < band ? rows - 1 - u : rows - 2 * band + u);
}

// A target row reaching past the room's top or bottom edge.
bool rowBeyondRoom(const BackdropScene& s, int row) {
  return roomY(s.toTarget, row) < s.room.top || roomY(s.toTarget, row + 1) > s.room.bottom;
}

// The picture row for a target row: taken at the row's middle, kept inside
// the band beyond the edge it reaches past.
int pictureRow(const BackdropScene& s, int row) {
  const double y = roomY(s.toTarget, row + 0.5);
  if (roomY(s.toTarget, row) < s.room.top) return 0;
  return rowBeyond(s, std::max(y, s.room.bottom));
}

// One run of target rows [first, end) that all show the same picture row:
// that row stretched over the run, once in each copy across.
void drawRun(const BackdropScene& s, const std::vector<Copy>& copies, int first, int end, int row,
             std::vector<BackdropDraw>& out) {
  const double top = roomY(s.toTarget, first), height = roomY(s.toTarget, end) - top;
  for (const Copy& c : copies) {
    const int x0 = std::max(0, static_cast<int>(std::floor(targetX(s.toTarget, c.from))));
    const int x1 = std::min(s.targetWidth, static_cast<int>(std::ceil(targetX(s.toTarget, c.to))));
    if (x1 <= x0) continue;
    out.push_back({c.left, top - row * height, c.xscale, height, true, x0, first, x1 - x0, end - first});
  }
}

}  // namespace

std::vector<BackdropDraw> backdropDraws(const BackdropScene& s) {
  std::vector<BackdropDraw> out;
  const std::vector<Copy> copies = copiesAcross(s);
  if (copies.empty()) return out;
  for (int row = 0; row < s.targetHeight;) {
    if (!rowBeyondRoom(s, row)) {
      ++row;
      continue;
    }
    const int shows = pictureRow(s, row);
    int end = row + 1;
    while (end < s.targetHeight && rowBeyondRoom(s, end) && pictureRow(s, end) == shows) ++end;
    drawRun(s, copies, row, end, shows, out);
    row = end;
  }
  const double sy = s.room.height() / s.pictureHeight;
  if (s.shown.bottom > s.room.top && s.shown.top < s.room.bottom)
    for (const Copy& c : copies) out.push_back({c.left, s.room.top, c.xscale, sy});
  return out;
}

}  // namespace sky
