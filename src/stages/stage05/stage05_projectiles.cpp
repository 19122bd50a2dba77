// Stage 5's projectiles: the player form's specials with their trails and
// its beams, which leave none (stage 10's form fires the same set again), the
// opponent's energy blast, its beams with their trails and the hit animation
// its blast leaves on the form. A special or beam meets only the oncoming
// beam of the other side; those flying the same way pass through each other.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/defined.h"
#include "core/hit_animation.h"
#include "core/projectile_table.h"
#include "stage05_cast.h"
#include "stages/stage06/stage06_objects.h"
#include "stages/stage10/stage10_objects.h"

namespace sky::stage05 {

using namespace core;
namespace a = sky::asset;

namespace {

// The player form's specials and beams act for objDakroLyrn, or for
// objDakroLyrn2 in stage 10, lock with the opponent beam of either stage
// that flies toward them and end on the opponent of either stage.
const std::vector<ObjectId> kOwners{kObjDakroLyrn, stage10::kObjDakroLyrn2};
const std::vector<ObjectId> kFromTheRight{kObjSivoSpecial2, stage06::kObjQuellarSpecial2};
const std::vector<ObjectId> kFromTheLeft{kObjSivoSpecial1, stage06::kObjQuellarSpecial1};
const std::vector<ObjectId> kEnds{kObjSivo, kObjPared, stage10::kObjQuellar2};

// The opponent's beams. The one flying left lays its trail 10 px behind its
// own x; a beam that ends because objSivo shows another sprite sends it to Move.
constexpr double kLeftTrailX = -10;

const ProjectileTable kProjectiles = {
    // The opponent's blast ends on any of the form's specials and beams.
    .blasts = {{{"objSivvoBullet", kObjSivvoBullet, a::sSivvoBullet},
                {kObjDakroLyrnSpecial1, kObjDakroLyrnSpecial2, kObjDakroLyrnSpecial3, kObjDakroLyrnSpecial4}}},
    .playerPairs = {{.right = {"objDakroLyrnSpecial1", kObjDakroLyrnSpecial1, a::sDakroLyrnSpecial},
                     .left = {"objDakroLyrnSpecial2", kObjDakroLyrnSpecial2, a::sDakroLyrnSpecial},
                     .rightTrail = {"objDakroLyrnSpecialAura1", kObjDakroLyrnSpecialAura1,
                                    a::sDakroLyrnSpecialAura},
                     .leftTrail = {"objDakroLyrnSpecialAura2", kObjDakroLyrnSpecialAura2,
                                   a::sDakroLyrnSpecialAura},
                     .owners = kOwners,
                     .rightLocks = kFromTheRight,
                     .leftLocks = kFromTheLeft,
                     .endsOn = kEnds},
                    {.right = {"objDakroLyrnSpecial3", kObjDakroLyrnSpecial3, a::sDakroLyrnQoru},
                     .left = {"objDakroLyrnSpecial4", kObjDakroLyrnSpecial4, a::sDakroLyrnQoru},
                     .owners = kOwners,
                     .rightLocks = kFromTheRight,
                     .leftLocks = kFromTheLeft,
                     .endsOn = kEnds}},
    .opponentBeams = {{.right = {"objSivoSpecial1", kObjSivoSpecial1, a::sSivoQoru},
                       .left = {"objSivoSpecial2", kObjSivoSpecial2, a::sSivoQoru},
                       .rightTrail = {"objSivoAura1", kObjSivoAura1, a::sSivoAura},
                       .leftTrail = {"objSivoAura2", kObjSivoAura2, a::sSivoAura},
                       .owners = {&kSivo},
                       .rightLocks = {kObjDakroLyrnSpecial2, kObjDakroLyrnSpecial4},
                       .leftLocks = {kObjDakroLyrnSpecial1, kObjDakroLyrnSpecial3},
                       .endsOn = {kObjDakroLyrn, kObjPared},
                       .leftTrailX = kLeftTrailX,
                       .fade = BeamFade::OwnerToMove}},
};

const HitAnimationDef kSivoDamageDef{};
using ObjSivoDamage = Defined<HitAnimation, kSivoDamageDef>;

}  // namespace

SKY_PROJECTILES(kProjectiles);
SKY_OBJECT(ObjSivoDamage, {.name = "objSivoDamage", .index = kObjSivoDamage, .sprite = a::sSivoHit});

}  // namespace sky::stage05
