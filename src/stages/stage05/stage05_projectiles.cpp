// Stage 5's projectiles: the player form's specials with their trails and
// its beams, which leave none (stage 10's form fires the same set again), the
// opponent's energy blast, its beams with their trails and the hit animation
// its blast leaves on the form. A special or beam meets only the oncoming
// beam of the other side; those flying the same way pass through each other.
#include "asset_names.h"
#include "core/core_objects.h"
#include "core/defined.h"
#include "core/hit_animation.h"
#include "core/projectiles.h"
#include "stage05_objects.h"
#include "stages/stage06/stage06_objects.h"

namespace sky::stage05 {

using namespace core;
namespace a = sky::asset;

namespace {

// The player form's specials and beams act for objDakroLyrn, or for
// objDakroLyrn2 in stage 10, and lock with the opponent beam of either stage
// that flies toward them.
const std::vector<ObjectId> kOwners{kObjDakroLyrn, kObjDakroLyrn2};
const std::vector<ObjectId> kFromTheRight{kObjSivoSpecial2, stage06::kObjQuellarSpecial2};
const std::vector<ObjectId> kFromTheLeft{kObjSivoSpecial1, stage06::kObjQuellarSpecial1};
const std::vector<ObjectId> kEnds{kObjSivo, kObjPared};

const PlayerProjectileDef kSpecial1Def{kOwners, kObjDakroLyrnSpecialAura1, kFromTheRight, kEnds, a::soundClash};
const PlayerProjectileDef kSpecial2Def{kOwners, kObjDakroLyrnSpecialAura2, kFromTheLeft, kEnds, a::soundClash};
const PlayerProjectileDef kSpecial3Def{kOwners, kNoObject, kFromTheRight, kEnds, a::soundClash};
const PlayerProjectileDef kSpecial4Def{kOwners, kNoObject, kFromTheLeft, kEnds, a::soundClash};

using ObjDakroLyrnSpecial1 = Defined<PlayerProjectile, kSpecial1Def>;
using ObjDakroLyrnSpecial2 = Defined<PlayerProjectile, kSpecial2Def>;
using ObjDakroLyrnSpecial3 = Defined<PlayerProjectile, kSpecial3Def>;
using ObjDakroLyrnSpecial4 = Defined<PlayerProjectile, kSpecial4Def>;

// The opponent's blast ends on any of the form's specials and beams.
const EnergyBlastDef kSivvoBulletDef{
    {kObjDakroLyrnSpecial1, kObjDakroLyrnSpecial2, kObjDakroLyrnSpecial3, kObjDakroLyrnSpecial4}};
using ObjSivvoBullet = Defined<EnergyBlast, kSivvoBulletDef>;

// The opponent's beams. The one flying left lays its trail 10 px behind its
// own x; a beam that ends because objSivo shows another sprite sends it to Move.
constexpr double kLeftTrailX = -10;
const std::vector<ObjectId> kBeamEnds{kObjDakroLyrn, kObjPared};
const OpponentBeamDef kSivoSpecial1Def{.owner = kObjSivo, .fireSprite = a::SivoSpecial2, .trail = kObjSivoAura1,
                                       .locksWith = {kObjDakroLyrnSpecial2, kObjDakroLyrnSpecial4},
                                       .endsOn = kBeamEnds, .fadeReturnsToMove = true};
const OpponentBeamDef kSivoSpecial2Def{.owner = kObjSivo, .fireSprite = a::SivoSpecial2, .trail = kObjSivoAura2,
                                       .locksWith = {kObjDakroLyrnSpecial1, kObjDakroLyrnSpecial3},
                                       .endsOn = kBeamEnds, .trailX = kLeftTrailX, .fadeReturnsToMove = true};

using ObjSivoSpecial1 = Defined<OpponentBeam, kSivoSpecial1Def>;
using ObjSivoSpecial2 = Defined<OpponentBeam, kSivoSpecial2Def>;

// Trail segments.
const TrailDef kSpecialAura1Def{kObjDakroLyrnSpecial1, true};
const TrailDef kSpecialAura2Def{kObjDakroLyrnSpecial2, false};
const TrailDef kSivoAura1Def{kObjSivoSpecial1, true};
const TrailDef kSivoAura2Def{kObjSivoSpecial2, false};

using ObjDakroLyrnSpecialAura1 = Defined<TrailSegment, kSpecialAura1Def>;
using ObjDakroLyrnSpecialAura2 = Defined<TrailSegment, kSpecialAura2Def>;
using ObjSivoAura1 = Defined<TrailSegment, kSivoAura1Def>;
using ObjSivoAura2 = Defined<TrailSegment, kSivoAura2Def>;

const HitAnimationDef kSivoDamageDef{};
using ObjSivoDamage = Defined<HitAnimation, kSivoDamageDef>;

}  // namespace

// The stage-10 opponent objQuellar2 joins the ends once stage 10 registers it.
#define SKY_DAKRO_LYRN_PROJECTILE(Class, Name, Index, Sprite, Oncoming, OncomingInStage10) \
  SKY_OBJECT(Class, {.name = Name, .index = Index, .sprite = Sprite,                       \
                     .collides = {Oncoming, OncomingInStage10, "objSivo", "objPared"}})
SKY_DAKRO_LYRN_PROJECTILE(ObjDakroLyrnSpecial1, "objDakroLyrnSpecial1", kObjDakroLyrnSpecial1,
                          a::sDakroLyrnSpecial, "objSivoSpecial2", "objQuellarSpecial2");
SKY_DAKRO_LYRN_PROJECTILE(ObjDakroLyrnSpecial2, "objDakroLyrnSpecial2", kObjDakroLyrnSpecial2,
                          a::sDakroLyrnSpecial, "objSivoSpecial1", "objQuellarSpecial1");
SKY_DAKRO_LYRN_PROJECTILE(ObjDakroLyrnSpecial3, "objDakroLyrnSpecial3", kObjDakroLyrnSpecial3,
                          a::sDakroLyrnQoru, "objSivoSpecial2", "objQuellarSpecial2");
SKY_DAKRO_LYRN_PROJECTILE(ObjDakroLyrnSpecial4, "objDakroLyrnSpecial4", kObjDakroLyrnSpecial4,
                          a::sDakroLyrnQoru, "objSivoSpecial1", "objQuellarSpecial1");

SKY_OBJECT(ObjSivvoBullet, {.name = "objSivvoBullet", .index = kObjSivvoBullet, .sprite = a::sSivvoBullet,
                            .collides = {"objDakroLyrnSpecial1", "objDakroLyrnSpecial2", "objDakroLyrnSpecial3",
                                         "objDakroLyrnSpecial4"}});

SKY_OBJECT(ObjSivoSpecial1, {.name = "objSivoSpecial1", .index = kObjSivoSpecial1, .sprite = a::sSivoQoru,
                             .collides = {"objDakroLyrnSpecial2", "objDakroLyrnSpecial4", "objDakroLyrn",
                                          "objPared"}});
SKY_OBJECT(ObjSivoSpecial2, {.name = "objSivoSpecial2", .index = kObjSivoSpecial2, .sprite = a::sSivoQoru,
                             .collides = {"objDakroLyrnSpecial1", "objDakroLyrnSpecial3", "objDakroLyrn",
                                          "objPared"}});

SKY_OBJECT(ObjDakroLyrnSpecialAura1, {.name = "objDakroLyrnSpecialAura1", .index = kObjDakroLyrnSpecialAura1,
                                      .sprite = a::sDakroLyrnSpecialAura, .depth = 1});
SKY_OBJECT(ObjDakroLyrnSpecialAura2, {.name = "objDakroLyrnSpecialAura2", .index = kObjDakroLyrnSpecialAura2,
                                      .sprite = a::sDakroLyrnSpecialAura, .depth = 1});
SKY_OBJECT(ObjSivoAura1, {.name = "objSivoAura1", .index = kObjSivoAura1, .sprite = a::sSivoAura, .depth = 1});
SKY_OBJECT(ObjSivoAura2, {.name = "objSivoAura2", .index = kObjSivoAura2, .sprite = a::sSivoAura, .depth = 1});

SKY_OBJECT(ObjSivoDamage, {.name = "objSivoDamage", .index = kObjSivoDamage, .sprite = a::sSivoHit});

}  // namespace sky::stage05
