// Stage 4's projectiles: the player form's specials and beams with their
// trails (fired again by stage 9's form) and its energy blasts (fired again
// by the forms of stages 5, 9, 10 and 14), the opponent's energy blast and
// its beams with their trails.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/defined.h"
#include "core/projectiles.h"
#include "stage04_objects.h"
#include "stages/stage05/stage05_objects.h"
#include "stages/stage06/stage06_objects.h"
#include "stages/stage09/stage09_objects.h"

namespace sky::stage04 {

using namespace core;
namespace a = sky::asset;

namespace {

// Energy blasts of the player forms: each ends on the blasts and beams of
// stages 4, 5, 6 and 9 listed here and passes through the rest. The
// rightward one passes through the rightward beams of stages 4, 5 and 9 and
// the stage-5 blast; the leftward one only through the leftward beams of
// stages 5 and 9.
const EnergyBlastDef kBullet1Def{{kObjBrakkaBullet, kObjBrakkaSpecial2, stage05::kObjSivoSpecial2,
                                  stage06::kObjQuellarBullet, stage09::kObjYaskaSpecial2,
                                  stage09::kObjYaskaBullet}};
const EnergyBlastDef kBullet2Def{{kObjBrakkaBullet, kObjBrakkaSpecial1, kObjBrakkaSpecial2,
                                  stage05::kObjSivvoBullet, stage05::kObjSivoSpecial1,
                                  stage06::kObjQuellarBullet, stage09::kObjYaskaSpecial1,
                                  stage09::kObjYaskaBullet}};
// The opponent's blast ends on any of the form's specials and beams.
const EnergyBlastDef kBrakkaBulletDef{
    {kObjDakroLyrSpecial1, kObjDakroLyrSpecial2, kObjDakroLyrQoru1, kObjDakroLyrQoru2}};

using ObjDakroLyrBullet1 = Defined<EnergyBlast, kBullet1Def>;
using ObjDakroLyrBullet2 = Defined<EnergyBlast, kBullet2Def>;
using ObjBrakkaBullet = Defined<EnergyBlast, kBrakkaBulletDef>;

// The player form's specials and beams act for objDakroLyr, or for
// objDakroLyr2 in stage 9; each meets only the oncoming opponent beam.
const std::vector<ObjectId> kOwners{kObjDakroLyr, stage09::kObjDakroLyr2};
const std::vector<ObjectId> kFromTheRight{kObjBrakkaSpecial2, stage09::kObjYaskaSpecial2};
const std::vector<ObjectId> kFromTheLeft{kObjBrakkaSpecial1, stage09::kObjYaskaSpecial1};
const std::vector<ObjectId> kEnds{kObjBrakka, kObjPared, stage09::kObjYaska};

const PlayerProjectileDef kSpecial1Def{kOwners, kObjDakroLyrSpecialAura1, kFromTheRight, kEnds, a::soundClash};
const PlayerProjectileDef kSpecial2Def{kOwners, kObjDakroLyrSpecialAura2, kFromTheLeft, kEnds, a::soundClash};
const PlayerProjectileDef kQoru1Def{kOwners, kObjDakroLyrQoruAura1, kFromTheRight, kEnds, a::soundClash};
const PlayerProjectileDef kQoru2Def{kOwners, kObjDakroLyrQoruAura2, kFromTheLeft, kEnds, a::soundClash};

using ObjDakroLyrSpecial1 = Defined<PlayerProjectile, kSpecial1Def>;
using ObjDakroLyrSpecial2 = Defined<PlayerProjectile, kSpecial2Def>;
using ObjDakroLyrQoru1 = Defined<PlayerProjectile, kQoru1Def>;
using ObjDakroLyrQoru2 = Defined<PlayerProjectile, kQoru2Def>;

// The opponent's beams: the leftward one lays its trail 10 px to its left,
// and a beam that ends as the opponent leaves its fire pose puts it in Move.
constexpr double kLeftTrailX = -10;
const std::vector<ObjectId> kBeamEnds{kObjDakroLyr, kObjPared};
const OpponentBeamDef kBrakkaSpecial1Def{.owner = kObjBrakka, .fireSprite = a::sBrakkaSpecial2,
                                         .trail = kObjBrakkaAura1,
                                         .locksWith = {kObjDakroLyrSpecial2, kObjDakroLyrQoru2},
                                         .endsOn = kBeamEnds, .fadeReturnsToMove = true};
const OpponentBeamDef kBrakkaSpecial2Def{.owner = kObjBrakka, .fireSprite = a::sBrakkaSpecial2,
                                         .trail = kObjBrakkaAura2,
                                         .locksWith = {kObjDakroLyrSpecial1, kObjDakroLyrQoru1},
                                         .endsOn = kBeamEnds, .trailX = kLeftTrailX,
                                         .fadeReturnsToMove = true};

using ObjBrakkaSpecial1 = Defined<OpponentBeam, kBrakkaSpecial1Def>;
using ObjBrakkaSpecial2 = Defined<OpponentBeam, kBrakkaSpecial2Def>;

// Trail segments.
const TrailDef kSpecialAura1Def{kObjDakroLyrSpecial1, true};
const TrailDef kSpecialAura2Def{kObjDakroLyrSpecial2, false};
const TrailDef kQoruAura1Def{kObjDakroLyrQoru1, true};
const TrailDef kQoruAura2Def{kObjDakroLyrQoru2, false};
const TrailDef kBrakkaAura1Def{kObjBrakkaSpecial1, true};
const TrailDef kBrakkaAura2Def{kObjBrakkaSpecial2, false};

using ObjDakroLyrSpecialAura1 = Defined<TrailSegment, kSpecialAura1Def>;
using ObjDakroLyrSpecialAura2 = Defined<TrailSegment, kSpecialAura2Def>;
using ObjDakroLyrQoruAura1 = Defined<TrailSegment, kQoruAura1Def>;
using ObjDakroLyrQoruAura2 = Defined<TrailSegment, kQoruAura2Def>;
using ObjBrakkaAura1 = Defined<TrailSegment, kBrakkaAura1Def>;
using ObjBrakkaAura2 = Defined<TrailSegment, kBrakkaAura2Def>;

}  // namespace

// Stage 9's objects join these lists once that stage registers them (their
// indices are in the defs above already).
SKY_OBJECT(ObjDakroLyrBullet1, {.name = "objDakroLyrBullet1", .index = kObjDakroLyrBullet1,
                                .sprite = a::sBulletLyr,
                                .collides = {"objBrakkaBullet", "objBrakkaSpecial2", "objSivoSpecial2",
                                             "objQuellarBullet"}});
SKY_OBJECT(ObjDakroLyrBullet2, {.name = "objDakroLyrBullet2", .index = kObjDakroLyrBullet2,
                                .sprite = a::sBulletLyr,
                                .collides = {"objBrakkaBullet", "objBrakkaSpecial1", "objBrakkaSpecial2",
                                             "objSivvoBullet", "objSivoSpecial1", "objQuellarBullet"}});
SKY_OBJECT(ObjBrakkaBullet, {.name = "objBrakkaBullet", .index = kObjBrakkaBullet, .sprite = a::sBrakkaBullet,
                             .collides = {"objDakroLyrSpecial1", "objDakroLyrSpecial2", "objDakroLyrQoru1",
                                          "objDakroLyrQoru2"}});

#define SKY_DAKRO_LYR_PROJECTILE(Class, Name, Index, Sprite, Oncoming)  \
  SKY_OBJECT(Class, {.name = Name, .index = Index, .sprite = Sprite,    \
                     .collides = {Oncoming, "objBrakka", "objPared"}})
SKY_DAKRO_LYR_PROJECTILE(ObjDakroLyrSpecial1, "objDakroLyrSpecial1", kObjDakroLyrSpecial1, a::sSpecialLyr,
                         "objBrakkaSpecial2");
SKY_DAKRO_LYR_PROJECTILE(ObjDakroLyrSpecial2, "objDakroLyrSpecial2", kObjDakroLyrSpecial2, a::sSpecialLyr,
                         "objBrakkaSpecial1");
SKY_DAKRO_LYR_PROJECTILE(ObjDakroLyrQoru1, "objDakroLyrQoru1", kObjDakroLyrQoru1, a::sQoruLyr,
                         "objBrakkaSpecial2");
SKY_DAKRO_LYR_PROJECTILE(ObjDakroLyrQoru2, "objDakroLyrQoru2", kObjDakroLyrQoru2, a::sQoruLyr,
                         "objBrakkaSpecial1");

SKY_OBJECT(ObjBrakkaSpecial1, {.name = "objBrakkaSpecial1", .index = kObjBrakkaSpecial1, .sprite = a::sBrakkaQoru,
                               .collides = {"objDakroLyrSpecial2", "objDakroLyrQoru2", "objDakroLyr", "objPared"}});
SKY_OBJECT(ObjBrakkaSpecial2, {.name = "objBrakkaSpecial2", .index = kObjBrakkaSpecial2, .sprite = a::sBrakkaQoru,
                               .collides = {"objDakroLyrSpecial1", "objDakroLyrQoru1", "objDakroLyr", "objPared"}});

SKY_OBJECT(ObjDakroLyrSpecialAura1, {.name = "objDakroLyrSpecialAura1", .index = kObjDakroLyrSpecialAura1,
                                     .sprite = a::sSpecialAuraLyr, .depth = 1});
SKY_OBJECT(ObjDakroLyrSpecialAura2, {.name = "objDakroLyrSpecialAura2", .index = kObjDakroLyrSpecialAura2,
                                     .sprite = a::sSpecialAuraLyr, .depth = 1});
SKY_OBJECT(ObjDakroLyrQoruAura1, {.name = "objDakroLyrQoruAura1", .index = kObjDakroLyrQoruAura1,
                                  .sprite = a::sAuraLyr, .depth = 1});
SKY_OBJECT(ObjDakroLyrQoruAura2, {.name = "objDakroLyrQoruAura2", .index = kObjDakroLyrQoruAura2,
                                  .sprite = a::sAuraLyr, .depth = 1});
SKY_OBJECT(ObjBrakkaAura1, {.name = "objBrakkaAura1", .index = kObjBrakkaAura1, .sprite = a::sBrakkaAura,
                            .depth = 1});
SKY_OBJECT(ObjBrakkaAura2, {.name = "objBrakkaAura2", .index = kObjBrakkaAura2, .sprite = a::sBrakkaAura,
                            .depth = 1});

}  // namespace sky::stage04
