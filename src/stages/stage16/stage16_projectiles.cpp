// Stage 16's projectiles: the player form's specials (no trail) and beams
// (their trail 4 px above them), and the opponent's beams with their trails,
// which stage 17's opponent fires again. Each special and beam meets only the
// oncoming one of the other side; those flying the same way pass through
// each other, and the opponent's beams pass through every energy blast. The
// energy blasts are stage 11's (the form's) and stage 12's (the opponent's).
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/projectile_table.h"
#include "stage16_cast.h"
#include "stages/stage17/stage17_objects.h"

namespace sky::stage16 {

using namespace core;
namespace a = sky::asset;

namespace {

const std::vector<ObjectId> kOwners{kObjDakroVaun};
const std::vector<ObjectId> kFromTheRight{kObjObrax2Special2};
const std::vector<ObjectId> kFromTheLeft{kObjObrax2Special1};
const std::vector<ObjectId> kEnds{kObjObrax2, kObjPared};
constexpr double kBeamTrailY = -4;

// The opponent's beams act for the first of their firers in the room, this
// stage's opponent, else stage 17's: each firer's definition gives the fire
// sprite they live by and the clash and Move states they set. They lock with
// the oncoming specials and beams of the firer's player form and end on that
// form or a wall; a beam that ends because its firer left the fire pose puts
// the firer in Move.
const std::vector<BeamOwner> kFirers{&kObrax2, stage17::kObjObrax3};
const std::vector<ObjectId> kLockFlyingRight{kObjDakroVaunSpecial4, kObjDakroVaunSpecial2,
                                             stage17::kObjDakroBaseSpecial4, stage17::kObjDakroBaseSpecial2};
const std::vector<ObjectId> kLockFlyingLeft{kObjDakroVaunSpecial3, kObjDakroVaunSpecial1,
                                            stage17::kObjDakroBaseSpecial3, stage17::kObjDakroBaseSpecial1};
const std::vector<ObjectId> kBeamEnds{kObjDakroVaun, stage17::kObjDakroBase, kObjPared};

const ProjectileTable kProjectiles = {
    .playerPairs = {{.right = {"objDakroVaunSpecial1", kObjDakroVaunSpecial1, a::sDakroVaunSpecial},
                     .left = {"objDakroVaunSpecial2", kObjDakroVaunSpecial2, a::sDakroVaunSpecial},
                     .owners = kOwners,
                     .rightLocks = kFromTheRight,
                     .leftLocks = kFromTheLeft,
                     .endsOn = kEnds},
                    {.right = {"objDakroVaunSpecial3", kObjDakroVaunSpecial3, a::sDakroVaunQoru},
                     .left = {"objDakroVaunSpecial4", kObjDakroVaunSpecial4, a::sDakroVaunQoru},
                     .rightTrail = {"objDakroVaunSpecialAura3", kObjDakroVaunSpecialAura3, a::sDakroVaunAura},
                     .leftTrail = {"objDakroVaunSpecialAura4", kObjDakroVaunSpecialAura4, a::sDakroVaunAura},
                     .owners = kOwners,
                     .rightLocks = kFromTheRight,
                     .leftLocks = kFromTheLeft,
                     .endsOn = kEnds,
                     .trailY = kBeamTrailY}},
    .opponentBeams = {{.right = {"objObrax2Special1", kObjObrax2Special1, a::sObrax2Qoru},
                       .left = {"objObrax2Special2", kObjObrax2Special2, a::sObrax2Qoru},
                       .rightTrail = {"objObraxAura1", kObjObraxAura1, a::sObraxAura},
                       .leftTrail = {"objObraxAura2", kObjObraxAura2, a::sObraxAura},
                       .owners = kFirers,
                       .rightLocks = kLockFlyingRight,
                       .leftLocks = kLockFlyingLeft,
                       .endsOn = kBeamEnds,
                       .fade = BeamFade::OwnerToMove}},
};

}  // namespace

SKY_PROJECTILES(kProjectiles);

}  // namespace sky::stage16
