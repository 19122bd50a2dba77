#include "view.h"

#include <algorithm>

namespace sky {

namespace {
// One axis of the follow: keeps `border` px between the point and each edge.
double followAxis(double start, double size, double border, double p) {
  if (border * 2 >= size) return p - size / 2;  // the borders meet: centre instead
  if (p - start < border) return p - border;
  if (start + size - p < border) return p + border - size;
  return start;
}

// One axis of the room clamp.
double insideAxis(double start, double size, double roomSize) {
  if (size >= roomSize) return start;
  return std::clamp(start, 0.0, roomSize - size);
}
}  // namespace

void followPoint(View& v, double x, double y) {
  v.left = followAxis(v.left, v.width, v.hborder, x);
  v.top = followAxis(v.top, v.height, v.vborder, y);
}

void keepInsideRoom(View& v, double roomWidth, double roomHeight) {
  v.left = insideAxis(v.left, v.width, roomWidth);
  v.top = insideAxis(v.top, v.height, roomHeight);
}

double drawnWidth(const View& v) { return std::max(1.0, v.width); }
double drawnHeight(const View& v) { return std::max(1.0, v.height); }

}  // namespace sky
