// Stage 1's projectiles: the player's energy blasts, specials and beams with
// their trails, the opponent's energy blast (which stage 7's opponent fires
// again) and beams with their trails.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/projectile_table.h"
#include "stage01_cast.h"
#include "stages/stage07/stage07_objects.h"

namespace sky::stage01 {

using namespace core;
namespace a = sky::asset;

namespace {

// Every special and beam locks with either opponent beam, and either beam
// with every special and beam.
const std::vector<ObjectId> kVeskBeams{kObjVeskQoru, kObjVeskQoru2};
const std::vector<ObjectId> kPlayerProjectiles{kObjQoru, kObjQoru2, kObjSpecial1, kObjSpecial2};

const ProjectileTable kProjectiles = {
    .blasts = {{{"objBullet", kObjBullet, a::sBullet}, {kObjVeskQoru2}},
               {{"objBullet1", kObjBullet1, a::sBullet}, {kObjVeskQoru}},
               // The opponent's blast, fired again by stage 7's opponent: it ends on
               // any special or beam of stage 1's form or of stage 7's.
               {{"objBullet2", kObjBullet2, a::sBullet2},
                {kObjQoru, kObjQoru2, kObjSpecial1, kObjSpecial2, stage07::kObjOrviSpecial1,
                 stage07::kObjOrviSpecial2, stage07::kObjOrviSpecial3, stage07::kObjOrviSpecial4}}},
    .playerPairs = {{.right = {"objSpecial1", kObjSpecial1, a::sSpecial},
                     .left = {"objSpecial2", kObjSpecial2, a::sSpecial},
                     .rightTrail = {"objSpecialAura", kObjSpecialAura, a::sSpecialAura},
                     .leftTrail = {"objSpecialAura1", kObjSpecialAura1, a::sSpecialAura},
                     .owners = {kSPersonaje},
                     .rightLocks = kVeskBeams,
                     .leftLocks = kVeskBeams,
                     .endsOn = {kSPrueba, kObjPared}},
                    {.right = {"objQoru", kObjQoru, a::sQoru},
                     .left = {"objQoru2", kObjQoru2, a::sQoru},
                     .rightTrail = {"objAura", kObjAura, a::sAura},
                     .leftTrail = {"objAura1", kObjAura1, a::sAura},
                     .owners = {kSPersonaje},
                     .rightLocks = kVeskBeams,
                     .leftLocks = kVeskBeams,
                     .endsOn = {kSPrueba, kObjPared}}},
    .opponentBeams = {{.right = {"objVeskQoru", kObjVeskQoru, a::sVeskQoru},
                       .left = {"objVeskQoru2", kObjVeskQoru2, a::sVeskQoru},
                       .rightTrail = {"objVeskAura", kObjVeskAura, a::sVeskAura},
                       .leftTrail = {"objVeskAura2", kObjVeskAura2, a::sVeskAura},
                       .owners = {&kVesk},
                       .rightLocks = kPlayerProjectiles,
                       .leftLocks = kPlayerProjectiles,
                       .endsOn = {kSPersonaje, kObjPared}}},
};

}  // namespace

SKY_PROJECTILES(kProjectiles);

}  // namespace sky::stage01
