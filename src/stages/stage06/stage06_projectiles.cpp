// Stage 6's projectiles: the player form's specials and beams with their
// trails (fired again by the stage-13 form, for which they act while no
// stage-6 form exists), the opponent's energy blast and its beams, which
// leave no trail. The form's energy blasts are stage 3's. Every special and
// beam here meets only the oncoming beam of the other side; those flying
// the same way pass through each other.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/defined.h"
#include "core/projectiles.h"
#include "stage06_objects.h"
#include "stages/stage04/stage04_objects.h"
#include "stages/stage05/stage05_objects.h"
#include "stages/stage13/stage13_objects.h"

namespace sky::stage06 {

using namespace core;
namespace a = sky::asset;

namespace {

// The player form's specials and beams, for objZorvannLyr or else the
// stage-13 form; they lock with the oncoming beams of either stage.
const std::vector<ObjectId> kOwners{kObjZorvannLyr, core::kObjZorvannLyr2};
const std::vector<ObjectId> kFromTheRight{kObjQuellarSpecial2, stage13::kObjPellanSpecial2};
const std::vector<ObjectId> kFromTheLeft{kObjQuellarSpecial1, stage13::kObjPellanSpecial1};
const std::vector<ObjectId> kEnds{kObjQuellar, kObjPared};

const PlayerProjectileDef kSpecial1Def{kOwners, kObjZorvannSpecialAura1, kFromTheRight, kEnds, a::soundClash};
const PlayerProjectileDef kSpecial2Def{kOwners, kObjZorvannSpecialAura2, kFromTheLeft, kEnds, a::soundClash};
const PlayerProjectileDef kSpecial3Def{kOwners, kObjZorvannSpecialAura3, kFromTheRight, kEnds, a::soundClash};
const PlayerProjectileDef kSpecial4Def{kOwners, kObjZorvannSpecialAura4, kFromTheLeft, kEnds, a::soundClash};

using ObjZorvannSpecial1 = Defined<PlayerProjectile, kSpecial1Def>;
using ObjZorvannSpecial2 = Defined<PlayerProjectile, kSpecial2Def>;
using ObjZorvannSpecial3 = Defined<PlayerProjectile, kSpecial3Def>;
using ObjZorvannSpecial4 = Defined<PlayerProjectile, kSpecial4Def>;

// The opponent's blast ends on any of the form's specials and beams, on
// those of stage 5 (met again in stage 10) and on stage 4's energy blasts.
const EnergyBlastDef kQuellarBulletDef{
    {kObjZorvannSpecial1, kObjZorvannSpecial2, kObjZorvannSpecial3, kObjZorvannSpecial4,
     stage05::kObjDakroLyrnSpecial1, stage05::kObjDakroLyrnSpecial2, stage05::kObjDakroLyrnSpecial3,
     stage05::kObjDakroLyrnSpecial4, stage04::kObjDakroLyrBullet1, stage04::kObjDakroLyrBullet2}};
using ObjQuellarBullet = Defined<EnergyBlast, kQuellarBulletDef>;

// The opponent's beams; they meet stage 5's specials and beams and end on
// its stage-10 form as well.
const std::vector<ObjectId> kMeetsLeftward{kObjZorvannSpecial2, kObjZorvannSpecial4,
                                           stage05::kObjDakroLyrnSpecial2, stage05::kObjDakroLyrnSpecial4};
const std::vector<ObjectId> kMeetsRightward{kObjZorvannSpecial1, kObjZorvannSpecial3,
                                            stage05::kObjDakroLyrnSpecial1, stage05::kObjDakroLyrnSpecial3};
const std::vector<ObjectId> kBeamEnds{kObjZorvannLyr, core::kObjDakroLyrn2, kObjPared};
const OpponentBeamDef kQuellarSpecial1Def{kObjQuellar, a::QuellarSpecial3, kNoObject, kMeetsLeftward, kBeamEnds};
const OpponentBeamDef kQuellarSpecial2Def{kObjQuellar, a::QuellarSpecial3, kNoObject, kMeetsRightward, kBeamEnds};

using ObjQuellarSpecial1 = Defined<OpponentBeam, kQuellarSpecial1Def>;
using ObjQuellarSpecial2 = Defined<OpponentBeam, kQuellarSpecial2Def>;

// Trail segments.
const TrailDef kAura1Def{kObjZorvannSpecial1, true};
const TrailDef kAura2Def{kObjZorvannSpecial2, false};
const TrailDef kAura3Def{kObjZorvannSpecial3, true};
const TrailDef kAura4Def{kObjZorvannSpecial4, false};

using ObjZorvannSpecialAura1 = Defined<TrailSegment, kAura1Def>;
using ObjZorvannSpecialAura2 = Defined<TrailSegment, kAura2Def>;
using ObjZorvannSpecialAura3 = Defined<TrailSegment, kAura3Def>;
using ObjZorvannSpecialAura4 = Defined<TrailSegment, kAura4Def>;

}  // namespace

#define SKY_ZORVANN_PROJECTILE(Class, Name, Index, Sprite, Oncoming) \
  SKY_OBJECT(Class, {.name = Name, .index = Index, .sprite = Sprite,  \
                     .collides = {Oncoming, "objQuellar", "objPared"}})
SKY_ZORVANN_PROJECTILE(ObjZorvannSpecial1, "objZorvannSpecial1", kObjZorvannSpecial1, a::sZorvannSpecial,
                       "objQuellarSpecial2");
SKY_ZORVANN_PROJECTILE(ObjZorvannSpecial2, "objZorvannSpecial2", kObjZorvannSpecial2, a::sZorvannSpecial,
                       "objQuellarSpecial1");
SKY_ZORVANN_PROJECTILE(ObjZorvannSpecial3, "objZorvannSpecial3", kObjZorvannSpecial3, a::sZorvannQoru,
                       "objQuellarSpecial2");
SKY_ZORVANN_PROJECTILE(ObjZorvannSpecial4, "objZorvannSpecial4", kObjZorvannSpecial4, a::sZorvannQoru,
                       "objQuellarSpecial1");

SKY_OBJECT(ObjQuellarBullet, {.name = "objQuellarBullet", .index = kObjQuellarBullet, .sprite = a::sQuellarBullet,
                              .collides = {"objZorvannSpecial1", "objZorvannSpecial2", "objZorvannSpecial3",
                                           "objZorvannSpecial4", "objDakroLyrnSpecial1", "objDakroLyrnSpecial2",
                                           "objDakroLyrnSpecial3", "objDakroLyrnSpecial4", "objDakroLyrBullet1",
                                           "objDakroLyrBullet2"}});

SKY_OBJECT(ObjQuellarSpecial1, {.name = "objQuellarSpecial1", .index = kObjQuellarSpecial1,
                                .sprite = a::sQuellarQoru,
                                .collides = {"objZorvannSpecial2", "objZorvannSpecial4", "objDakroLyrnSpecial2",
                                             "objDakroLyrnSpecial4", "objZorvannLyr", "objPared"}});
SKY_OBJECT(ObjQuellarSpecial2, {.name = "objQuellarSpecial2", .index = kObjQuellarSpecial2,
                                .sprite = a::sQuellarQoru,
                                .collides = {"objZorvannSpecial1", "objZorvannSpecial3", "objDakroLyrnSpecial1",
                                             "objDakroLyrnSpecial3", "objZorvannLyr", "objPared"}});

SKY_OBJECT(ObjZorvannSpecialAura1, {.name = "objZorvannSpecialAura1", .index = kObjZorvannSpecialAura1,
                                    .sprite = a::sZorvannSpecialAura, .depth = 1});
SKY_OBJECT(ObjZorvannSpecialAura2, {.name = "objZorvannSpecialAura2", .index = kObjZorvannSpecialAura2,
                                    .sprite = a::sZorvannSpecialAura, .depth = 1});
SKY_OBJECT(ObjZorvannSpecialAura3, {.name = "objZorvannSpecialAura3", .index = kObjZorvannSpecialAura3,
                                    .sprite = a::sZorvannAura, .depth = 1});
SKY_OBJECT(ObjZorvannSpecialAura4, {.name = "objZorvannSpecialAura4", .index = kObjZorvannSpecialAura4,
                                    .sprite = a::sZorvannAura, .depth = 1});

}  // namespace sky::stage06
