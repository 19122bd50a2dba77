#pragma once
// Turning one manifest sprite entry into its picture: a horizontal strip of
// frames. Each kind of look has its own drawing routine.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "figure.h"
#include "image.h"
#include "scatter.h"

namespace assetgen {

// What a drawing routine gets for one frame. The image is `scale` times the
// frame's size (drawn large, then shrunk for smooth edges); routines work in
// frame px multiplied by `scale`.
struct FrameCanvas {
  Image& img;
  float scale;
  int index;
  int count;
  const nlohmann::json& look;
  const nlohmann::json& palettes;
  uint64_t seed;  // from the sprite's name, for repeatable scatter

  float w() const { return img.width() / scale; }
  float h() const { return img.height() / scale; }
  float s(float px) const { return px * scale; }
  Palette palette(const char* key = "palette") const;
  Color color(const char* key = "color") const;
  std::string text(const char* key = "text") const;
};


// Routines, one per look kind (art_*.cpp).
void drawFighter(FrameCanvas& f);
void drawBall(FrameCanvas& f);
void drawBeamHead(FrameCanvas& f);
void drawBeamBody(FrameCanvas& f);
void drawColumnLead(FrameCanvas& f);
void drawColumnSegment(FrameCanvas& f);
void drawBox(FrameCanvas& f);
void drawWall(FrameCanvas& f);
void drawBanner(FrameCanvas& f);
void drawTouch(FrameCanvas& f);
void drawButton(FrameCanvas& f);
void drawSign(FrameCanvas& f);
void drawCallBand(FrameCanvas& f);
void drawArrow(FrameCanvas& f);
void drawIcon(FrameCanvas& f);
void drawLabel(FrameCanvas& f);
void drawComet(FrameCanvas& f);
void drawSparkle(FrameCanvas& f);
void drawCloud(FrameCanvas& f);
void drawMenuBackdrop(FrameCanvas& f);
void drawCard(FrameCanvas& f);
void drawBackdrop(FrameCanvas& f);

// The whole strip for a manifest entry. Throws std::runtime_error naming the
// sprite for an unknown kind or a bad look field.
Image renderSprite(const nlohmann::json& entry, const nlohmann::json& palettes);

}  // namespace assetgen
