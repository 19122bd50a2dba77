// Stage 7's projectiles: the player form's specials and beams with their
// trails, and the opponent's beams with theirs. The form fires stage 3's
// energy blasts and the opponent stage 1's. Every projectile here meets
// only the oncoming one of the other side; those flying the same way pass
// through each other.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/projectile_table.h"
#include "stage07_cast.h"

namespace sky::stage07 {

using namespace core;
namespace a = sky::asset;

namespace {

const std::vector<ObjectId> kFromTheRight{kObjDakroSpecial2};  // meets those flying right
const std::vector<ObjectId> kFromTheLeft{kObjDakroSpecial1};   // meets those flying left
const std::vector<ObjectId> kEnds{kObjDakro, kObjPared};

const ProjectileTable kProjectiles = {
    .playerPairs = {{.right = {"objOrviSpecial1", kObjOrviSpecial1, a::sOrviSpecial},
                     .left = {"objOrviSpecial2", kObjOrviSpecial2, a::sOrviSpecial},
                     .rightTrail = {"objOrviSpecialAura1", kObjOrviSpecialAura1, a::sOrviSpecialAura},
                     .leftTrail = {"objOrviSpecialAura2", kObjOrviSpecialAura2, a::sOrviSpecialAura},
                     .owners = {kObjOrvi},
                     .rightLocks = kFromTheRight,
                     .leftLocks = kFromTheLeft,
                     .endsOn = kEnds},
                    {.right = {"objOrviSpecial3", kObjOrviSpecial3, a::sOrviQoru},
                     .left = {"objOrviSpecial4", kObjOrviSpecial4, a::sOrviQoru},
                     .rightTrail = {"objOrviSpecialAura3", kObjOrviSpecialAura3, a::sOrviAura},
                     .leftTrail = {"objOrviSpecialAura4", kObjOrviSpecialAura4, a::sOrviAura},
                     .owners = {kObjOrvi},
                     .rightLocks = kFromTheRight,
                     .leftLocks = kFromTheLeft,
                     .endsOn = kEnds}},
    // The opponent's beams: each lives while objDakro shows its fire pose.
    .opponentBeams = {{.right = {"objDakroSpecial1", kObjDakroSpecial1, a::sDakroQoru},
                       .left = {"objDakroSpecial2", kObjDakroSpecial2, a::sDakroQoru},
                       .rightTrail = {"objDakroSpecialAura1", kObjDakroSpecialAura1, a::sDakroAura},
                       .leftTrail = {"objDakroSpecialAura2", kObjDakroSpecialAura2, a::sDakroAura},
                       .owners = {&kDakro},
                       .rightLocks = {kObjOrviSpecial4, kObjOrviSpecial2},
                       .leftLocks = {kObjOrviSpecial3, kObjOrviSpecial1},
                       .endsOn = {kObjOrvi, kObjPared}}},
};

}  // namespace

SKY_PROJECTILES(kProjectiles);

}  // namespace sky::stage07
