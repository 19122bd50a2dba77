// Stage 15's opponent, objHugrak: the first stage's opponent firing stage
// 6's energy blast, with a slow entrance that holds its last frame, the
// arena clamp taken before its state script, a slower chase, a short
// throw-back, lighter blows taken, a lethal stun that arms no timer of the
// player form, a teleport that keeps its sprite and a fall that stops its
// sideways speed.
#include "asset_names.h"
#include "core/defined.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage15_cast.h"
#include "stages/stage06/stage06_objects.h"

namespace sky::stage15 {

using namespace core;
namespace a = sky::asset;

constexpr double kEntrancePace = 1.0 / 6;
constexpr double kChaseSpeed = 15;
constexpr double kKnockback = 5;  // px per step thrown back, and the wall probe behind it
constexpr double kBlastDamage = 1;
constexpr double kBlowDamage = 0.1;

constexpr OpponentDef kHugrak = {
    .self = kObjHugrak,
    .sprites = {.right = a::sHugrakMove,
                .combo = {a::sHugrakCombo1, a::sHugrakCombo2, a::sHugrakCombo3, a::sHugrakCombo4},
                .damage = {a::sHugrakDamage1, a::sHugrakDamage2, a::sHugrakDamage3, a::sHugrakDamage3,
                           a::sHugrakDamage5},
                .ki = a::sHugrakKi,
                .charge = a::sHugrakCharge,
                .special = a::sHugrakSpecial1,
                .special1 = a::sHugrakSpecial2,
                .fire = a::sHugrakSpecial3,
                .teleport = nullptr},
    .blast = stage06::kObjQuellarBullet,
    .beam = {kObjHugrakSpecial1, kObjHugrakSpecial2},
    .entrance = Entrance::holds().at(kEntrancePace),
    .clamp = ArenaClamp::BeforeScript,
    .chaseSpeed = kChaseSpeed,
    .homingSpeed = kChaseSpeed,
    .knockback = kKnockback,
    .knockbackProbe = kKnockback,
    .lethalStun = LethalStun::Falls,
    .weekFall = DeadFall::Straight,
};

namespace {

// Its beams leave no trail; a blast from either side shows sHugrakDamage3.
const DamageTable kHugrakHits =
    opponentHits({.cast = kCast, .blastDamage = kBlastDamage, .blowDamage = kBlowDamage});

using Hugrak = Defined<Opponent, kCast, kHugrakHits>;

}  // namespace

SKY_OBJECT(Hugrak, {.name = "objHugrak", .index = kObjHugrak, .sprite = a::sHugrakEntrance,
                    .mask = a::sHugrakMove});

}  // namespace sky::stage15
