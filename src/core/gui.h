#pragma once
// Pictures fixed to the screen: drawn on the HUD layer at their own position
// (HUD pixels), so the moving fight camera never shifts them. objGUI is the
// plain one; the touch-button pictures and the banners are built on it.
#include "engine/world.h"

namespace sky::core {

class HudPicture : public Instance {
 public:
  // Nothing on the world layer: the picture belongs to the screen.
  void onDraw() override {}
  // Frame 0 of the sprite, with the instance's scales, angle, colour and opacity.
  void onDrawHud() override;
};

}  // namespace sky::core
