// Stage 1's projectiles: the player's energy blasts, specials and beams with
// their trails, the opponent's energy blast (which stage 7's opponent fires
// again) and beams with their trails.
#include "asset_names.h"
#include "core/defined.h"
#include "core/core_objects.h"
#include "core/projectiles.h"
#include "stage01_objects.h"
#include "stages/stage07/stage07_objects.h"

namespace sky::stage01 {

using namespace core;
namespace a = sky::asset;

namespace {

// Energy blasts.
const EnergyBlastDef kBulletDef{{kObjVeskQoru2}};
const EnergyBlastDef kBullet1Def{{kObjVeskQoru}};
// The opponent's blast, fired again by stage 7's opponent: it ends on any
// special or beam of stage 1's form or of stage 7's.
const EnergyBlastDef kBullet2Def{{kObjQoru, kObjQoru2, kObjSpecial1, kObjSpecial2, stage07::kObjOrviSpecial1,
                                  stage07::kObjOrviSpecial2, stage07::kObjOrviSpecial3,
                                  stage07::kObjOrviSpecial4}};

using ObjBullet = Defined<EnergyBlast, kBulletDef>;
using ObjBullet1 = Defined<EnergyBlast, kBullet1Def>;
using ObjBullet2 = Defined<EnergyBlast, kBullet2Def>;

// The player's specials and beams.
const std::vector<ObjectId> kOwners{kSPersonaje};
const std::vector<ObjectId> kVeskBeams{kObjVeskQoru, kObjVeskQoru2};
const std::vector<ObjectId> kEnds{kSPrueba, kObjPared};

const PlayerProjectileDef kSpecial1Def{kOwners, kObjSpecialAura, kVeskBeams, kEnds, a::soundClash};
const PlayerProjectileDef kSpecial2Def{kOwners, kObjSpecialAura1, kVeskBeams, kEnds, a::soundClash};
const PlayerProjectileDef kQoruDef{kOwners, kObjAura, kVeskBeams, kEnds, a::soundClash};
const PlayerProjectileDef kQoru2Def{kOwners, kObjAura1, kVeskBeams, kEnds, a::soundClash};

using ObjSpecial1 = Defined<PlayerProjectile, kSpecial1Def>;
using ObjSpecial2 = Defined<PlayerProjectile, kSpecial2Def>;
using ObjQoru = Defined<PlayerProjectile, kQoruDef>;
using ObjQoru2 = Defined<PlayerProjectile, kQoru2Def>;

// The opponent's beams.
const std::vector<ObjectId> kPlayerProjectiles{kObjQoru, kObjQoru2, kObjSpecial1, kObjSpecial2};
const std::vector<ObjectId> kBeamEnds{kSPersonaje, kObjPared};
const OpponentBeamDef kVeskQoruDef{kSPrueba, a::sEnemigoSpecial2, kObjVeskAura, kPlayerProjectiles, kBeamEnds};
const OpponentBeamDef kVeskQoru2Def{kSPrueba, a::sEnemigoSpecial2, kObjVeskAura2, kPlayerProjectiles, kBeamEnds};

using ObjVeskQoru = Defined<OpponentBeam, kVeskQoruDef>;
using ObjVeskQoru2 = Defined<OpponentBeam, kVeskQoru2Def>;

// Trail segments.
const TrailDef kSpecialAuraDef{kObjSpecial1, true};
const TrailDef kSpecialAura1Def{kObjSpecial2, false};
const TrailDef kAuraDef{kObjQoru, true};
const TrailDef kAura1Def{kObjQoru2, false};
const TrailDef kVeskAuraDef{kObjVeskQoru, true};
const TrailDef kVeskAura2Def{kObjVeskQoru2, false};

using ObjSpecialAura = Defined<TrailSegment, kSpecialAuraDef>;
using ObjSpecialAura1 = Defined<TrailSegment, kSpecialAura1Def>;
using ObjAura = Defined<TrailSegment, kAuraDef>;
using ObjAura1 = Defined<TrailSegment, kAura1Def>;
using ObjVeskAura = Defined<TrailSegment, kVeskAuraDef>;
using ObjVeskAura2 = Defined<TrailSegment, kVeskAura2Def>;

}  // namespace

SKY_OBJECT(ObjBullet, {.name = "objBullet", .index = kObjBullet, .sprite = a::sBullet,
                       .collides = {"objVeskQoru2"}});
SKY_OBJECT(ObjBullet1, {.name = "objBullet1", .index = kObjBullet1, .sprite = a::sBullet,
                        .collides = {"objVeskQoru"}});
SKY_OBJECT(ObjBullet2, {.name = "objBullet2", .index = kObjBullet2, .sprite = a::sBullet2,
                        .collides = {"objQoru", "objQoru2", "objSpecial1", "objSpecial2", "objOrviSpecial1",
                                     "objOrviSpecial2", "objOrviSpecial3", "objOrviSpecial4"}});

#define SKY_PLAYER_PROJECTILE(Class, Name, Index, Sprite)                            \
  SKY_OBJECT(Class, {.name = Name, .index = Index, .sprite = Sprite,                 \
                     .collides = {"objVeskQoru", "objVeskQoru2", "sPrueba", "objPared"}})
SKY_PLAYER_PROJECTILE(ObjSpecial1, "objSpecial1", kObjSpecial1, a::sSpecial);
SKY_PLAYER_PROJECTILE(ObjSpecial2, "objSpecial2", kObjSpecial2, a::sSpecial);
SKY_PLAYER_PROJECTILE(ObjQoru, "objQoru", kObjQoru, a::sQoru);
SKY_PLAYER_PROJECTILE(ObjQoru2, "objQoru2", kObjQoru2, a::sQoru);

#define SKY_OPPONENT_BEAM(Class, Name, Index)                                        \
  SKY_OBJECT(Class, {.name = Name, .index = Index, .sprite = a::sVeskQoru,           \
                     .collides = {"objQoru", "objQoru2", "objSpecial1", "objSpecial2", \
                                  "sPersonaje", "objPared"}})
SKY_OPPONENT_BEAM(ObjVeskQoru, "objVeskQoru", kObjVeskQoru);
SKY_OPPONENT_BEAM(ObjVeskQoru2, "objVeskQoru2", kObjVeskQoru2);

SKY_OBJECT(ObjSpecialAura, {.name = "objSpecialAura", .index = kObjSpecialAura, .sprite = a::sSpecialAura, .depth = 1});
SKY_OBJECT(ObjSpecialAura1, {.name = "objSpecialAura1", .index = kObjSpecialAura1, .sprite = a::sSpecialAura, .depth = 1});
SKY_OBJECT(ObjAura, {.name = "objAura", .index = kObjAura, .sprite = a::sAura, .depth = 1});
SKY_OBJECT(ObjAura1, {.name = "objAura1", .index = kObjAura1, .sprite = a::sAura, .depth = 1});
SKY_OBJECT(ObjVeskAura, {.name = "objVeskAura", .index = kObjVeskAura, .sprite = a::sVeskAura, .depth = 1});
SKY_OBJECT(ObjVeskAura2, {.name = "objVeskAura2", .index = kObjVeskAura2, .sprite = a::sVeskAura, .depth = 1});

}  // namespace sky::stage01
