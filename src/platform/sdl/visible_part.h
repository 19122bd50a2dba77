#pragma once
// The part of a picture that falls inside the visible rectangle of the
// target, found before the renderer scales anything: the source rectangle
// and the destination rectangle are cut together, so drawing a picture costs
// what the pixels it covers on the screen cost, however large the picture
// and however far it is zoomed.
#include <SDL.h>

#include <optional>

namespace sky::sdl {

struct PicturePart {
  SDL_Rect source;      // in the picture's pixels
  SDL_FRect placement;  // where that part lands on the target
};

struct Mirror {
  bool x = false, y = false;
};

// `placement` is where the whole w x h picture lands, mirrored in place by
// `mirror`; `visible` is the part of the target that can change. nullopt when
// nothing of the picture shows. The source keeps one pixel beyond the visible
// part where the picture has one (smooth scaling reads the neighbours), and
// the placement is that of the whole pixels kept, so every pixel lands where
// the whole picture would put it.
std::optional<PicturePart> visiblePart(int w, int h, const SDL_FRect& placement, Mirror mirror,
                                       const SDL_Rect& visible);

// Where the part `area` of a w x h picture lands when the whole lands on
// `placement`, mirrored in place by `mirror`.
SDL_FRect placementOfArea(const SDL_Rect& area, int w, int h, const SDL_FRect& placement, Mirror mirror);

// The bounding box of the picture at `placement` turned by any angle about
// the point (cx, cy) given relative to the placement's top-left corner.
SDL_FRect turnedBounds(const SDL_FRect& placement, double cx, double cy);

// True when the two rectangles share some area.
bool overlaps(const SDL_FRect& a, const SDL_Rect& b);

}  // namespace sky::sdl
