// Stage 14's projectiles: the player form's specials and beams with their
// trails (fired again by stage 15's form, for which they act while no
// stage-14 form exists), and the opponent's beams with their trails. Every
// special and beam here meets only the oncoming beam of the other side;
// those flying the same way pass through each other, and all of them pass
// through every energy blast. The energy blasts are stage 4's (the form's)
// and stage 6's (the opponent's): they end on each other.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/projectile_table.h"
#include "stage14_cast.h"
#include "stages/stage15/stage15_objects.h"

namespace sky::stage14 {

using namespace core;
namespace a = sky::asset;

namespace {

// The player form's specials and beams, for objPellan2 or else the stage-15
// form; they lock with the oncoming beams of either stage.
const std::vector<ObjectId> kOwners{kObjPellan2, stage15::kObjPellan3};
const std::vector<ObjectId> kFromTheRight{kObjZorvan2Special2, stage15::kObjHugrakSpecial2};
const std::vector<ObjectId> kFromTheLeft{kObjZorvan2Special1, stage15::kObjHugrakSpecial1};
const std::vector<ObjectId> kEnds{kObjZorvan2, stage15::kObjHugrak, kObjPared};

// The opponent's leftward beam lays its trail 10 px ahead of itself, and a
// beam that ends as the opponent leaves its fire pose puts it in Move.
constexpr double kLeftTrailX = -10;

const ProjectileTable kProjectiles = {
    .playerPairs = {{.right = {"objPellan2Special1", kObjPellan2Special1, a::sPellan2Special},
                     .left = {"objPellan2Special2", kObjPellan2Special2, a::sPellan2Special},
                     .rightTrail = {"objPellan2SpecialAura1", kObjPellan2SpecialAura1, a::sPellan2SpecialAura},
                     .leftTrail = {"objPellan2SpecialAura2", kObjPellan2SpecialAura2, a::sPellan2SpecialAura},
                     .owners = kOwners,
                     .rightLocks = kFromTheRight,
                     .leftLocks = kFromTheLeft,
                     .endsOn = kEnds},
                    {.right = {"objPellan2Special3", kObjPellan2Special3, a::sPellan2Qoru},
                     .left = {"objPellan2Special4", kObjPellan2Special4, a::sPellan2Qoru},
                     .rightTrail = {"objPellan2SpecialAura3", kObjPellan2SpecialAura3, a::sPellan2Aura},
                     .leftTrail = {"objPellan2SpecialAura4", kObjPellan2SpecialAura4, a::sPellan2Aura},
                     .owners = kOwners,
                     .rightLocks = kFromTheRight,
                     .leftLocks = kFromTheLeft,
                     .endsOn = kEnds}},
    .opponentBeams = {{.right = {"objZorvan2Special1", kObjZorvan2Special1, a::sZorvan2Qoru},
                       .left = {"objZorvan2Special2", kObjZorvan2Special2, a::sZorvan2Qoru},
                       .rightTrail = {"objZorvan2Aura1", kObjZorvan2Aura1, a::sZorvan2Aura},
                       .leftTrail = {"objZorvan2Aura2", kObjZorvan2Aura2, a::sZorvan2Aura},
                       .owners = {&kZorvan2},
                       .rightLocks = {kObjPellan2Special4, kObjPellan2Special2},
                       .leftLocks = {kObjPellan2Special3, kObjPellan2Special1},
                       .endsOn = {kObjPellan2, kObjPared},
                       .leftTrailX = kLeftTrailX,
                       .fade = BeamFade::OwnerToMove}},
};

}  // namespace

SKY_PROJECTILES(kProjectiles);

}  // namespace sky::stage14
