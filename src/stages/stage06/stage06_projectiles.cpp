// Stage 6's projectiles: the player form's specials and beams with their
// trails (fired again by the stage-13 form, for which they act while no
// stage-6 form exists), the opponent's energy blast and its beams, which
// leave no trail. The form's energy blasts are stage 3's. Every special and
// beam here meets only the oncoming beam of the other side; those flying
// the same way pass through each other.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/projectile_table.h"
#include "stage06_cast.h"
#include "stages/stage04/stage04_objects.h"
#include "stages/stage05/stage05_objects.h"
#include "stages/stage10/stage10_cast.h"
#include "stages/stage13/stage13_objects.h"

namespace sky::stage06 {

using namespace core;
namespace a = sky::asset;

namespace {

// The player form's specials and beams, for objZorvannLyr or else the
// stage-13 form; they lock with the oncoming beams of either stage and end
// on either stage's opponent.
const std::vector<ObjectId> kOwners{kObjZorvannLyr, stage13::kObjZorvannLyr2};
const std::vector<ObjectId> kFromTheRight{kObjQuellarSpecial2, stage13::kObjPellanSpecial2};
const std::vector<ObjectId> kFromTheLeft{kObjQuellarSpecial1, stage13::kObjPellanSpecial1};
const std::vector<ObjectId> kEnds{kObjQuellar, stage13::kObjPellan, kObjPared};

const ProjectileTable kProjectiles = {
    // The opponent's blast ends on any of the form's specials and beams, on
    // those of stage 5 (met again in stage 10) and on stage 4's energy blasts.
    .blasts = {{{"objQuellarBullet", kObjQuellarBullet, a::sQuellarBullet},
                {kObjZorvannSpecial1, kObjZorvannSpecial2, kObjZorvannSpecial3, kObjZorvannSpecial4,
                 stage05::kObjDakroLyrnSpecial1, stage05::kObjDakroLyrnSpecial2, stage05::kObjDakroLyrnSpecial3,
                 stage05::kObjDakroLyrnSpecial4, stage04::kObjDakroLyrBullet1, stage04::kObjDakroLyrBullet2}}},
    .playerPairs = {{.right = {"objZorvannSpecial1", kObjZorvannSpecial1, a::sZorvannSpecial},
                     .left = {"objZorvannSpecial2", kObjZorvannSpecial2, a::sZorvannSpecial},
                     .rightTrail = {"objZorvannSpecialAura1", kObjZorvannSpecialAura1, a::sZorvannSpecialAura},
                     .leftTrail = {"objZorvannSpecialAura2", kObjZorvannSpecialAura2, a::sZorvannSpecialAura},
                     .owners = kOwners,
                     .rightLocks = kFromTheRight,
                     .leftLocks = kFromTheLeft,
                     .endsOn = kEnds},
                    {.right = {"objZorvannSpecial3", kObjZorvannSpecial3, a::sZorvannQoru},
                     .left = {"objZorvannSpecial4", kObjZorvannSpecial4, a::sZorvannQoru},
                     .rightTrail = {"objZorvannSpecialAura3", kObjZorvannSpecialAura3, a::sZorvannAura},
                     .leftTrail = {"objZorvannSpecialAura4", kObjZorvannSpecialAura4, a::sZorvannAura},
                     .owners = kOwners,
                     .rightLocks = kFromTheRight,
                     .leftLocks = kFromTheLeft,
                     .endsOn = kEnds}},
    // The opponent's beams, for objQuellar or else stage 10's objQuellar2;
    // they meet stage 5's specials and beams and end on its stage-10 form as well.
    .opponentBeams = {{.right = {"objQuellarSpecial1", kObjQuellarSpecial1, a::sQuellarQoru},
                       .left = {"objQuellarSpecial2", kObjQuellarSpecial2, a::sQuellarQoru},
                       .owners = {&kQuellar, &stage10::kQuellar2},
                       .rightLocks = {kObjZorvannSpecial2, kObjZorvannSpecial4, stage05::kObjDakroLyrnSpecial2,
                                      stage05::kObjDakroLyrnSpecial4},
                       .leftLocks = {kObjZorvannSpecial1, kObjZorvannSpecial3, stage05::kObjDakroLyrnSpecial1,
                                     stage05::kObjDakroLyrnSpecial3},
                       .endsOn = {kObjZorvannLyr, stage10::kObjDakroLyrn2, kObjPared}}},
};

}  // namespace

SKY_PROJECTILES(kProjectiles);

}  // namespace sky::stage06
