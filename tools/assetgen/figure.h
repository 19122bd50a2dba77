#pragma once
// The fighters: a drawn figure (head, torso, arms, legs, aura) in a fighter's
// palette, posed by the sprite's role and animated frame by frame.
#include <string>

#include <nlohmann/json.hpp>

#include "image.h"

namespace assetgen {

struct Palette {
  Color skin, hair, gi, pants, belt, aura;
};

Palette paletteFrom(const nlohmann::json& entry);

// Joint angles in degrees, measured from straight down, positive towards the
// way the figure faces; elbows and knees are relative to the limb above.
struct Pose {
  float dx = 0, dy = 0;      // body offset, px
  float lean = 0;            // torso tilt
  float rotation = 0;        // whole body, about the hips (falls)
  float headTilt = 0;
  float frontShoulder = 30, frontElbow = 90, backShoulder = 20, backElbow = 100;
  float frontHip = 12, frontKnee = -14, backHip = -14, backKnee = -10;
  float aura = 0;            // flame aura strength, 0..1
  float handGlow = 0;        // radius of an energy ball at the hands
  bool glowBetweenHands = false;
  float alpha = 1;
  float impact = 0;          // size of a hit spark
  enum class Lines { None, Behind, Ahead, Below, Above } lines = Lines::None;
  float streaks = 0;         // teleport streaks, 0..1
  float orb = 0;             // a gathering ball of aura in place of the body, px
  float phase = 0;           // 0..1 through a looping flicker
};

// Throws std::runtime_error for an unknown pose name.
Pose poseAt(const std::string& pose, int frame, int frames);
bool isPose(const std::string& pose);

struct Placement {
  float x = 0, y = 0;  // where the figure's origin lands, px
  float scale = 1;
  int facing = 1;      // 1 right, -1 left
};

void drawFigure(Image& img, const Placement& at, const Palette& palette, const Pose& pose);

}  // namespace assetgen
