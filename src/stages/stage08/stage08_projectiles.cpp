// Stage 8's own projectiles: the opponent's beam pair, which leaves no
// trail. Everything else stage 8 fires is stage 2's.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/projectile_table.h"
#include "stage08_cast.h"
#include "stages/stage02/stage02_objects.h"

namespace sky::stage08 {

using namespace core;
using namespace stage02;
namespace a = sky::asset;

namespace {

// Each beam locks only with the player projectile flying toward it.
const ProjectileTable kProjectiles = {
    .opponentBeams = {{.right = {"objValdricSpecial1", kObjValdricSpecial1, a::sValdricSpecial},
                       .left = {"objValdricSpecial2", kObjValdricSpecial2, a::sValdricSpecial},
                       .owners = {&kValdric},
                       .rightLocks = {kObjImrelGun2, kObjBang2},
                       .leftLocks = {kObjImrelGun1, kObjBang},
                       .endsOn = {kObjImrel2, kObjPared}}},
};

}  // namespace

SKY_PROJECTILES(kProjectiles);

}  // namespace sky::stage08
