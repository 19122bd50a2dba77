// objGUI: a picture drawn on the HUD layer.
#include "gui.h"

#include "core_objects.h"

namespace sky::core {

void HudPicture::onDrawHud() {
  if (!visible || sprite == kNoSprite) return;
  world().drawSprite(sprite, 0, x, y, xscale, yscale, angle, blend, alpha);
}

namespace {
struct ObjGUI : HudPicture {};
}  // namespace

SKY_OBJECT(ObjGUI, {.name = "objGUI", .index = kObjGUI});

}  // namespace sky::core
