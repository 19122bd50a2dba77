/*
 * Holds the float pixel buffer that drawing composites into and turns it into bytes for output.
 * Colours stay straight-alpha floats until rgba8 clamps and rounds them. The source-over sum is
 * done in blend, and drawImage goes through it pixel by pixel, while set and fill overwrite.
 * Averaging in downsample weights colour by alpha, so transparent pixels lend no colour to the
 * edges.
 */
#include "image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }
}  // namespace

// Each channel is two hex digits divided by 255, so "#ff8000" gives about (1, 0.5, 0) with alpha
// 1. A wrong length or missing # throws here; std::stoi throws on a pair such as "zz".
Color parseColor(const std::string& hex) {
  if (hex.size() != 7 || hex[0] != '#') throw std::runtime_error("bad colour '" + hex + "'");
  auto channel = [&](int i) { return std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0f; };
  return {channel(0), channel(1), channel(2), 1};
}

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color lighter(Color c, float amount) { return mix(c, {1, 1, 1, c.a}, amount); }
Color darker(Color c, float amount) { return mix(c, {0, 0, 0, c.a}, amount); }
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

Image::Image(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, Color{0, 0, 0, 0}) {}

void Image::blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  float sa = clamp01(c.a * coverage);
  if (sa <= 0) return;
  Color& d = at(x, y);
  // Half-opaque paint on a half-opaque pixel gives 0.5 + 0.5 * 0.5 = 0.75; dividing the weighted
  // colours by that returns them to straight alpha.
  float oa = sa + d.a * (1 - sa);
  if (oa <= 0) return;
  d.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
  d.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
  d.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
  d.a = oa;
}

void Image::set(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  at(x, y) = c;
}

void Image::fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void Image::drawImage(const Image& src, int x, int y) {
  for (int sy = 0; sy < src.height(); ++sy)
    for (int sx = 0; sx < src.width(); ++sx) blend(x + sx, y + sy, src.at(sx, sy));
}

Image Image::downsample(int factor) const {
  Image out(width_ / factor, height_ / factor);
  const float n = static_cast<float>(factor * factor);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < factor; ++j)
        for (int i = 0; i < factor; ++i) {
          const Color& c = at(x * factor + i, y * factor + j);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      // Colour is divided by the summed alpha but alpha by the pixel count: one opaque red pixel
      // among nine clear ones gives full red at alpha 1/9.
      out.at(x, y) = a > 0 ? Color{r / a, g / a, b / a, a / n} : Color{0, 0, 0, 0};
    }
  return out;
}

std::vector<uint8_t> Image::rgba8() const {
  std::vector<uint8_t> out;
  out.reserve(pixels_.size() * 4);
  for (const Color& c : pixels_) {
    bool clear = toByte(c.a) == 0;
    out.push_back(clear ? 0 : toByte(c.r));
    out.push_back(clear ? 0 : toByte(c.g));
    out.push_back(clear ? 0 : toByte(c.b));
    out.push_back(toByte(c.a));
  }
  return out;
}

}  // namespace assetgen
