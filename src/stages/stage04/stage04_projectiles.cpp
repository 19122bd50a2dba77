// Stage 4's projectiles: the player form's specials and beams with their
// trails (fired again by stage 9's form) and its energy blasts (fired again
// by the forms of stages 5, 9, 10 and 14), the opponent's energy blast and
// its beams with their trails.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/projectile_table.h"
#include "stage04_cast.h"
#include "stages/stage05/stage05_objects.h"
#include "stages/stage06/stage06_objects.h"
#include "stages/stage09/stage09_objects.h"

namespace sky::stage04 {

using namespace core;
namespace a = sky::asset;

namespace {

// The player form's specials and beams act for objDakroLyr, or for
// objDakroLyr2 in stage 9; each meets only the oncoming opponent beam.
const std::vector<ObjectId> kOwners{kObjDakroLyr, stage09::kObjDakroLyr2};
const std::vector<ObjectId> kFromTheRight{kObjBrakkaSpecial2, stage09::kObjYaskaSpecial2};
const std::vector<ObjectId> kFromTheLeft{kObjBrakkaSpecial1, stage09::kObjYaskaSpecial1};
const std::vector<ObjectId> kEnds{kObjBrakka, kObjPared, stage09::kObjYaska};

// The opponent's beams: the leftward one lays its trail 10 px to its left,
// and a beam that ends as the opponent leaves its fire pose puts it in Move.
constexpr double kLeftTrailX = -10;

const ProjectileTable kProjectiles = {
    // Energy blasts of the player forms: each ends on the blasts and beams of
    // stages 4, 5, 6 and 9 listed here and passes through the rest. The
    // rightward one passes through the rightward beams of stages 4, 5 and 9 and
    // the stage-5 blast; the leftward one only through the leftward beams of
    // stages 5 and 9. The opponent's blast ends on any of the form's specials
    // and beams.
    .blasts = {{{"objDakroLyrBullet1", kObjDakroLyrBullet1, a::sBulletLyr},
                {kObjBrakkaBullet, kObjBrakkaSpecial2, stage05::kObjSivoSpecial2, stage06::kObjQuellarBullet,
                 stage09::kObjYaskaSpecial2, stage09::kObjYaskaBullet}},
               {{"objDakroLyrBullet2", kObjDakroLyrBullet2, a::sBulletLyr},
                {kObjBrakkaBullet, kObjBrakkaSpecial1, kObjBrakkaSpecial2, stage05::kObjSivvoBullet,
                 stage05::kObjSivoSpecial1, stage06::kObjQuellarBullet, stage09::kObjYaskaSpecial1,
                 stage09::kObjYaskaBullet}},
               {{"objBrakkaBullet", kObjBrakkaBullet, a::sBrakkaBullet},
                {kObjDakroLyrSpecial1, kObjDakroLyrSpecial2, kObjDakroLyrQoru1, kObjDakroLyrQoru2}}},
    .playerPairs = {{.right = {"objDakroLyrSpecial1", kObjDakroLyrSpecial1, a::sSpecialLyr},
                     .left = {"objDakroLyrSpecial2", kObjDakroLyrSpecial2, a::sSpecialLyr},
                     .rightTrail = {"objDakroLyrSpecialAura1", kObjDakroLyrSpecialAura1, a::sSpecialAuraLyr},
                     .leftTrail = {"objDakroLyrSpecialAura2", kObjDakroLyrSpecialAura2, a::sSpecialAuraLyr},
                     .owners = kOwners,
                     .rightLocks = kFromTheRight,
                     .leftLocks = kFromTheLeft,
                     .endsOn = kEnds},
                    {.right = {"objDakroLyrQoru1", kObjDakroLyrQoru1, a::sQoruLyr},
                     .left = {"objDakroLyrQoru2", kObjDakroLyrQoru2, a::sQoruLyr},
                     .rightTrail = {"objDakroLyrQoruAura1", kObjDakroLyrQoruAura1, a::sAuraLyr},
                     .leftTrail = {"objDakroLyrQoruAura2", kObjDakroLyrQoruAura2, a::sAuraLyr},
                     .owners = kOwners,
                     .rightLocks = kFromTheRight,
                     .leftLocks = kFromTheLeft,
                     .endsOn = kEnds}},
    .opponentBeams = {{.right = {"objBrakkaSpecial1", kObjBrakkaSpecial1, a::sBrakkaQoru},
                       .left = {"objBrakkaSpecial2", kObjBrakkaSpecial2, a::sBrakkaQoru},
                       .rightTrail = {"objBrakkaAura1", kObjBrakkaAura1, a::sBrakkaAura},
                       .leftTrail = {"objBrakkaAura2", kObjBrakkaAura2, a::sBrakkaAura},
                       .owners = {&kBrakka},
                       .rightLocks = {kObjDakroLyrSpecial2, kObjDakroLyrQoru2},
                       .leftLocks = {kObjDakroLyrSpecial1, kObjDakroLyrQoru1},
                       .endsOn = {kObjDakroLyr, kObjPared},
                       .leftTrailX = kLeftTrailX,
                       .fade = BeamFade::OwnerToMove}},
};

}  // namespace

SKY_PROJECTILES(kProjectiles);

}  // namespace sky::stage04
