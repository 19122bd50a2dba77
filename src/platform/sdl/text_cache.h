#pragma once
// Fonts and the textures of the text lines drawn with them. A line is
// rendered once per (font, text, colour) and kept until the cache grows past
// its limit, when it starts afresh.
#include <SDL.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets.h"
#include "engine/color.h"
#include "sdl_handles.h"

namespace sky::sdl {

struct LineTexture {
  SDL_Texture* texture = nullptr;  // nullptr for an empty line
  int width = 0, height = 0;
};

class TextCache {
 public:
  // Throws sky::AssetError naming the file for a missing or unreadable font.
  TextCache(SDL_Renderer* renderer, const sky::Assets& assets, const std::string& assetDir);

  bool hasFont(sky::FontId font) const;
  int lineHeight(sky::FontId font) const;
  // The line's texture, rendered on first use; an empty texture for an empty
  // line or an unknown font.
  LineTexture line(sky::FontId font, const std::string& text, sky::Color color);
  void clear() { lines_.clear(); }

  static constexpr std::size_t kMaxLines = 512;

 private:
  using Key = std::tuple<sky::FontId, std::string, sky::Color>;
  struct Entry {
    TextureHandle texture;
    int width, height;
  };
  Entry render(sky::FontId font, const std::string& text, sky::Color color) const;

  SDL_Renderer* renderer_;
  std::vector<FontHandle> fonts_;
  std::map<Key, Entry> lines_;
};

// A text split at its "#" line breaks.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace sky::sdl
