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
#include "stage07_cast.h"
#include "stages/stage01/stage01_objects.h"

namespace sky::stage07 {

using namespace core;
namespace a = sky::asset;

constexpr int kNoIdleState = -1;
constexpr int kEntranceLoopFrame = 12;
constexpr double kChaseSpeed = 15, kHomingSpeed = 15;
constexpr double kKnockbackProbe = 15;
constexpr double kBlastDamage = 1;
constexpr double kRightSpecialDamage = 13, kLeftSpecialDamage = 20;

constexpr OpponentDef kDakro = {
    .self = kObjDakro,
    .states = {.idle = kNoIdleState},
    .sprites = {.right = a::DakroLyrnRight,
                .combo = {a::sDakroCombo1, a::sDakroCombo2, a::sDakroCombo3, a::sDakroCombo4},
                .damage = {a::DakroLyrnDamage1, a::DakroLyrnDamage2, a::DakroLyrnDamage3, a::DakroLyrnDamage3,
                           a::DakroLyrnDamage5},
                .ki = a::DakroLyrnKi,
                .charge = a::DakroLyrnCharge,
                .special = a::DakroLyrnSpecial1,
                .special1 = a::DakroLyrnSpecial2,
                .fire = a::DakroLyrnSpecial3,
                .teleport = nullptr},
    .blast = stage01::kObjBullet2,
    .beam = {kObjDakroSpecial1, kObjDakroSpecial2},
    .entrance = Entrance::loopsBackTo(kEntranceLoopFrame),
    .clamp = ArenaClamp::BeforeScript,
    .chaseSpeed = kChaseSpeed,
    .homingSpeed = kHomingSpeed,
    .knockbackProbe = kKnockbackProbe,
    .lethalStun = LethalStun::Falls,
};

namespace {

const DamageTable kDakroHits = opponentHits({.cast = kCast,
                                             .beamTrails = {kObjDakroSpecialAura1, kObjDakroSpecialAura2},
                                             .specialDamage = kRightSpecialDamage,
                                             .blastDamage = kBlastDamage,
                                             .leftSpecialDamage = kLeftSpecialDamage});

using Dakro = Defined<Opponent, kCast, kDakroHits>;

}  // namespace

SKY_OBJECT(Dakro, {.name = "objDakro", .index = kObjDakro, .sprite = a::sDakroEntrance,
                   .mask = a::DakroLyrnRight});

}  // namespace sky::stage07
