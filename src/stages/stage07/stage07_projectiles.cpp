// Stage 7's projectiles: the player form's specials and beams with their
// trails, and the opponent's beams with theirs. The form fires stage 3's
// energy blasts and the opponent stage 1's. Every projectile here meets
// only the oncoming one of the other side; those flying the same way pass
// through each other.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/defined.h"
#include "core/projectiles.h"
#include "stage07_objects.h"

namespace sky::stage07 {

using namespace core;
namespace a = sky::asset;

namespace {

// The player form's specials and beams.
const std::vector<ObjectId> kOwners{kObjOrvi};
const std::vector<ObjectId> kFromTheRight{kObjDakroSpecial2};  // meets those flying right
const std::vector<ObjectId> kFromTheLeft{kObjDakroSpecial1};   // meets those flying left
const std::vector<ObjectId> kEnds{kObjDakro, kObjPared};

const PlayerProjectileDef kSpecial1Def{kOwners, kObjOrviSpecialAura1, kFromTheRight, kEnds, a::soundClash};
const PlayerProjectileDef kSpecial2Def{kOwners, kObjOrviSpecialAura2, kFromTheLeft, kEnds, a::soundClash};
const PlayerProjectileDef kSpecial3Def{kOwners, kObjOrviSpecialAura3, kFromTheRight, kEnds, a::soundClash};
const PlayerProjectileDef kSpecial4Def{kOwners, kObjOrviSpecialAura4, kFromTheLeft, kEnds, a::soundClash};

using ObjOrviSpecial1 = Defined<PlayerProjectile, kSpecial1Def>;
using ObjOrviSpecial2 = Defined<PlayerProjectile, kSpecial2Def>;
using ObjOrviSpecial3 = Defined<PlayerProjectile, kSpecial3Def>;
using ObjOrviSpecial4 = Defined<PlayerProjectile, kSpecial4Def>;

// The opponent's beams: each lives while objDakro shows its fire pose.
const std::vector<ObjectId> kMeetsLeftward{kObjOrviSpecial4, kObjOrviSpecial2};
const std::vector<ObjectId> kMeetsRightward{kObjOrviSpecial3, kObjOrviSpecial1};
const std::vector<ObjectId> kBeamEnds{kObjOrvi, kObjPared};
const OpponentBeamDef kDakroSpecial1Def{kObjDakro, a::DakroLyrnSpecial3, kObjDakroSpecialAura1, kMeetsLeftward,
                                        kBeamEnds};
const OpponentBeamDef kDakroSpecial2Def{kObjDakro, a::DakroLyrnSpecial3, kObjDakroSpecialAura2,
                                        kMeetsRightward, kBeamEnds};

using ObjDakroSpecial1 = Defined<OpponentBeam, kDakroSpecial1Def>;
using ObjDakroSpecial2 = Defined<OpponentBeam, kDakroSpecial2Def>;

// Trail segments.
const TrailDef kOrviAura1Def{kObjOrviSpecial1, true};
const TrailDef kOrviAura2Def{kObjOrviSpecial2, false};
const TrailDef kOrviAura3Def{kObjOrviSpecial3, true};
const TrailDef kOrviAura4Def{kObjOrviSpecial4, false};
const TrailDef kDakroAura1Def{kObjDakroSpecial1, true};
const TrailDef kDakroAura2Def{kObjDakroSpecial2, false};

using ObjOrviSpecialAura1 = Defined<TrailSegment, kOrviAura1Def>;
using ObjOrviSpecialAura2 = Defined<TrailSegment, kOrviAura2Def>;
using ObjOrviSpecialAura3 = Defined<TrailSegment, kOrviAura3Def>;
using ObjOrviSpecialAura4 = Defined<TrailSegment, kOrviAura4Def>;
using ObjDakroSpecialAura1 = Defined<TrailSegment, kDakroAura1Def>;
using ObjDakroSpecialAura2 = Defined<TrailSegment, kDakroAura2Def>;

}  // namespace

#define SKY_ORVI_PROJECTILE(Class, Name, Index, Sprite, Oncoming)   \
  SKY_OBJECT(Class, {.name = Name, .index = Index, .sprite = Sprite, \
                     .collides = {Oncoming, "objDakro", "objPared"}})
SKY_ORVI_PROJECTILE(ObjOrviSpecial1, "objOrviSpecial1", kObjOrviSpecial1, a::sOrviSpecial, "objDakroSpecial2");
SKY_ORVI_PROJECTILE(ObjOrviSpecial2, "objOrviSpecial2", kObjOrviSpecial2, a::sOrviSpecial, "objDakroSpecial1");
SKY_ORVI_PROJECTILE(ObjOrviSpecial3, "objOrviSpecial3", kObjOrviSpecial3, a::sOrviQoru, "objDakroSpecial2");
SKY_ORVI_PROJECTILE(ObjOrviSpecial4, "objOrviSpecial4", kObjOrviSpecial4, a::sOrviQoru, "objDakroSpecial1");

SKY_OBJECT(ObjDakroSpecial1, {.name = "objDakroSpecial1", .index = kObjDakroSpecial1, .sprite = a::sDakroQoru,
                              .collides = {"objOrviSpecial4", "objOrviSpecial2", "objOrvi", "objPared"}});
SKY_OBJECT(ObjDakroSpecial2, {.name = "objDakroSpecial2", .index = kObjDakroSpecial2, .sprite = a::sDakroQoru,
                              .collides = {"objOrviSpecial3", "objOrviSpecial1", "objOrvi", "objPared"}});

#define SKY_STAGE07_TRAIL(Class, Name, Index, Sprite) \
  SKY_OBJECT(Class, {.name = Name, .index = Index, .sprite = Sprite, .depth = 1})
SKY_STAGE07_TRAIL(ObjOrviSpecialAura1, "objOrviSpecialAura1", kObjOrviSpecialAura1, a::sOrviSpecialAura);
SKY_STAGE07_TRAIL(ObjOrviSpecialAura2, "objOrviSpecialAura2", kObjOrviSpecialAura2, a::sOrviSpecialAura);
SKY_STAGE07_TRAIL(ObjOrviSpecialAura3, "objOrviSpecialAura3", kObjOrviSpecialAura3, a::sOrviAura);
SKY_STAGE07_TRAIL(ObjOrviSpecialAura4, "objOrviSpecialAura4", kObjOrviSpecialAura4, a::sOrviAura);
SKY_STAGE07_TRAIL(ObjDakroSpecialAura1, "objDakroSpecialAura1", kObjDakroSpecialAura1, a::sDakroAura);
SKY_STAGE07_TRAIL(ObjDakroSpecialAura2, "objDakroSpecialAura2", kObjDakroSpecialAura2, a::sDakroAura);

}  // namespace sky::stage07
