#pragma once
// Scaled pictures on SDL's software renderer, scaled by the canvas itself.
//
// The software renderer scales by the nearest pixel. A scaled copy that
// reaches past the edge of its target is first scaled whole into a temporary
// surface (allocated and cleared on every draw), and only then is the part
// in sight copied; a translucent picture scaled and blended in one go is
// blended one slow pixel at a time. ScaledCopy works out the same pixels
// for the part in sight only, from the same nearest-pixel stepping, leaves out
// the rows and columns that are clear in the picture, writes each repeated row
// once, and hands the renderer an unscaled copy to blend: the picture is the
// one SDL would draw for the whole placement, clipped.
#include <SDL.h>

#include <vector>

#include "engine/color.h"
#include "sdl_handles.h"
#include "sprite_textures.h"
#include "visible_part.h"

namespace sky::sdl {

// The target pixels [dst, dst + dstLength) showing the source pixels
// [src, src + srcLength) of one axis, as SDL's nearest-pixel scaler steps
// through them: 16.16 fixed point, sampling each target pixel at its middle.
struct StretchAxis {
  int dst, dstLength, src, srcLength;
  // The source pixel shown at target pixel `at` (inside [dst, dst + dstLength)).
  int sourceAt(int at) const;
  // How far the source moves a target pixel, in 16.16 fixed point.
  Uint32 step() const;
  bool operator==(const StretchAxis&) const = default;
};

// A float rectangle as SDL's software renderer takes it: each field cut to an integer.
SDL_Rect truncatedRect(const SDL_FRect& r);

class ScaledCopy {
 public:
  ScaledCopy(SDL_Renderer* renderer, Uint32 format);

  // Draws the part `source` of the tile (in its mirrored orientation, as
  // `mirror` gives it) scaled onto `dest`, only where it falls inside `shown`,
  // onto the renderer's current target with the colour, alpha and blend mode
  // given. False when the pixels cannot be reached (nothing drawn then).
  bool draw(const FrameTile& tile, Mirror mirror, const SDL_Rect& source, const SDL_Rect& dest,
            const SDL_Rect& shown, sky::Color color, Uint8 alpha, SDL_BlendMode blend);
  // Blends the part `source` of the tile scaled onto `dest` (which lies
  // inside the target and its clip) with the pixels SDL's own scaled blend
  // gives there: the same nearest-pixel stepping, the same integer blend.
  // Only the picture's content is worked on, each source pixel's colour once
  // a row. False when the pixels cannot be reached (nothing drawn then).
  bool blend(const FrameTile& tile, Mirror mirror, const SDL_Rect& source, const SDL_Rect& dest, sky::Color color,
             Uint8 alpha);
  // Forgets the scratch texture (after the renderer lost it).
  void reset();

 private:
  struct Span {
    int first = 0;             // first target pixel drawn
    std::vector<int> sources;  // the source pixel of each target pixel from `first` on
  };
  struct SpanQuestion {
    StretchAxis axis;
    int low, high;  // the target pixels in sight
    int size;       // the tile's pixels along the axis
    bool mirrored;
    int contentFirst, contentEnd;
    bool operator==(const SpanQuestion&) const = default;
  };
  struct SpanCache {
    bool valid = false;
    SpanQuestion question{};
    Span answer;
  };
  static const Span& span(const SpanQuestion& q, SpanCache& cache);
  struct Spans {
    const Span& cols;
    const Span& rows;
  };
  Spans spansOf(const FrameTile& tile, Mirror mirror, const SDL_Rect& source, const SDL_Rect& dest,
                const SDL_Rect& shown, const SDL_Rect& content);
  SDL_Texture* scratch(int w, int h);
  bool lockBoth(const FrameTile& tile, int w, int h, const Uint8*& from, int& fromPitch, Uint8*& to, int& toPitch);

  SDL_Renderer* renderer_;
  Uint32 format_;
  TextureHandle scratch_;  // streaming: written through a lock, copied unscaled
  int scratchW_ = 0, scratchH_ = 0;
  SpanCache cols_, rows_;  // the last columns and rows worked out
  std::vector<Uint32> under_;  // the target's pixels under a blend
  struct Source {
    Uint32 pixel, r, g, b, a;  // a source pixel, and its colour modulated and weighted by its alpha
  };
  std::vector<Source> sourceRow_;
};

}  // namespace sky::sdl
