#pragma once
// The fight camera (view 1): zooms with the gap d between the two fighters,
// frames both while they are close, follows the player form while they are
// far apart, and shakes during a beam clash.
#include "engine/random.h"
#include "engine/view.h"

namespace sky::core {

struct FightCameraDef {
  double band = 1000;             // d below: near band; above: far band
  double nearHeightPerGap = 1.5, nearHeight = 150;
  double nearWidthPerGap = 2, nearWidth = 200;
  double farWidth = 480, farHeight = 720, farHBorder = 310, farVBorder = 240;
  double clashHeightPerGap = 1.5, clashHeight = 100;
  double clashWidthPerGap = 2;
  double shakeStep = 0.9, shakeLimit = 5;
};

struct CameraInput {
  double x, y;    // the player form
  double ox, oy;  // the opponent
  double d;       // gap between their bounding boxes
  bool clash;
  int follow;     // object index the far band hands the camera to
};

// Places the camera for one step; `shake` is the player form's jitter
// amplitude, carried from step to step.
void placeFightCamera(View& view, const FightCameraDef& def, const CameraInput& in,
                      double& shake, Random& rng);

}  // namespace sky::core
