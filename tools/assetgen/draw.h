#pragma once
// Filled shapes drawn into an Image with hard edges; callers that want smooth
// edges draw at a multiple of the size and downsample.
#include <vector>

#include "image.h"

namespace assetgen {

struct Point {
  float x = 0, y = 0;
};

void fillRect(Image& img, float x0, float y0, float x1, float y1, Color c);
void fillRoundRect(Image& img, float x0, float y0, float x1, float y1, float radius, Color c);
void fillCircle(Image& img, float cx, float cy, float r, Color c);
void fillEllipse(Image& img, float cx, float cy, float rx, float ry, float angle, Color c);
void fillCapsule(Image& img, Point a, Point b, float radius, Color c);  // a thick line with round ends
void fillPolygon(Image& img, const std::vector<Point>& points, Color c);
// A soft disc whose opacity falls from the centre: (1 - d / r) ^ falloff.
void glow(Image& img, float cx, float cy, float r, Color c, float falloff = 2);
void verticalGradient(Image& img, float x0, float y0, float x1, float y1, Color top, Color bottom);

}  // namespace assetgen
