// Stage 7's opponent, objDakro: the first stage's opponent without an idle
// state, with a slower chase, an entrance that loops from frame 12, a short
// wall probe when thrown back, a teleport that keeps its sprite, the arena
// clamp taken before its state script and a stun that arms no advert. It
// fires the first stage's energy blast; the form's rightward special takes
// 13 from it and the leftward one 20.
#include "asset_names.h"
#include "core/defined.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "orvi_sprites.h"
#include "stage07_objects.h"
#include "stages/stage01/stage01_objects.h"
#include "stages/stage03/stage03_objects.h"

namespace sky::stage07 {

using namespace core;
namespace a = sky::asset;

namespace {

constexpr int kNoIdleState = -1;
constexpr OpponentStates kDakroStates = {.idle = kNoIdleState};
constexpr int kEntranceLoopFrame = 12;
constexpr double kChaseSpeed = 15, kHomingSpeed = 15;
constexpr double kKnockbackProbe = 15;
constexpr double kBlastDamage = 1;
constexpr double kRightSpecialDamage = 13, kLeftSpecialDamage = 20;

constexpr OpponentSprites kDakroSprites = {
    .right = a::DakroLyrnRight,
    .combo = {a::sDakroCombo1, a::sDakroCombo2, a::sDakroCombo3, a::sDakroCombo4},
    .damage = {a::DakroLyrnDamage1, a::DakroLyrnDamage2, a::DakroLyrnDamage3, a::DakroLyrnDamage3,
               a::DakroLyrnDamage5},
    .ki = a::DakroLyrnKi,
    .charge = a::DakroLyrnCharge,
    .special = a::DakroLyrnSpecial1,
    .special1 = a::DakroLyrnSpecial2,
    .fire = a::DakroLyrnSpecial3,
    .teleport = nullptr,
};

const OpponentDef kDakro = {
    .self = kObjDakro,
    .player = {.object = kObjOrvi,
               .specials = {kObjOrviSpecial1, kObjOrviSpecial2},
               .beams = {kObjOrviSpecial3, kObjOrviSpecial4}},
    .states = kDakroStates,
    .sprites = kDakroSprites,
    .blast = stage01::kObjBullet2,
    .beam = {kObjDakroSpecial1, kObjDakroSpecial2},
    .blows = patternBlows(kOrviSprites, kDakroSprites, kDakroStates),
    .entranceLoopFrame = kEntranceLoopFrame,
    .clampBeforeScript = true,
    .chaseSpeed = kChaseSpeed,
    .homingSpeed = kHomingSpeed,
    .knockbackProbe = kKnockbackProbe,
    .stunArmsAdvert = 0,
};

const DamageTable kDakroHits = opponentHits(
    {.opponent = kDakro,
     .playerBlasts = {stage03::kObjDakroDovBullet1, stage03::kObjDakroDovBullet2},
     .beamTrails = {kObjDakroSpecialAura1, kObjDakroSpecialAura2},
     .specialDamage = kRightSpecialDamage,
     .blastDamage = kBlastDamage,
     .leftSpecialDamage = kLeftSpecialDamage});

using Dakro = Defined<Opponent, kDakro, kDakroHits>;

}  // namespace

SKY_OBJECT(Dakro, {.name = "objDakro", .index = kObjDakro, .sprite = a::sDakroEntrance,
                   .mask = a::DakroLyrnRight,
                   .collides = {"objOrviSpecial1", "objOrviSpecial2", "objOrviSpecial3", "objOrviSpecial4",
                                "objDakroDovBullet1", "objDakroDovBullet2", "objHitbox", "objPared"}});

}  // namespace sky::stage07
