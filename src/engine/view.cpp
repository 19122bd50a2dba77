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
}  // namespace

void followPoint(View& v, double x, double y) {
  v.left = followAxis(v.left, v.width, v.hborder, x);
  v.top = followAxis(v.top, v.height, v.vborder, y);
}

double drawnWidth(const View& v) { return std::max(1.0, v.width); }
double drawnHeight(const View& v) { return std::max(1.0, v.height); }

}  // namespace sky
