/*
 * Renders single lines of text to textures and keeps them by font, text and colour, so a repeated
 * line is rendered once while it stays cached. All fonts are opened up front, and a font's id is
 * its position in fonts_. The textures stay owned by the cache.
 */
#include "text_cache.h"

#include <SDL_ttf.h>

#include "engine/asset_paths.h"
#include "engine/message_text.h"

namespace sky::sdl {

namespace {

constexpr char kLineBreak = '#';

FontHandle openFont(const std::string& dir, const sky::FontInfo& info) {
  std::string path = sky::fontPath(dir, info.name);
  FontHandle font(TTF_OpenFont(path.c_str(), info.size));
  if (!font) throw sky::AssetError("cannot read font " + sky::echoed(path) + ": " + TTF_GetError());
  return font;
}

SDL_Color sdlColor(sky::Color c) {
  return SDL_Color{static_cast<Uint8>(sky::colorRed(c)), static_cast<Uint8>(sky::colorGreen(c)),
                   static_cast<Uint8>(sky::colorBlue(c)), 255};
}

}  // namespace

std::vector<std::string> splitLines(const std::string& text) {
  // Starts with one line, so empty text gives one empty line and "a##b" gives "a", "" and "b".
  std::vector<std::string> lines(1);
  for (char ch : text) {
    if (ch == kLineBreak)
      lines.emplace_back();
    else
      lines.back() += ch;
  }
  return lines;
}

TextCache::TextCache(SDL_Renderer* renderer, const sky::Assets& assets,
                     const std::string& assetDir)
    : renderer_(renderer) {
  for (int id = 0; id < assets.fontCount(); ++id)
    fonts_.push_back(openFont(assetDir, assets.fontInfo(id)));
}

bool TextCache::hasFont(sky::FontId font) const {
  return font >= 0 && font < static_cast<int>(fonts_.size());
}

int TextCache::lineHeight(sky::FontId font) const {
  return hasFont(font) ? TTF_FontLineSkip(fonts_[font].get()) : 0;
}

LineTexture TextCache::line(sky::FontId font, const std::string& text, sky::Color color) {
  // Empty text still reports the font's line height, so a blank line takes up room; an unknown
  // font gives 0.
  if (text.empty() || !hasFont(font)) return LineTexture{nullptr, 0, lineHeight(font)};
  Key key{font, text, color};
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    // A full cache is emptied at once, which destroys the textures behind every LineTexture
    // returned before.
    if (lines_.size() >= kMaxLines) lines_.clear();
    it = lines_.emplace(std::move(key), render(font, text, color)).first;
  }
  return LineTexture{it->second.texture.get(), it->second.width, it->second.height};
}

TextCache::Entry TextCache::render(sky::FontId font, const std::string& text,
                                   sky::Color color) const {
  SurfaceHandle s(TTF_RenderUTF8_Blended(fonts_[font].get(), text.c_str(), sdlColor(color)));
  // This entry is cached like any other, so a line that failed is not tried again until the cache
  // is emptied.
  if (!s) return Entry{nullptr, 0, lineHeight(font)};
  TextureHandle t(SDL_CreateTextureFromSurface(renderer_, s.get()));
  if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  return Entry{std::move(t), s->w, s->h};
}

}  // namespace sky::sdl
