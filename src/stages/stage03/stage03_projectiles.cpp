// Stage 3's projectiles: the player form's specials and beams with their
// trails and its energy blasts (fired again by the forms of stages 6, 7, 13
// and 15), the opponent's energy blast and its beams, which leave no trail.
// Every special, beam and blast here meets only the oncoming beam of the
// other side; those flying the same way pass through each other.
#include "asset_names.h"
#include "core/defined.h"
#include "core/core_objects.h"
#include "core/projectiles.h"
#include "stage03_objects.h"
#include "stages/stage06/stage06_objects.h"
#include "stages/stage07/stage07_objects.h"
#include "stages/stage13/stage13_objects.h"

namespace sky::stage03 {

using namespace core;
namespace a = sky::asset;

namespace {

// Energy blasts of the player forms: each ends on the opponent beams flying
// toward it, in stage 3 and in the later stages that fire it again.
const EnergyBlastDef kBullet1Def{{kObjMorduSpecial2, stage06::kObjQuellarSpecial2,
                                  stage07::kObjDakroSpecial2, stage13::kObjPellanSpecial2}};
const EnergyBlastDef kBullet2Def{{kObjMorduSpecial1, stage06::kObjQuellarSpecial1,
                                  stage07::kObjDakroSpecial1, stage13::kObjPellanSpecial1}};
// The opponent's blast ends on any of the form's specials and beams.
const EnergyBlastDef kMorduBulletDef{
    {kObjDakroDovQoru1, kObjDakroDovQoru2, kObjDakroDovSpecial1, kObjDakroDovSpecial2}};

using ObjDakroDovBullet1 = Defined<EnergyBlast, kBullet1Def>;
using ObjDakroDovBullet2 = Defined<EnergyBlast, kBullet2Def>;
using ObjMorduBullet = Defined<EnergyBlast, kMorduBulletDef>;

// The player form's specials and beams.
const std::vector<ObjectId> kOwners{kObjDakroDov};
const std::vector<ObjectId> kFromTheRight{kObjMorduSpecial2};  // meets those flying right
const std::vector<ObjectId> kFromTheLeft{kObjMorduSpecial1};   // meets those flying left
const std::vector<ObjectId> kEnds{kObjMordu, kObjPared};

const PlayerProjectileDef kSpecial1Def{kOwners, kObjDakroDovSpecialAura1, kFromTheRight, kEnds, a::soundClash};
const PlayerProjectileDef kSpecial2Def{kOwners, kObjDakroDovSpecialAura2, kFromTheLeft, kEnds, a::soundClash};
const PlayerProjectileDef kQoru1Def{kOwners, kObjDakroDovQoruAura1, kFromTheRight, kEnds, a::soundClash};
const PlayerProjectileDef kQoru2Def{kOwners, kObjDakroDovQoruAura2, kFromTheLeft, kEnds, a::soundClash};

using ObjDakroDovSpecial1 = Defined<PlayerProjectile, kSpecial1Def>;
using ObjDakroDovSpecial2 = Defined<PlayerProjectile, kSpecial2Def>;
using ObjDakroDovQoru1 = Defined<PlayerProjectile, kQoru1Def>;
using ObjDakroDovQoru2 = Defined<PlayerProjectile, kQoru2Def>;

// The opponent's beams.
const std::vector<ObjectId> kMeetsLeftward{kObjDakroDovQoru2, kObjDakroDovSpecial2};
const std::vector<ObjectId> kMeetsRightward{kObjDakroDovQoru1, kObjDakroDovSpecial1};
const std::vector<ObjectId> kBeamEnds{kObjDakroDov, kObjPared};
const OpponentBeamDef kMorduSpecial1Def{kObjMordu, a::sMorduSpecial, kNoObject, kMeetsLeftward, kBeamEnds};
const OpponentBeamDef kMorduSpecial2Def{kObjMordu, a::sMorduSpecial, kNoObject, kMeetsRightward, kBeamEnds};

using ObjMorduSpecial1 = Defined<OpponentBeam, kMorduSpecial1Def>;
using ObjMorduSpecial2 = Defined<OpponentBeam, kMorduSpecial2Def>;

// Trail segments.
const TrailDef kSpecialAura1Def{kObjDakroDovSpecial1, true};
const TrailDef kSpecialAura2Def{kObjDakroDovSpecial2, false};
const TrailDef kQoruAura1Def{kObjDakroDovQoru1, true};
const TrailDef kQoruAura2Def{kObjDakroDovQoru2, false};

using ObjDakroDovSpecialAura1 = Defined<TrailSegment, kSpecialAura1Def>;
using ObjDakroDovSpecialAura2 = Defined<TrailSegment, kSpecialAura2Def>;
using ObjDakroDovQoruAura1 = Defined<TrailSegment, kQoruAura1Def>;
using ObjDakroDovQoruAura2 = Defined<TrailSegment, kQoruAura2Def>;

}  // namespace

// The blasts name the beams of the stages registered so far: the later
// stages' beams join the lists once those stages register them.
SKY_OBJECT(ObjDakroDovBullet1, {.name = "objDakroDovBullet1", .index = kObjDakroDovBullet1,
                                .sprite = a::sBulletDov,
                                .collides = {"objMorduSpecial2", "objQuellarSpecial2", "objDakroSpecial2"}});
SKY_OBJECT(ObjDakroDovBullet2, {.name = "objDakroDovBullet2", .index = kObjDakroDovBullet2,
                                .sprite = a::sBulletDov,
                                .collides = {"objMorduSpecial1", "objQuellarSpecial1", "objDakroSpecial1"}});
SKY_OBJECT(ObjMorduBullet, {.name = "objMorduBullet", .index = kObjMorduBullet, .sprite = a::sMorduBullet,
                            .collides = {"objDakroDovQoru1", "objDakroDovQoru2", "objDakroDovSpecial1",
                                         "objDakroDovSpecial2"}});

#define SKY_DAKRO_DOV_PROJECTILE(Class, Name, Index, Sprite, Oncoming)    \
  SKY_OBJECT(Class, {.name = Name, .index = Index, .sprite = Sprite,      \
                     .collides = {Oncoming, "objMordu", "objPared"}})
SKY_DAKRO_DOV_PROJECTILE(ObjDakroDovSpecial1, "objDakroDovSpecial1", kObjDakroDovSpecial1,
                         a::sSpecialDov, "objMorduSpecial2");
SKY_DAKRO_DOV_PROJECTILE(ObjDakroDovSpecial2, "objDakroDovSpecial2", kObjDakroDovSpecial2,
                         a::sSpecialDov, "objMorduSpecial1");
SKY_DAKRO_DOV_PROJECTILE(ObjDakroDovQoru1, "objDakroDovQoru1", kObjDakroDovQoru1, a::sQoruDov,
                         "objMorduSpecial2");
SKY_DAKRO_DOV_PROJECTILE(ObjDakroDovQoru2, "objDakroDovQoru2", kObjDakroDovQoru2, a::sQoruDov,
                         "objMorduSpecial1");

SKY_OBJECT(ObjMorduSpecial1, {.name = "objMorduSpecial1", .index = kObjMorduSpecial1, .sprite = a::sMorduQoru,
                              .collides = {"objDakroDovQoru2", "objDakroDovSpecial2", "objDakroDov", "objPared"}});
SKY_OBJECT(ObjMorduSpecial2, {.name = "objMorduSpecial2", .index = kObjMorduSpecial2, .sprite = a::sMorduQoru,
                              .collides = {"objDakroDovQoru1", "objDakroDovSpecial1", "objDakroDov", "objPared"}});

SKY_OBJECT(ObjDakroDovSpecialAura1, {.name = "objDakroDovSpecialAura1", .index = kObjDakroDovSpecialAura1,
                                     .sprite = a::sSpecialAuraDov, .depth = 1});
SKY_OBJECT(ObjDakroDovSpecialAura2, {.name = "objDakroDovSpecialAura2", .index = kObjDakroDovSpecialAura2,
                                     .sprite = a::sSpecialAuraDov, .depth = 1});
SKY_OBJECT(ObjDakroDovQoruAura1, {.name = "objDakroDovQoruAura1", .index = kObjDakroDovQoruAura1,
                                  .sprite = a::sAuraDov, .depth = 1});
SKY_OBJECT(ObjDakroDovQoruAura2, {.name = "objDakroDovQoruAura2", .index = kObjDakroDovQoruAura2,
                                  .sprite = a::sAuraDov, .depth = 1});

}  // namespace sky::stage03
