// Stage 2's projectiles: the player's specials (no trail), beams with their
// trails and energy blasts, which stage 8's form fires again (and stages 12
// and 17 the energy blasts); the opponent's energy blast, which stage 8's
// opponent fires again, and its beams with their trails.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/projectile_table.h"
#include "stage02_cast.h"
#include "stages/stage08/stage08_objects.h"
#include "stages/stage12/stage12_objects.h"
#include "stages/stage16/stage16_objects.h"

namespace sky::stage02 {

using namespace core;
using namespace stage08;
namespace a = sky::asset;

namespace {

// The player's specials and beams act for objImrelLyr, or for objImrel2 in
// stage 8. They lock with either stage-2 opponent beam, and with the stage-8
// opponent beam that flies toward them.
const std::vector<ObjectId> kOwners{kObjImrelLyr, kObjImrel2};
const std::vector<ObjectId> kRightLocks{kObjVeskRhenQoru, kObjVeskRhenQoru2, kObjValdricSpecial2};
const std::vector<ObjectId> kLeftLocks{kObjVeskRhenQoru, kObjVeskRhenQoru2, kObjValdricSpecial1};
const std::vector<ObjectId> kEnds{kObjVeskRhen, kObjPared, kObjValdric};

const ProjectileTable kProjectiles = {
    // The player's energy blasts: each ends on the opponent beam flying toward
    // it in stage 2, 8, 12 or 17, and on the stage-12/17 opponents' blast. The
    // opponent's energy blast ends on any stage-2 special or beam.
    .blasts = {{{"objImrelBullet1", kObjImrelBullet1, a::sImrelBullet},
                {kObjVeskRhenQoru2, kObjValdricSpecial2, stage12::kObjObraxSpecial2,
                 stage16::kObjObrax2Special2, stage12::kObjObraxBullet}},
               {{"objImrelBullet2", kObjImrelBullet2, a::sImrelBullet},
                {kObjVeskRhenQoru, kObjValdricSpecial1, stage12::kObjObraxSpecial1,
                 stage16::kObjObrax2Special1, stage12::kObjObraxBullet}},
               {{"objVeskBullet", kObjVeskBullet, a::sVeskBullet},
                {kObjBang, kObjBang2, kObjImrelGun1, kObjImrelGun2}}},
    .playerPairs = {{.right = {"objBang", kObjBang, a::sBang},
                     .left = {"objBang2", kObjBang2, a::sBang},
                     .owners = kOwners,
                     .rightLocks = kRightLocks,
                     .leftLocks = kLeftLocks,
                     .endsOn = kEnds},
                    {.right = {"objImrelGun1", kObjImrelGun1, a::sImrelGun},
                     .left = {"objImrelGun2", kObjImrelGun2, a::sImrelGun},
                     .rightTrail = {"objImrelAura1", kObjImrelAura1, a::sImrelAura},
                     .leftTrail = {"objImrelAura2", kObjImrelAura2, a::sImrelAura},
                     .owners = kOwners,
                     .rightLocks = kRightLocks,
                     .leftLocks = kLeftLocks,
                     .endsOn = kEnds}},
    // The opponent's beams lock only with the player projectile flying toward them.
    .opponentBeams = {{.right = {"objVeskRhenQoru", kObjVeskRhenQoru, a::sVeskRhenQoru},
                       .left = {"objVeskRhenQoru2", kObjVeskRhenQoru2, a::sVeskRhenQoru},
                       .rightTrail = {"objVeskRhenAura1", kObjVeskRhenAura1, a::sVeskRhenAura},
                       .leftTrail = {"objVeskRhenAura2", kObjVeskRhenAura2, a::sVeskRhenAura},
                       .owners = {&kVeskRhen},
                       .rightLocks = {kObjImrelGun2, kObjBang2},
                       .leftLocks = {kObjImrelGun1, kObjBang},
                       .endsOn = {kObjImrelLyr, kObjPared}}},
};

}  // namespace

SKY_PROJECTILES(kProjectiles);

}  // namespace sky::stage02
