// Stage 3's projectiles: the player form's specials and beams with their
// trails and its energy blasts (fired again by the forms of stages 6, 7, 13
// and 15), the opponent's energy blast and its beams, which leave no trail.
// Every special, beam and blast here meets only the oncoming beam of the
// other side; those flying the same way pass through each other.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/projectile_table.h"
#include "stage03_cast.h"
#include "stages/stage06/stage06_objects.h"
#include "stages/stage07/stage07_objects.h"
#include "stages/stage13/stage13_objects.h"

namespace sky::stage03 {

using namespace core;
namespace a = sky::asset;

namespace {

const std::vector<ObjectId> kFromTheRight{kObjMorduSpecial2};  // meets those flying right
const std::vector<ObjectId> kFromTheLeft{kObjMorduSpecial1};   // meets those flying left
const std::vector<ObjectId> kEnds{kObjMordu, kObjPared};

const ProjectileTable kProjectiles = {
    // Energy blasts of the player forms: each ends on the opponent beams flying
    // toward it, in stage 3 and in the later stages that fire it again. The
    // opponent's blast ends on any of the form's specials and beams.
    .blasts = {{{"objDakroDovBullet1", kObjDakroDovBullet1, a::sBulletDov},
                {kObjMorduSpecial2, stage06::kObjQuellarSpecial2, stage07::kObjDakroSpecial2,
                 stage13::kObjPellanSpecial2}},
               {{"objDakroDovBullet2", kObjDakroDovBullet2, a::sBulletDov},
                {kObjMorduSpecial1, stage06::kObjQuellarSpecial1, stage07::kObjDakroSpecial1,
                 stage13::kObjPellanSpecial1}},
               {{"objMorduBullet", kObjMorduBullet, a::sMorduBullet},
                {kObjDakroDovQoru1, kObjDakroDovQoru2, kObjDakroDovSpecial1, kObjDakroDovSpecial2}}},
    .playerPairs = {{.right = {"objDakroDovSpecial1", kObjDakroDovSpecial1, a::sSpecialDov},
                     .left = {"objDakroDovSpecial2", kObjDakroDovSpecial2, a::sSpecialDov},
                     .rightTrail = {"objDakroDovSpecialAura1", kObjDakroDovSpecialAura1, a::sSpecialAuraDov},
                     .leftTrail = {"objDakroDovSpecialAura2", kObjDakroDovSpecialAura2, a::sSpecialAuraDov},
                     .owners = {kObjDakroDov},
                     .rightLocks = kFromTheRight,
                     .leftLocks = kFromTheLeft,
                     .endsOn = kEnds},
                    {.right = {"objDakroDovQoru1", kObjDakroDovQoru1, a::sQoruDov},
                     .left = {"objDakroDovQoru2", kObjDakroDovQoru2, a::sQoruDov},
                     .rightTrail = {"objDakroDovQoruAura1", kObjDakroDovQoruAura1, a::sAuraDov},
                     .leftTrail = {"objDakroDovQoruAura2", kObjDakroDovQoruAura2, a::sAuraDov},
                     .owners = {kObjDakroDov},
                     .rightLocks = kFromTheRight,
                     .leftLocks = kFromTheLeft,
                     .endsOn = kEnds}},
    .opponentBeams = {{.right = {"objMorduSpecial1", kObjMorduSpecial1, a::sMorduQoru},
                       .left = {"objMorduSpecial2", kObjMorduSpecial2, a::sMorduQoru},
                       .owners = {&kMordu},
                       .rightLocks = {kObjDakroDovQoru2, kObjDakroDovSpecial2},
                       .leftLocks = {kObjDakroDovQoru1, kObjDakroDovSpecial1},
                       .endsOn = {kObjDakroDov, kObjPared}}},
};

}  // namespace

SKY_PROJECTILES(kProjectiles);

}  // namespace sky::stage03
