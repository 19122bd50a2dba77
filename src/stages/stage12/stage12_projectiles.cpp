// Stage 12's projectiles: the form's specials (no trail and no sound of
// their own) and beams with their trails; the opponent's beams (no trail),
// and its energy blast, which the opponents of stages 16 and 17 fire again.
// The form's energy blasts are stage 2's.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/projectile_table.h"
#include "stage12_cast.h"
#include "stages/stage02/stage02_objects.h"
#include "stages/stage11/stage11_objects.h"
#include "stages/stage16/stage16_objects.h"

namespace sky::stage12 {

using namespace core;
namespace a = sky::asset;

namespace {

// Each projectile locks only with the one flying toward it, and passes
// through the ally; the opponent's beams end on either fighter of the
// player's side.
const std::vector<ObjectId> kOwners{kObjImrelLyr2};
const std::vector<ObjectId> kRightLocks{kObjObraxSpecial2};
const std::vector<ObjectId> kLeftLocks{kObjObraxSpecial1};
const std::vector<ObjectId> kEnds{kObjObrax, kObjPared};

const ProjectileTable kProjectiles = {
    // The opponent's blast ends on any of the form's specials and beams
    // (they fly on) and on its energy blasts (which end too); in stage 16 on
    // that form's specials and beams and on stage 11's blasts it fires, which
    // fly on as well.
    .blasts = {{{"objObraxBullet", kObjObraxBullet, a::sObraxBullet},
                {kObjImrelLyr2Special1, kObjImrelLyr2Special2, kObjImrelLyr2Special3, kObjImrelLyr2Special4,
                 stage02::kObjImrelBullet1, stage02::kObjImrelBullet2, stage16::kObjDakroVaunSpecial1,
                 stage16::kObjDakroVaunSpecial2, stage16::kObjDakroVaunSpecial3, stage16::kObjDakroVaunSpecial4,
                 stage11::kObjDakroQEBullet1, stage11::kObjDakroQEBullet2}}},
    .playerPairs = {{.right = {"objImrelLyr2Special1", kObjImrelLyr2Special1, a::sImrelLyr2Special},
                     .left = {"objImrelLyr2Special2", kObjImrelLyr2Special2, a::sImrelLyr2Special},
                     .owners = kOwners,
                     .rightLocks = kRightLocks,
                     .leftLocks = kLeftLocks,
                     .endsOn = kEnds,
                     .clashSound = nullptr},
                    {.right = {"objImrelLyr2Special3", kObjImrelLyr2Special3, a::sImrelLyr2Beam},
                     .left = {"objImrelLyr2Special4", kObjImrelLyr2Special4, a::sImrelLyr2Beam},
                     .rightTrail = {"objImrelLyr2Aura1", kObjImrelLyr2Aura1, a::sImrelLyr2Aura},
                     .leftTrail = {"objImrelLyr2Aura2", kObjImrelLyr2Aura2, a::sImrelLyr2Aura},
                     .owners = kOwners,
                     .rightLocks = kRightLocks,
                     .leftLocks = kLeftLocks,
                     .endsOn = kEnds}},
    .opponentBeams = {{.right = {"objObraxSpecial1", kObjObraxSpecial1, a::sObraxQoru},
                       .left = {"objObraxSpecial2", kObjObraxSpecial2, a::sObraxQoru},
                       .owners = {&kObrax.opponent},
                       .rightLocks = {kObjImrelLyr2Special2, kObjImrelLyr2Special4},
                       .leftLocks = {kObjImrelLyr2Special1, kObjImrelLyr2Special3},
                       .endsOn = {kObjImrelLyr2, kObjDakro2, kObjPared}}},
};

}  // namespace

SKY_PROJECTILES(kProjectiles);

}  // namespace sky::stage12
