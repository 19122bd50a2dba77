// Stage 15's projectiles: the opponent's beams, which leave no trail and,
// ending as the opponent leaves its fire pose, leave its state as it was.
// They meet only the oncoming special or beam of the form (stage 14's pairs,
// whose file carries their handlers for this stage) and pass through every
// energy blast. The energy blasts are stage 3's (the form's) and stage 6's
// (the opponent's): they pass through each other.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/projectile_table.h"
#include "stage15_cast.h"
#include "stages/stage14/stage14_objects.h"

namespace sky::stage15 {

using namespace core;
namespace a = sky::asset;

namespace {

const ProjectileTable kProjectiles = {
    .opponentBeams = {{.right = {"objHugrakSpecial1", kObjHugrakSpecial1, a::sHugrakQoru},
                       .left = {"objHugrakSpecial2", kObjHugrakSpecial2, a::sHugrakQoru},
                       .owners = {&kHugrak},
                       .rightLocks = {stage14::kObjPellan2Special4, stage14::kObjPellan2Special2},
                       .leftLocks = {stage14::kObjPellan2Special3, stage14::kObjPellan2Special1},
                       .endsOn = {kObjPellan3, kObjPared}}},
};

}  // namespace

SKY_PROJECTILES(kProjectiles);

}  // namespace sky::stage15
