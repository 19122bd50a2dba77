// The two animated pictures that dress the menus.
#include "asset_names.h"
#include "engine/world.h"
#include "menu_objects.h"

namespace sky::menus {

namespace {
constexpr double kDecorationFrameSpeed = 1.0 / 3;

// Plays its sprite once from frame 0, then loops the frames from kLoopFrom to
// the last, mirrored and three times as wide.
class ObjMenuExtra : public Instance {
 public:
  void onStep() override {
    frameSpeed = kDecorationFrameSpeed;
    xscale = kMirroredWide;
    if (atLastFrame()) frame = kLoopFrom;
  }

 private:
  static constexpr double kMirroredWide = -3;
  static constexpr int kLoopFrom = 13;
};

// Loops its whole sprite.
class ObjMenuExtra2 : public Instance {
 public:
  void onStep() override { frameSpeed = kDecorationFrameSpeed; }
};
}  // namespace

SKY_OBJECT(ObjMenuExtra, {.name = "objMenuExtra", .index = kObjMenuExtra, .sprite = sky::asset::sMenuExtra});
SKY_OBJECT(ObjMenuExtra2, {.name = "objMenuExtra2", .index = kObjMenuExtra2, .sprite = sky::asset::sMenuExtra2});

}  // namespace sky::menus
