// Stage 2's projectiles: the player's specials (no trail), beams with their
// trails and energy blasts, which stage 8's form fires again (and stages 12
// and 17 the energy blasts); the opponent's energy blast, which stage 8's
// opponent fires again, and its beams with their trails.
#include "asset_names.h"
#include "core/defined.h"
#include "core/core_objects.h"
#include "core/projectiles.h"
#include "stage02_objects.h"
#include "stages/stage08/stage08_objects.h"
#include "stages/stage12/stage12_objects.h"
#include "stages/stage16/stage16_objects.h"

namespace sky::stage02 {

using namespace core;
using namespace stage08;
namespace a = sky::asset;

namespace {

// The player's energy blasts: each ends on the opponent beam flying toward
// it in stage 2, 8, 12 or 17, and on the stage-12/17 opponents' blast.
const EnergyBlastDef kBullet1Def{{kObjVeskRhenQoru2, kObjValdricSpecial2, stage12::kObjObraxSpecial2,
                                  stage16::kObjObrax2Special2, stage12::kObjObraxBullet}};
const EnergyBlastDef kBullet2Def{{kObjVeskRhenQoru, kObjValdricSpecial1, stage12::kObjObraxSpecial1,
                                  stage16::kObjObrax2Special1, stage12::kObjObraxBullet}};
// The opponent's energy blast ends on any stage-2 special or beam.
const EnergyBlastDef kVeskBulletDef{{kObjBang, kObjBang2, kObjImrelGun1, kObjImrelGun2}};

using ObjImrelBullet1 = Defined<EnergyBlast, kBullet1Def>;
using ObjImrelBullet2 = Defined<EnergyBlast, kBullet2Def>;
using ObjVeskBullet = Defined<EnergyBlast, kVeskBulletDef>;

// The player's specials and beams act for objImrelLyr, or for objImrel2 in
// stage 8. They lock with either stage-2 opponent beam, and with the stage-8
// opponent beam that flies toward them.
const std::vector<ObjectId> kOwners{kObjImrelLyr, kObjImrel2};
const std::vector<ObjectId> kRightLocks{kObjVeskRhenQoru, kObjVeskRhenQoru2, kObjValdricSpecial2};
const std::vector<ObjectId> kLeftLocks{kObjVeskRhenQoru, kObjVeskRhenQoru2, kObjValdricSpecial1};
const std::vector<ObjectId> kEnds{kObjVeskRhen, kObjPared, kObjValdric};

const PlayerProjectileDef kBangDef{kOwners, kNoObject, kRightLocks, kEnds, a::soundClash};
const PlayerProjectileDef kBang2Def{kOwners, kNoObject, kLeftLocks, kEnds, a::soundClash};
const PlayerProjectileDef kGun1Def{kOwners, kObjImrelAura1, kRightLocks, kEnds, a::soundClash};
const PlayerProjectileDef kGun2Def{kOwners, kObjImrelAura2, kLeftLocks, kEnds, a::soundClash};

using ObjBang = Defined<PlayerProjectile, kBangDef>;
using ObjBang2 = Defined<PlayerProjectile, kBang2Def>;
using ObjImrelGun1 = Defined<PlayerProjectile, kGun1Def>;
using ObjImrelGun2 = Defined<PlayerProjectile, kGun2Def>;

// The opponent's beams lock only with the player projectile flying toward them.
const std::vector<ObjectId> kBeamEnds{kObjImrelLyr, kObjPared};
const OpponentBeamDef kQoruDef{kObjVeskRhen, a::veskSpecial5, kObjVeskRhenAura1,
                               {kObjImrelGun2, kObjBang2}, kBeamEnds};
const OpponentBeamDef kQoru2Def{kObjVeskRhen, a::veskSpecial5, kObjVeskRhenAura2,
                                {kObjImrelGun1, kObjBang}, kBeamEnds};

using ObjVeskRhenQoru = Defined<OpponentBeam, kQoruDef>;
using ObjVeskRhenQoru2 = Defined<OpponentBeam, kQoru2Def>;

// Trail segments.
const TrailDef kImrelAura1Def{kObjImrelGun1, true};
const TrailDef kImrelAura2Def{kObjImrelGun2, false};
const TrailDef kVeskRhenAura1Def{kObjVeskRhenQoru, true};
const TrailDef kVeskRhenAura2Def{kObjVeskRhenQoru2, false};

using ObjImrelAura1 = Defined<TrailSegment, kImrelAura1Def>;
using ObjImrelAura2 = Defined<TrailSegment, kImrelAura2Def>;
using ObjVeskRhenAura1 = Defined<TrailSegment, kVeskRhenAura1Def>;
using ObjVeskRhenAura2 = Defined<TrailSegment, kVeskRhenAura2Def>;

}  // namespace

// Handlers for stage 8, 12 and 16/17 objects join the lists below once those
// objects are registered (their indices are in the defs above already).
SKY_OBJECT(ObjImrelBullet1, {.name = "objImrelBullet1", .index = kObjImrelBullet1, .sprite = a::sImrelBullet,
                             .collides = {"objVeskRhenQoru2", "objValdricSpecial2"}});
SKY_OBJECT(ObjImrelBullet2, {.name = "objImrelBullet2", .index = kObjImrelBullet2, .sprite = a::sImrelBullet,
                             .collides = {"objVeskRhenQoru", "objValdricSpecial1"}});
SKY_OBJECT(ObjVeskBullet, {.name = "objVeskBullet", .index = kObjVeskBullet, .sprite = a::sVeskBullet,
                           .collides = {"objBang", "objBang2", "objImrelGun1", "objImrelGun2"}});

#define SKY_STAGE02_PROJECTILE(Class, Name, Index, Sprite)                                    \
  SKY_OBJECT(Class, {.name = Name, .index = Index, .sprite = Sprite,                          \
                     .collides = {"objVeskRhenQoru", "objVeskRhenQoru2", "objVeskRhen", "objPared",   \
                                  "objValdricSpecial1", "objValdricSpecial2", "objValdric"}})
SKY_STAGE02_PROJECTILE(ObjBang, "objBang", kObjBang, a::sBang);
SKY_STAGE02_PROJECTILE(ObjBang2, "objBang2", kObjBang2, a::sBang);
SKY_STAGE02_PROJECTILE(ObjImrelGun1, "objImrelGun1", kObjImrelGun1, a::sImrelGun);
SKY_STAGE02_PROJECTILE(ObjImrelGun2, "objImrelGun2", kObjImrelGun2, a::sImrelGun);

SKY_OBJECT(ObjVeskRhenQoru, {.name = "objVeskRhenQoru", .index = kObjVeskRhenQoru, .sprite = a::sVeskRhenQoru,
                             .collides = {"objImrelGun2", "objBang2", "objImrelLyr", "objPared"}});
SKY_OBJECT(ObjVeskRhenQoru2, {.name = "objVeskRhenQoru2", .index = kObjVeskRhenQoru2,
                              .sprite = a::sVeskRhenQoru,
                              .collides = {"objImrelGun1", "objBang", "objImrelLyr", "objPared"}});

SKY_OBJECT(ObjImrelAura1, {.name = "objImrelAura1", .index = kObjImrelAura1, .sprite = a::sImrelAura, .depth = 1});
SKY_OBJECT(ObjImrelAura2, {.name = "objImrelAura2", .index = kObjImrelAura2, .sprite = a::sImrelAura, .depth = 1});
SKY_OBJECT(ObjVeskRhenAura1, {.name = "objVeskRhenAura1", .index = kObjVeskRhenAura1, .sprite = a::sVeskRhenAura,
                              .depth = 1});
SKY_OBJECT(ObjVeskRhenAura2, {.name = "objVeskRhenAura2", .index = kObjVeskRhenAura2, .sprite = a::sVeskRhenAura,
                              .depth = 1});

}  // namespace sky::stage02
