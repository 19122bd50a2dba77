#pragma once
// A straight-alpha RGBA pixel buffer and the colour type the drawing uses.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;  // 0..1, straight alpha
};

Color parseColor(const std::string& hex);  // "#rrggbb"
Color mix(Color a, Color b, float t);
Color lighter(Color c, float amount);       // towards white
Color darker(Color c, float amount);        // towards black
Color withAlpha(Color c, float a);

class Image {
 public:
  Image() = default;
  Image(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  const Color& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  Color& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // Composites `c` over the pixel with extra opacity `coverage`.
  void blend(int x, int y, Color c, float coverage = 1);
  void set(int x, int y, Color c);
  void fill(Color c);

  // Copies `src` with its top-left at (x, y), compositing over what is there.
  void drawImage(const Image& src, int x, int y);
  // Averages factor x factor blocks (premultiplied), for smooth edges.
  Image downsample(int factor) const;

  // 8-bit RGBA rows, top to bottom.
  std::vector<uint8_t> rgba8() const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace assetgen
