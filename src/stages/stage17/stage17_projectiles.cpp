// Stage 17's projectiles: the form's specials, with their trails, and its
// beams, without; all four keep the clash sound playing while they fly. The
// form's energy blasts are stage 2's, the opponent's beams stage 16's and
// its energy blast stage 12's, which flies through all four.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/projectile_table.h"
#include "stage17_cast.h"
#include "stages/stage16/stage16_objects.h"

namespace sky::stage17 {

using namespace core;
namespace a = sky::asset;

namespace {

// Each locks only with the opponent beam flying toward it and passes
// through the ally.
const std::vector<ObjectId> kOwners{kObjDakroBase};
const std::vector<ObjectId> kRightLocks{stage16::kObjObrax2Special2};
const std::vector<ObjectId> kLeftLocks{stage16::kObjObrax2Special1};
const std::vector<ObjectId> kEnds{kObjObrax3, kObjPared};

const ProjectileTable kProjectiles = {
    .playerPairs = {{.right = {"objDakroBaseSpecial1", kObjDakroBaseSpecial1, a::sDakroBaseSpecial},
                     .left = {"objDakroBaseSpecial2", kObjDakroBaseSpecial2, a::sDakroBaseSpecial},
                     .rightTrail = {"objDakroBaseSpecialAura1", kObjDakroBaseSpecialAura1, a::sDakroBaseSpecialAura},
                     .leftTrail = {"objDakroBaseSpecialAura2", kObjDakroBaseSpecialAura2, a::sDakroBaseSpecialAura},
                     .owners = kOwners,
                     .rightLocks = kRightLocks,
                     .leftLocks = kLeftLocks,
                     .endsOn = kEnds},
                    {.right = {"objDakroBaseSpecial3", kObjDakroBaseSpecial3, a::sDakroBaseBeam},
                     .left = {"objDakroBaseSpecial4", kObjDakroBaseSpecial4, a::sDakroBaseBeam},
                     .owners = kOwners,
                     .rightLocks = kRightLocks,
                     .leftLocks = kLeftLocks,
                     .endsOn = kEnds}},
};

}  // namespace

SKY_PROJECTILES(kProjectiles);

}  // namespace sky::stage17
