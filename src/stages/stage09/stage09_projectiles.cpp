// Stage 9's own projectiles: the opponent's beam pair, which leaves no
// trail, and its energy blast. The player form fires stage 4's set, which
// carries its handlers for this stage.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/projectile_table.h"
#include "stage09_cast.h"
#include "stages/stage04/stage04_objects.h"

namespace sky::stage09 {

using namespace core;
using namespace stage04;
namespace a = sky::asset;

namespace {

// Each beam locks only with the player special or beam flying toward it;
// the form's energy blasts end on the oncoming one by their own handlers.
const ProjectileTable kProjectiles = {
    .opponentBeams = {{.right = {"objYaskaSpecial1", kObjYaskaSpecial1, a::sYaskaQoru},
                       .left = {"objYaskaSpecial2", kObjYaskaSpecial2, a::sYaskaQoru},
                       .owners = {&kYaska},
                       .rightLocks = {kObjDakroLyrQoru2, kObjDakroLyrSpecial2},
                       .leftLocks = {kObjDakroLyrQoru1, kObjDakroLyrSpecial1},
                       .endsOn = {kObjDakroLyr2, kObjPared}}},
};

// The opponent's energy blast meets nothing by a handler of its own: the
// form's hit handler removes it, and one that misses flies on out of the
// arena for good.
const EnergyBlastDef kYaskaBulletDef{.object = {"objYaskaBullet", kObjYaskaBullet, a::sYaskaBullet}};

class YaskaBullet : public EnergyBlast {
 public:
  YaskaBullet() : EnergyBlast(kYaskaBulletDef) {}
  void onStep() override {}  // it keeps flying past the room's edge
};

}  // namespace

SKY_PROJECTILES(kProjectiles);
SKY_OBJECT(YaskaBullet, {.name = "objYaskaBullet", .index = kObjYaskaBullet, .sprite = a::sYaskaBullet});

}  // namespace sky::stage09
