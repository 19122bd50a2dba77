#pragma once
// The room's backdrop picture, stretched over the room, and the scenery a
// view shows past the room's edges: the picture mirrored about its left and
// right edges (copy after copy, each the mirror of its neighbour), its top
// row carried up into the sky, and below its bottom edge its lowest band of
// ground reflected down again and again. Only what the view shows is drawn,
// and no picture is ever mirrored upside down: the ground below the room is
// drawn as rows of the upright picture.
#include <vector>

#include "canvas.h"
#include "geometry.h"

namespace sky {

// The share of the picture's height reflected below its bottom edge.
constexpr double kReflectedGroundShare = 0.1;

// One draw of the backdrop picture: its top-left corner and scale in room
// coordinates (a negative xscale mirrors it in place), and, for a draw that
// reaches past what it is meant to fill, the target rectangle (HUD px) it is
// clipped to.
struct BackdropDraw {
  double left = 0, top = 0;
  double xscale = 1, yscale = 1;
  bool clipped = false;
  int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
};

struct BackdropScene {
  Box room;                // where the picture lies, stretched over it
  double pictureWidth = 1, pictureHeight = 1;  // px
  Box shown;               // the part of the room coordinates the view shows
  Transform toTarget;      // room coordinates to target pixels
  int targetWidth = 1, targetHeight = 1;
};

// The draws that fill the shown part: the clipped ones first, so that the
// unclipped ones drawn after them settle the pixels the two share.
std::vector<BackdropDraw> backdropDraws(const BackdropScene& scene);

}  // namespace sky
