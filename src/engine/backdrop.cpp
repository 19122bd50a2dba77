#include "backdrop.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// Target pixels to room coordinates and back.
double roomX(const Transform& t, double col) { return t.originX + (col - t.offsetX) / t.scaleX; }
double roomY(const Transform& t, double row) { return t.originY + (row - t.offsetY) / t.scaleY; }
double targetX(const Transform& t, double x) { return (x - t.originX) * t.scaleX + t.offsetX; }
double targetY(const Transform& t, double y) { return (y - t.originY) * t.scaleY + t.offsetY; }

// The renderer places a picture on whole target pixels and may fall up to
// two pixels short at its right and bottom ends: a draw that meets another
// one there is backed by the next pixels of the picture spread under it.
constexpr int kSeam = 2;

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

// A target row drawn row by row, as the copies may leave it short: one reaching past the room's top
// or bottom edge or within a seam of either, or of the target's bottom.
bool rowDrawnAlone(const BackdropScene& s, int row) {
  return roomY(s.toTarget, row - kSeam) < s.room.top || roomY(s.toTarget, row + 1 + kSeam) > s.room.bottom ||
         row >= s.targetHeight - kSeam;
}

// The picture row shown on a target row, taken at the row's middle: beyond
// the room's edges as rowBeyond gives it, inside it the upright picture's.
int pictureRow(const BackdropScene& s, int row) {
  const double y = roomY(s.toTarget, row + 0.5);
  if (y < s.room.top) return 0;
  if (y >= s.room.bottom) return rowBeyond(s, y);
  const double inside = (y - s.room.top) * s.pictureHeight / s.room.height();
  return std::clamp(static_cast<int>(std::floor(inside)), 0, static_cast<int>(s.pictureHeight) - 1);
}

BackdropDraw clippedTo(BackdropDraw d, int x0, int y0, int x1, int y1) {
  d.clipped = true;
  d.clipX = x0;
  d.clipY = y0;
  d.clipW = x1 - x0;
  d.clipH = y1 - y0;
  return d;
}

// The target columns a copy fills, rounded out to whole pixels.
std::pair<int, int> columnsOf(const BackdropScene& s, const Copy& c) {
  return {std::max(0, static_cast<int>(std::floor(targetX(s.toTarget, c.from)))),
          std::min(s.targetWidth, static_cast<int>(std::ceil(targetX(s.toTarget, c.to))))};
}

// One run of target rows [first, end) that all show the same picture row:
// that row stretched over the run, once in each copy. (The renderer drops a
// draw clipped to less than one of its picture's pixels, so every clipped
// draw stretches whole picture pixels over exactly what it fills.)
void drawRun(const BackdropScene& s, const std::vector<Copy>& copies, int first, int end, int row,
             std::vector<BackdropDraw>& out) {
  const double top = roomY(s.toTarget, first), height = roomY(s.toTarget, end) - top;
  for (const Copy& c : copies) {
    auto [x0, x1] = columnsOf(s, c);
    if (x1 > x0) out.push_back(clippedTo({c.left, top - row * height, c.xscale, height}, x0, first, x1, end));
  }
}

// The picture column a copy shows at room x.
double pictureColumn(const BackdropScene& s, const Copy& c, double x) {
  const double u = std::clamp(std::floor((x - c.left) / std::abs(c.xscale)), 0.0, s.pictureWidth - 1);
  return c.xscale < 0 ? s.pictureWidth - 1 - u : u;
}

// Under the seam where a copy ends on the target, the picture column it
// shows there spread over a few target columns, its end pixels carried above
// and below the room.
void backSeam(const BackdropScene& s, const Copy& c, std::vector<BackdropDraw>& out) {
  const double edge = targetX(s.toTarget, c.to);
  const int x0 = std::max(0, static_cast<int>(std::floor(edge)) - kSeam);
  const int x1 = std::min(s.targetWidth, static_cast<int>(std::floor(edge)) + kSeam);
  if (x1 <= x0) return;
  const double col = pictureColumn(s, c, c.to - 0.5 * std::abs(c.xscale));
  const double left = roomX(s.toTarget, x0), width = roomX(s.toTarget, x1) - left;
  const double top = targetY(s.toTarget, s.room.top), bottom = targetY(s.toTarget, s.room.bottom);
  // Above and below first, each reaching a seam into the room, then the room's rows over them.
  const int above = std::clamp(static_cast<int>(std::ceil(top)) + kSeam, 0, s.targetHeight);
  if (above > 0) {
    const double y = roomY(s.toTarget, 0), h = roomY(s.toTarget, above) - y;
    out.push_back(clippedTo({left - col * width, y, width, h}, x0, 0, x1, above));
  }
  const int below = std::clamp(static_cast<int>(std::floor(bottom)) - kSeam, 0, s.targetHeight);
  if (below < s.targetHeight) {
    const double y = roomY(s.toTarget, below), h = roomY(s.toTarget, s.targetHeight) - y;
    out.push_back(clippedTo({left - col * width, y - (s.pictureHeight - 1) * h, width, h}, x0, below, x1,
                            s.targetHeight));
  }
  const int first = std::clamp(static_cast<int>(std::floor(top)), 0, s.targetHeight);
  const int end = std::clamp(static_cast<int>(std::ceil(bottom)), 0, s.targetHeight);
  if (end > first)
    out.push_back(clippedTo({left - col * width, s.room.top, width, s.room.height() / s.pictureHeight}, x0,
                            first, x1, end));
}

}  // namespace

std::vector<BackdropDraw> backdropDraws(const BackdropScene& s) {
  std::vector<BackdropDraw> out;
  const double sy = s.room.height() / s.pictureHeight;
  const bool inside = s.shown.left >= s.room.left && s.shown.right <= s.room.right &&
                      s.shown.top >= s.room.top && s.shown.bottom <= s.room.bottom;
  if (inside) {  // the picture alone, as a room seen from within it always was
    out.push_back({s.room.left, s.room.top, s.room.width() / s.pictureWidth, sy});
    return out;
  }
  const std::vector<Copy> copies = copiesAcross(s);
  if (copies.empty()) return out;
  for (const Copy& c : copies) backSeam(s, c, out);
  for (int row = 0; row < s.targetHeight;) {
    if (!rowDrawnAlone(s, row)) {
      ++row;
      continue;
    }
    const int shows = pictureRow(s, row);
    int end = row + 1;
    while (end < s.targetHeight && rowDrawnAlone(s, end) && pictureRow(s, end) == shows) ++end;
    drawRun(s, copies, row, end, shows, out);
    row = end;
  }
  if (s.shown.bottom > s.room.top && s.shown.top < s.room.bottom)
    for (const Copy& c : copies) out.push_back({c.left, s.room.top, c.xscale, sy});
  return out;
}

}  // namespace sky
