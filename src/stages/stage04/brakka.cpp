// Stage 4's opponent, objBrakka: the first stage's opponent with an entrance
// that holds its last frame, a slower chase, a short wall probe when thrown
// back, one move sprite both ways, a teleport that keeps its sprite and the
// arena clamp taken before its state script.
#include "asset_names.h"
#include "core/defined.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "dakro_lyr_sprites.h"
#include "stage04_objects.h"

namespace sky::stage04 {

using namespace core;
namespace a = sky::asset;

namespace {

constexpr OpponentStates kBrakkaStates = {};
constexpr double kChaseSpeed = 15;
constexpr double kKnockbackProbe = 5;
constexpr double kBlastDamage = 1;
constexpr int kNoEntranceJump = -1;

constexpr OpponentSprites kBrakkaSprites = {
    .right = a::sBrakkaMove,
    .combo = {a::sBrakkaCombo1, a::sBrakkaCombo2, a::sBrakkaCombo3, a::sBrakkaCombo4},
    .damage = {a::sBrakkaDamage1, a::sBrakkaDamage2, a::sBrakkaDamage3, a::sBrakkaDamage3, a::sBrakkaDamage3},
    .ki = a::sBrakkaKi1,
    .charge = a::sBrakkaCharge,
    .special = a::sBrakkaSpecial,
    .special1 = a::sBrakkaSpecial1,
    .fire = a::sBrakkaSpecial2,
    .teleport = nullptr,
};

const OpponentDef kBrakka = {
    .self = kObjBrakka,
    .player = {.object = kObjDakroLyr,
               .specials = {kObjDakroLyrSpecial1, kObjDakroLyrSpecial2},
               .beams = {kObjDakroLyrQoru1, kObjDakroLyrQoru2}},
    .states = kBrakkaStates,
    .sprites = kBrakkaSprites,
    .blast = kObjBrakkaBullet,
    .beam = {kObjBrakkaSpecial1, kObjBrakkaSpecial2},
    .blows = patternBlows(kDakroLyrSprites, kBrakkaSprites, kBrakkaStates),
    .entranceLoopFrame = kNoEntranceJump,
    .entranceHolds = true,
    .clampBeforeScript = true,
    .chaseSpeed = kChaseSpeed,
    .knockbackProbe = kKnockbackProbe,
};

const DamageTable kBrakkaHits = opponentHits(
    {.opponent = kBrakka,
     .playerBlasts = {kObjDakroLyrBullet1, kObjDakroLyrBullet2},
     .beamTrails = {kObjBrakkaAura1, kObjBrakkaAura2},
     .blastDamage = kBlastDamage});

using Brakka = Defined<Opponent, kBrakka, kBrakkaHits>;

}  // namespace

SKY_OBJECT(Brakka, {.name = "objBrakka", .index = kObjBrakka, .sprite = a::sBrakkaEntrance,
                    .mask = a::sBrakkaMove,
                    .collides = {"objDakroLyrQoru1", "objDakroLyrQoru2", "objDakroLyrSpecial1",
                                 "objDakroLyrSpecial2", "objDakroLyrBullet1", "objDakroLyrBullet2",
                                 "objHitbox", "objPared"}});

}  // namespace sky::stage04
