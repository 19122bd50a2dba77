// The hit objects and the wall every stage uses.
#include "asset_names.h"
#include "defined.h"
#include "core_objects.h"
#include "projectiles.h"

namespace sky::core {

namespace a = sky::asset;

namespace {
constexpr int kHitboxSteps = 5;
constexpr int kHeavyHitboxSteps = 10;

using ObjHitbox = Defined<TimedHitbox, kHitboxSteps>;
using ObjHitbox3 = Defined<TimedHitbox, kHeavyHitboxSteps>;
// Hitboxes that last until a fighter's handler destroys them, and the wall.
struct ObjHitbox2 : Instance {};
struct ObjHitbox4 : Instance {};
struct ObjPared : Instance {};
}  // namespace

SKY_OBJECT(ObjHitbox, {.name = "objHitbox", .index = kObjHitbox, .sprite = a::sHitbox, .visible = false});
SKY_OBJECT(ObjHitbox2, {.name = "objHitbox2", .index = kObjHitbox2, .sprite = a::sHitbox2, .visible = false});
SKY_OBJECT(ObjHitbox3, {.name = "objHitbox3", .index = kObjHitbox3, .sprite = a::sHitbox3, .visible = false});
SKY_OBJECT(ObjHitbox4, {.name = "objHitbox4", .index = kObjHitbox4, .sprite = a::sHitbox4, .visible = false});
SKY_OBJECT(ObjPared, {.name = "objPared", .index = kObjPared, .sprite = a::sPared, .visible = false});

}  // namespace sky::core
