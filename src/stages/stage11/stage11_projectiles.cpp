// Stage 11's projectiles: the player form's specials and beams with their
// trails (a beam's trail lies 4 px above it), its energy blasts, which stage
// 16's form fires too and which end their shooter's cool-down themselves,
// the opponent's energy blast (one object both ways) and its beams, which
// leave no trail. Every special and beam here meets only the oncoming one of
// the other side; those flying the same way pass through each other.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/projectile_table.h"
#include "stage11_cast.h"
#include "stages/stage16/stage16_objects.h"

namespace sky::stage11 {

using namespace core;
namespace a = sky::asset;

namespace {

const std::vector<ObjectId> kOwners{kObjDakroQE};
const std::vector<ObjectId> kEnds{kObjTyrra, kObjPared};
// The energy blasts act for objDakroQE, or else for stage 16's form.
const std::vector<ObjectId> kShooters{kObjDakroQE, stage16::kObjDakroVaun};
constexpr int kRightCooldown = 5, kLeftCooldown = 10;  // steps after the shot
constexpr double kBeamTrailY = -4;

const ProjectileTable kProjectiles = {
    // Each player blast dies on the oncoming opponent beam of stage 11 or of
    // stage 16; the opponent's blast dies on any of the form's projectiles.
    .blasts = {{{"objDakroQEBullet1", kObjDakroQEBullet1, a::sDakroQEBullet},
                {kObjTyrraSpecial2, stage16::kObjObrax2Special2},
                ShotCooldown{kShooters, kRightCooldown}},
               {{"objDakroQEBullet2", kObjDakroQEBullet2, a::sDakroQEBullet},
                {kObjTyrraSpecial1, stage16::kObjObrax2Special1},
                ShotCooldown{kShooters, kLeftCooldown}},
               {{"objTyrraBullet1", kObjTyrraBullet1, a::sTyrraBullet},
                {kObjDakroQEBullet1, kObjDakroQEBullet2, kObjDakroQESpecial1, kObjDakroQESpecial2,
                 kObjDakroQESpecial3, kObjDakroQESpecial4}}},
    .playerPairs = {{.right = {"objDakroQESpecial1", kObjDakroQESpecial1, a::sDakroQESpecial},
                     .left = {"objDakroQESpecial2", kObjDakroQESpecial2, a::sDakroQESpecial},
                     .rightTrail = {"objDakroQESpecialAura1", kObjDakroQESpecialAura1, a::sDakroQESpecialAura},
                     .leftTrail = {"objDakroQESpecialAura2", kObjDakroQESpecialAura2, a::sDakroQESpecialAura},
                     .owners = kOwners,
                     .rightLocks = {kObjTyrraSpecial2},
                     .leftLocks = {kObjTyrraSpecial1},
                     .endsOn = kEnds},
                    {.right = {"objDakroQESpecial3", kObjDakroQESpecial3, a::sDakroQEQoru},
                     .left = {"objDakroQESpecial4", kObjDakroQESpecial4, a::sDakroQEQoru},
                     .rightTrail = {"objDakroQESpecialAura3", kObjDakroQESpecialAura3, a::sDakroQEAura},
                     .leftTrail = {"objDakroQESpecialAura4", kObjDakroQESpecialAura4, a::sDakroQEAura},
                     .owners = kOwners,
                     .rightLocks = {kObjTyrraSpecial2},
                     .leftLocks = {kObjTyrraSpecial1},
                     .endsOn = kEnds,
                     .trailY = kBeamTrailY}},
    // They ignore energy blasts.
    .opponentBeams = {{.right = {"objTyrraSpecial1", kObjTyrraSpecial1, a::sTyrraQoru},
                       .left = {"objTyrraSpecial2", kObjTyrraSpecial2, a::sTyrraQoru},
                       .owners = {&kTyrra},
                       .rightLocks = {kObjDakroQESpecial4, kObjDakroQESpecial2},
                       .leftLocks = {kObjDakroQESpecial3, kObjDakroQESpecial1},
                       .endsOn = {kObjDakroQE, kObjPared}}},
};

}  // namespace

SKY_PROJECTILES(kProjectiles);

}  // namespace sky::stage11
