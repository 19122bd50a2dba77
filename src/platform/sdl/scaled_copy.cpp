/*
 * Scales a tile with the CPU into a streaming scratch texture and has the renderer copy that
 * unscaled. Both draw() and blend() first ask spansOf() which target columns and rows show the
 * tile, and which source pixel each one takes, then lock the tile and the scratch texture together
 * and fill the rows. draw() leaves colour, alpha and blending to the renderer; blend() reads the
 * target back, mixes the pixels itself and copies the result with blending off. The scratch
 * texture and the two span caches are kept between calls.
 */
#include "scaled_copy.h"

#include <algorithm>
#include <cstring>

namespace sky::sdl {

namespace {

constexpr int kFixedShift = 16;  // SDL's scaler steps in 16.16 fixed point
constexpr int kPixelBytes = 4;

Uint8 channel(int v) { return static_cast<Uint8>(v); }

}  // namespace

// dstLength must not be 0; draw() and blend() turn empty rectangles away before they get here.
Uint32 StretchAxis::step() const { return static_cast<Uint32>((srcLength << kFixedShift) / dstLength); }

// Starting half a step in samples the middle of each target pixel. Two source pixels over four
// target pixels give a step of 32768 and positions 16384, 49152, 81920 and 114688, so the sources
// are 0, 0, 1, 1.
int StretchAxis::sourceAt(int at) const {
  const Uint32 position = step() / 2 + static_cast<Uint32>(at - dst) * step();
  return src + static_cast<int>(position >> kFixedShift);
}

SDL_Rect truncatedRect(const SDL_FRect& r) {
  return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

ScaledCopy::ScaledCopy(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}

// The span caches can stay: they depend on geometry alone, not on the renderer. Zero sizes go with
// the missing texture, so scratch() creates a new one.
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
  // Starts where a walk from axis.dst would have arrived, so clipping the left or top edge does
  // not shift which pixels are sampled.
  Uint32 position = step / 2 + static_cast<Uint32>(from - axis.dst) * step;
  // The source pixels step one way only: the content is one run of target pixels.
  for (int at = from; at < to; ++at, position += step) {
    const int shown = axis.src + static_cast<int>(position >> kFixedShift);
    // In a mirrored tile of 10 pixels, the one shown at 2 is the tile's own pixel 7. The content
    // bounds and the stored sources both use the tile's own numbering.
    const int own = q.mirrored ? q.size - 1 - shown : shown;
    if (own >= q.contentFirst && own < q.contentEnd) {
      s.sources.push_back(own);
    } else if (s.sources.empty()) {
      // Still before the content: the run can begin at the next target pixel at the earliest.
      s.first = at + 1;
    } else {
      break;
    }
  }
  return s;
}

// The columns and rows of `dest` inside `shown` that show the tile's `content`.
ScaledCopy::Spans ScaledCopy::spansOf(const FrameTile& tile, Mirror mirror, const SDL_Rect& source,
                                      const SDL_Rect& dest, const SDL_Rect& shown, const SDL_Rect& content) {
  // The spans returned are references into cols_ and rows_, so they hold only until the next call
  // overwrites those caches.
  const Span& cols = span({{dest.x, dest.w, source.x, source.w}, shown.x, shown.x + shown.w, tile.area.w, mirror.x,
                           content.x, content.x + content.w},
                          cols_);
  const Span& rows = span({{dest.y, dest.h, source.y, source.h}, shown.y, shown.y + shown.h, tile.area.h, mirror.y,
                           content.y, content.y + content.h},
                          rows_);
  return {cols, rows};
}

bool ScaledCopy::draw(const FrameTile& tile, Mirror mirror, const SDL_Rect& source, const SDL_Rect& dest,
                         const SDL_Rect& shown, sky::Color color, Uint8 alpha, SDL_BlendMode blend) {
  // Pixels are moved as whole Uint32 values, which needs a format of four bytes.
  if (SDL_BYTESPERPIXEL(format_) != kPixelBytes || dest.w <= 0 || dest.h <= 0 || source.w <= 0 || source.h <= 0)
    return false;
  // An opaque copy replaces every pixel it covers; a blended one leaves the
  // pixels under the picture's clear parts as they are.
  const SDL_Rect all{0, 0, tile.area.w, tile.area.h};
  const SDL_Rect& content = blend == SDL_BLENDMODE_NONE ? all : tile.content;
  const Spans spans = spansOf(tile, mirror, source, dest, shown, content);
  const Span &cols = spans.cols, &rows = spans.rows;
  const int w = static_cast<int>(cols.sources.size()), h = static_cast<int>(rows.sources.size());
  // Nothing of the tile is in sight, or only its clear parts: that counts as drawn, not as a
  // failure.
  if (w == 0 || h == 0) return true;
  // lockBoth() asks for the same size again and so gets this same texture.
  SDL_Texture* out = scratch(w, h);
  if (!out) return false;
  const Uint8* from = nullptr;
  Uint8* to = nullptr;
  int fromPitch = 0, toPitch = 0;
  if (!lockBoth(tile, w, h, from, fromPitch, to, toPitch)) return false;
  const SDL_Rect written{0, 0, w, h};
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(to + static_cast<std::ptrdiff_t>(y) * toPitch);
    // When enlarging, neighbouring target rows often share a source row; for sources 0, 0, 1, 1
    // the second and fourth rows are copied from the row above.
    if (y > 0 && rows.sources[y] == rows.sources[y - 1]) {
      std::memcpy(row, reinterpret_cast<Uint8*>(row) - toPitch, static_cast<std::size_t>(w) * kPixelBytes);
      continue;
    }
    const auto* pixels =
        reinterpret_cast<const Uint32*>(from + static_cast<std::ptrdiff_t>(rows.sources[y]) * fromPitch);
    for (int x = 0; x < w; ++x) row[x] = pixels[cols.sources[x]];
  }
  // Unlocking hands the written pixels to the texture, so it has to come before the copy.
  SDL_UnlockTexture(out);
  SDL_UnlockTexture(tile.texture.get());
  // blend() uses the same scratch texture with other settings, so colour, alpha and blend mode are
  // set anew for each copy.
  SDL_SetTextureColorMod(out, channel(sky::colorRed(color)), channel(sky::colorGreen(color)),
                         channel(sky::colorBlue(color)));
  SDL_SetTextureAlphaMod(out, alpha);
  SDL_SetTextureBlendMode(out, blend);
  const SDL_Rect place{cols.first, rows.first, w, h};
  return SDL_RenderCopy(renderer_, out, &written, &place) == 0;
}

bool ScaledCopy::lockBoth(const FrameTile& tile, int w, int h, const Uint8*& from, int& fromPitch, Uint8*& to,
                          int& toPitch) {
  SDL_Texture* out = scratch(w, h);
  if (!out) return false;
  void* source = nullptr;
  if (SDL_LockTexture(tile.texture.get(), nullptr, &source, &fromPitch) != 0) return false;
  void* written = nullptr;
  // The scratch texture may be larger than this picture, so only its top left w x h pixels are
  // locked and later copied.
  const SDL_Rect all{0, 0, w, h};
  if (SDL_LockTexture(out, &all, &written, &toPitch) != 0) {
    // On failure neither texture may stay locked, as the callers return without unlocking.
    SDL_UnlockTexture(tile.texture.get());
    return false;
  }
  from = static_cast<const Uint8*>(source);
  to = static_cast<Uint8*>(written);
  return true;
}

bool ScaledCopy::blend(const FrameTile& tile, Mirror mirror, const SDL_Rect& source, const SDL_Rect& dest,
                       sky::Color color, Uint8 alpha) {
  // The shifts below take alpha from the top byte, then red, green and blue, which is the ARGB8888
  // layout.
  if (format_ != SDL_PIXELFORMAT_ARGB8888 || dest.w <= 0 || dest.h <= 0 || source.w <= 0 || source.h <= 0)
    return false;
  const SDL_Rect& content = tile.content;
  const Spans spans = spansOf(tile, mirror, source, dest, dest, content);
  const Span &cols = spans.cols, &rows = spans.rows;
  const int w = static_cast<int>(cols.sources.size()), h = static_cast<int>(rows.sources.size());
  if (w == 0 || h == 0) return true;
  const SDL_Rect place{cols.first, rows.first, w, h};
  under_.resize(static_cast<std::size_t>(w) * h);
  // Read before anything is locked, so a failure can return at once. The rows land in under_
  // without padding, w pixels each.
  if (SDL_RenderReadPixels(renderer_, &place, format_, under_.data(), w * kPixelBytes) != 0) return false;
  const Uint8* from = nullptr;
  Uint8* to = nullptr;
  int fromPitch = 0, toPitch = 0;
  if (!lockBoth(tile, w, h, from, fromPitch, to, toPitch)) return false;
  const Uint32 modR = sky::colorRed(color), modG = sky::colorGreen(color), modB = sky::colorBlue(color);
  sourceRow_.resize(static_cast<std::size_t>(w));
  for (int y = 0; y < h; ++y) {
    const auto* pixels =
        reinterpret_cast<const Uint32*>(from + static_cast<std::ptrdiff_t>(rows.sources[y]) * fromPitch);
    // The source pixels of this row, modulated and weighted once each run.
    if (y == 0 || rows.sources[y] != rows.sources[y - 1]) {
      // sourceRow_ outlives the row: while the source row stays the same, its weighted colours are
      // used again. Equal neighbours within a row are copied as well.
      for (int x = 0; x < w; ++x) {
        const Uint32 p = pixels[cols.sources[x]];
        if (x > 0 && p == sourceRow_[x - 1].pixel) {
          sourceRow_[x] = sourceRow_[x - 1];
          continue;
        }
        Source& s = sourceRow_[x];
        s.pixel = p;
        // Each division cuts off its own remainder; merging them would change the colour of some
        // pixels.
        s.a = (p >> 24) * alpha / 255;
        s.r = (p >> 16 & 0xFF) * modR / 255;
        s.g = (p >> 8 & 0xFF) * modG / 255;
        s.b = (p & 0xFF) * modB / 255;
        if (s.a < 255) {
          s.r = s.r * s.a / 255;
          s.g = s.g * s.a / 255;
          s.b = s.b * s.a / 255;
        }
      }
    }
    const Uint32* under = under_.data() + static_cast<std::ptrdiff_t>(y) * w;
    auto* row = reinterpret_cast<Uint32*>(to + static_cast<std::ptrdiff_t>(y) * toPitch);
    const auto rowBytes = static_cast<std::size_t>(w) * kPixelBytes;
    // The same source row over the same target row blends to the same row.
    if (y > 0 && rows.sources[y] == rows.sources[y - 1] && std::memcmp(under, under - w, rowBytes) == 0) {
      std::memcpy(row, reinterpret_cast<Uint8*>(row) - toPitch, rowBytes);
      continue;
    }
    for (int x = 0; x < w; ++x) {
      const Source& s = sourceRow_[x];
      const Uint32 d = under[x];
      if (x > 0 && d == under[x - 1] && s.pixel == sourceRow_[x - 1].pixel) {
        row[x] = row[x - 1];
        continue;
      }
      // With s.a 128, a source red of 200 is weighted to 100; over a target red of 50 it gives 100
      // + 127 * 50 / 255 = 124.
      const Uint32 keep = 255 - s.a;
      const Uint32 a = s.a + keep * (d >> 24) / 255, r = s.r + keep * (d >> 16 & 0xFF) / 255;
      const Uint32 g = s.g + keep * (d >> 8 & 0xFF) / 255, b = s.b + keep * (d & 0xFF) / 255;
      row[x] = a << 24 | r << 16 | g << 8 | b;
    }
  }
  SDL_Texture* out = scratch_.get();
  SDL_UnlockTexture(out);
  SDL_UnlockTexture(tile.texture.get());
  // Colour, alpha and the target's share are already in these pixels. Any modulation or blending
  // here would apply them a second time.
  SDL_SetTextureColorMod(out, 255, 255, 255);
  SDL_SetTextureAlphaMod(out, 255);
  SDL_SetTextureBlendMode(out, SDL_BLENDMODE_NONE);
  const SDL_Rect written{0, 0, w, h};
  return SDL_RenderCopy(renderer_, out, &written, &place) == 0;
}

// Grows each side to the largest asked for so far: 100x20 followed by 50x40 gives 100x40. Growing
// replaces the texture, so a pointer from an earlier call is then stale.
SDL_Texture* ScaledCopy::scratch(int w, int h) {
  if (!scratch_ || scratchW_ < w || scratchH_ < h) {
    scratchW_ = std::max(w, scratchW_);
    scratchH_ = std::max(h, scratchH_);
    scratch_.reset(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, scratchW_, scratchH_));
    // Forgetting the sizes after a failure keeps them in step with the missing texture, and the
    // next call tries again at the size it needs.
    if (!scratch_) scratchW_ = scratchH_ = 0;
  }
  return scratch_.get();
}

}  // namespace sky::sdl
