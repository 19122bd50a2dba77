#pragma once

namespace sky {

// An axis-aligned box, half-open: [left, right) x [top, bottom).
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  bool empty() const { return !(right > left && bottom > top); }
};

// Positive-area overlap only: boxes that merely share an edge do not touch.
inline bool overlaps(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
inline bool contains(const Box& b, double x, double y) {
  return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}
// Gap between two boxes (0 when they overlap or touch).
double boxGap(const Box& a, const Box& b);

constexpr double kPi = 3.14159265358979323846;

// The unit vector of a direction in degrees (0 right, 90 up), exact for
// multiples of 90 so straight-down gravity never drifts sideways.
struct Heading {
  double dx, dy;  // dy grows downward
};
Heading heading(double degrees);

}  // namespace sky
