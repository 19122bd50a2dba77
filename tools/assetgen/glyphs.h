#pragma once
// A small block font of the project's own: 5x7 glyphs for capitals, digits and
// a few marks, scaled up for banners, buttons and cards.
#include <string>

#include "image.h"

namespace assetgen {

constexpr int kGlyphColumns = 5;
constexpr int kGlyphRows = 7;
constexpr int kGlyphAdvance = 6;  // columns per character, gap included

struct TextStyle {
  float scale = 4;       // px per glyph cell
  Color top{1, 1, 1, 1};  // fill, blended from top to bottom
  Color bottom{1, 1, 1, 1};
  Color outline{0, 0, 0, 1};
  float outlineWidth = 0;  // px around each cell; 0 for none
};

float textWidth(const std::string& text, float scale);
float textHeight(float scale);
// Draws `text` centred on (cx, cy). Unknown characters draw as blanks.
void drawText(Image& img, const std::string& text, float cx, float cy, const TextStyle& style);

}  // namespace assetgen
