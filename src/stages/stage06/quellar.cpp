// Stage 6's opponent, objQuellar: the first stage's opponent with an
// entrance that loops from frame 12, a slower chase, a short wall probe when
// thrown back, the arena clamp taken before its state script, a teleport
// that keeps its sprite and a lethal stun that arms no timer of the player
// form.
#include "asset_names.h"
#include "core/defined.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage06_cast.h"

namespace sky::stage06 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceLoopFrame = 12;
constexpr double kChaseSpeed = 15;
constexpr double kKnockbackProbe = 5;
constexpr double kBlastDamage = 1;

constexpr OpponentDef kQuellar = {
    .self = kObjQuellar,
    .sprites = {.right = a::sQuellarMove,
                .combo = {a::sQuellarCombo1, a::sQuellarCombo2, a::sQuellarCombo3, a::sQuellarCombo4},
                .damage = {a::sQuellarDamage1, a::QuellarDamage2, a::QuellarDamage3, a::QuellarDamage3,
                           a::QuellarDamage5},
                .ki = a::QuellarKi1,
                .charge = a::sQuellarCharge,
                .special = a::sQuellarSpecial1,
                .special1 = a::QuellarSpecial2,
                .fire = a::QuellarSpecial3,
                .teleport = nullptr},
    .blast = kObjQuellarBullet,
    .beam = {kObjQuellarSpecial1, kObjQuellarSpecial2},
    .entrance = Entrance::loopsBackTo(kEntranceLoopFrame),
    .clamp = ArenaClamp::BeforeScript,
    .chaseSpeed = kChaseSpeed,
    .homingSpeed = kChaseSpeed,
    .knockbackProbe = kKnockbackProbe,
    .lethalStun = LethalStun::Falls,
};

namespace {

const DamageTable kQuellarHits = opponentHits({.cast = kCast, .blastDamage = kBlastDamage});

using Quellar = Defined<Opponent, kCast, kQuellarHits>;

}  // namespace

SKY_OBJECT(Quellar, {.name = "objQuellar", .index = kObjQuellar, .sprite = a::QuellarEntrance,
                     .mask = a::sQuellarMove});

}  // namespace sky::stage06
