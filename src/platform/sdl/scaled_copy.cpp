#include "scaled_copy.h"

#include <algorithm>
#include <cstring>

namespace sky::sdl {

namespace {

constexpr int kFixedShift = 16;  // SDL's scaler steps in 16.16 fixed point
constexpr int kPixelBytes = 4;

Uint8 channel(int v) { return static_cast<Uint8>(v); }

}  // namespace

Uint32 StretchAxis::step() const { return static_cast<Uint32>((srcLength << kFixedShift) / dstLength); }

int StretchAxis::sourceAt(int at) const {
  const Uint32 position = step() / 2 + static_cast<Uint32>(at - dst) * step();
  return src + static_cast<int>(position >> kFixedShift);
}

SDL_Rect truncatedRect(const SDL_FRect& r) {
  return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

ScaledCopy::ScaledCopy(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}

void ScaledCopy::reset() {
  scratch_.reset();
  scratchW_ = scratchH_ = 0;
}

// The target pixels of one axis inside [low, high) whose source pixel (in
// the tile's own orientation) lies in [contentFirst, contentEnd). The same
// question asked again (the rows of a picture drawn one by one share their
// columns) is answered from the last answer.
const ScaledCopy::Span& ScaledCopy::span(const SpanQuestion& q, SpanCache& cache) {
  if (cache.valid && cache.question == q) return cache.answer;
  cache.question = q;
  cache.valid = true;
  Span& s = cache.answer;
  s.sources.clear();
  const StretchAxis& axis = q.axis;
  const int from = std::max(axis.dst, q.low), to = std::min(axis.dst + axis.dstLength, q.high);
  s.first = from;
  if (to <= from) return s;
  // Stepped as StretchAxis::sourceAt steps, one target pixel after another.
  const Uint32 step = axis.step();
  Uint32 position = step / 2 + static_cast<Uint32>(from - axis.dst) * step;
  // The source pixels step one way only: the content is one run of target pixels.
  for (int at = from; at < to; ++at, position += step) {
    const int shown = axis.src + static_cast<int>(position >> kFixedShift);
    const int own = q.mirrored ? q.size - 1 - shown : shown;
    if (own >= q.contentFirst && own < q.contentEnd) {
      s.sources.push_back(own);
    } else if (s.sources.empty()) {
      s.first = at + 1;
    } else {
      break;
    }
  }
  return s;
}

bool ScaledCopy::draw(const FrameTile& tile, Mirror mirror, const SDL_Rect& source, const SDL_Rect& dest,
                         const SDL_Rect& shown, sky::Color color, Uint8 alpha, SDL_BlendMode blend) {
  if (SDL_BYTESPERPIXEL(format_) != kPixelBytes || dest.w <= 0 || dest.h <= 0 || source.w <= 0 || source.h <= 0)
    return false;
  // An opaque copy replaces every pixel it covers; a blended one leaves the
  // pixels under the picture's clear parts as they are.
  const SDL_Rect all{0, 0, tile.area.w, tile.area.h};
  const SDL_Rect& content = blend == SDL_BLENDMODE_NONE ? all : tile.content;
  const Span& cols = span({{dest.x, dest.w, source.x, source.w}, shown.x, shown.x + shown.w, tile.area.w, mirror.x,
                           content.x, content.x + content.w},
                          cols_);
  const Span& rows = span({{dest.y, dest.h, source.y, source.h}, shown.y, shown.y + shown.h, tile.area.h, mirror.y,
                           content.y, content.y + content.h},
                          rows_);
  const int w = static_cast<int>(cols.sources.size()), h = static_cast<int>(rows.sources.size());
  if (w == 0 || h == 0) return true;
  SDL_Texture* out = scratch(w, h);
  if (!out) return false;
  void* from = nullptr;
  int fromPitch = 0;
  if (SDL_LockTexture(tile.texture.get(), nullptr, &from, &fromPitch) != 0) return false;
  void* to = nullptr;
  int toPitch = 0;
  const SDL_Rect written{0, 0, w, h};
  if (SDL_LockTexture(out, &written, &to, &toPitch) != 0) {
    SDL_UnlockTexture(tile.texture.get());
    return false;
  }
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to) + static_cast<std::ptrdiff_t>(y) * toPitch);
    if (y > 0 && rows.sources[y] == rows.sources[y - 1]) {
      std::memcpy(row, reinterpret_cast<Uint8*>(row) - toPitch, static_cast<std::size_t>(w) * kPixelBytes);
      continue;
    }
    const auto* pixels = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from) +
                                                         static_cast<std::ptrdiff_t>(rows.sources[y]) * fromPitch);
    for (int x = 0; x < w; ++x) row[x] = pixels[cols.sources[x]];
  }
  SDL_UnlockTexture(out);
  SDL_UnlockTexture(tile.texture.get());
  SDL_SetTextureColorMod(out, channel(sky::colorRed(color)), channel(sky::colorGreen(color)),
                         channel(sky::colorBlue(color)));
  SDL_SetTextureAlphaMod(out, alpha);
  SDL_SetTextureBlendMode(out, blend);
  const SDL_Rect place{cols.first, rows.first, w, h};
  return SDL_RenderCopy(renderer_, out, &written, &place) == 0;
}

SDL_Texture* ScaledCopy::scratch(int w, int h) {
  if (!scratch_ || scratchW_ < w || scratchH_ < h) {
    scratchW_ = std::max(w, scratchW_);
    scratchH_ = std::max(h, scratchH_);
    scratch_.reset(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, scratchW_, scratchH_));
    if (!scratch_) scratchW_ = scratchH_ = 0;
  }
  return scratch_.get();
}

}  // namespace sky::sdl
