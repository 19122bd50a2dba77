#pragma once
// The drawing backend. The runtime turns every draw call of game code into a
// call on a Canvas; the SDL platform renders them, the headless one may
// ignore them (NullCanvas) or render them in software for screenshots.
#include <cstdint>
#include <string>
#include <vector>

#include "color.h"
#include "sprite.h"

namespace sky {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct SpriteDraw {
  SpriteId sprite = kNoSprite;
  int frame = 0;  // already wrapped into 0..frames-1
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees, counter-clockwise
  Color color = kWhite;
  double alpha = 1;  // already clamped to 0..1

  bool operator==(const SpriteDraw&) const = default;
};

// A rectangle of target pixels.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// Maps drawing coordinates to target pixels: target = (p - origin) * scale + offset.
struct Transform {
  double originX = 0, originY = 0;
  double scaleX = 1, scaleY = 1;
  double offsetX = 0, offsetY = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // A frame: the HUD layer's size is the size of the picture the window shows.
  virtual void beginFrame(int hudWidth, int hudHeight, Color backdrop) = 0;
  virtual void endFrame() = 0;
  // Transform used for drawing to the screen (ignored while a surface is the target).
  virtual void setTransform(const Transform& t) = 0;
  // Restrict screen drawing to a rectangle of the target in HUD pixels (the view port).
  virtual void setClip(int x, int y, int w, int h) = 0;
  virtual void clearClip() = 0;
  // A room begins and these are the sprites it shows at first: a canvas that
  // loads pictures by need prepares them now, and may let go of pictures the
  // rooms before it showed.
  virtual void beginRoom(const std::vector<SpriteId>& shown) { (void)shown; }

  virtual void sprite(const SpriteDraw& d) = 0;
  virtual void rect(double x1, double y1, double x2, double y2, Color c, double alpha,
                    bool outline) = 0;
  virtual void text(double x, double y, const std::string& text, FontId font, Color c,
                    double alpha, HAlign h, VAlign v) = 0;
  virtual void point(double x, double y, double size, Color c, double alpha) = 0;
  virtual void disc(double x, double y, double radius, Color c, double alpha) = 0;

  // Off-screen surfaces. create returns -1 when the surface cannot be made.
  virtual int createSurface(int w, int h) = 0;
  virtual bool surfaceExists(int id) const = 0;
  virtual void setTarget(int id) = 0;  // -1: back to the screen
  virtual void clearSurface(int id, Color c, double alpha) = 0;
  virtual void drawSurface(int id, double x, double y, double alpha) = 0;
  virtual void freeSurface(int id) = 0;

  // Whether two sprite draws make the same pixels over the same ones (the
  // same draw, or one this canvas places exactly as the other).
  virtual bool drawsAlike(const SpriteDraw& a, const SpriteDraw& b) const { return a == b; }
  // The pixels of the present target inside `r` (cut to the target), row by
  // row in a fixed 32-bit format, for a canvas that reads them back without
  // waiting on a device; false (the default) for one that cannot.
  virtual bool readTargetPixels(const PixelRect& r, std::vector<std::uint32_t>& out) {
    (void)r;
    (void)out;
    return false;
  }
};

// Largest surface side any platform is asked to make.
constexpr int kMaxSurfaceSide = 8192;

// Keeps track of surfaces and draws nothing: the headless default.
class NullCanvas : public Canvas {
 public:
  void beginFrame(int, int, Color) override {}
  void endFrame() override {}
  void setTransform(const Transform&) override {}
  void setClip(int, int, int, int) override {}
  void clearClip() override {}
  void sprite(const SpriteDraw&) override {}
  void rect(double, double, double, double, Color, double, bool) override {}
  void text(double, double, const std::string&, FontId, Color, double, HAlign, VAlign) override {}
  void point(double, double, double, Color, double) override {}
  void disc(double, double, double, Color, double) override {}
  int createSurface(int w, int h) override;
  bool surfaceExists(int id) const override;
  void setTarget(int) override {}
  void clearSurface(int, Color, double) override {}
  void drawSurface(int, double, double, double) override {}
  void freeSurface(int id) override;
  // Simulates the platform discarding every surface (an app sent to the background).
  void dropSurfaces();
  int liveSurfaces() const;

 private:
  std::vector<bool> live_;
};

}  // namespace sky
