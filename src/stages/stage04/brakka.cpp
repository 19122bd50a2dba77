// Stage 4's opponent, objBrakka: the first stage's opponent with an entrance
// that holds its last frame, a slower chase, a short wall probe when thrown
// back, one move sprite both ways, a teleport that keeps its sprite and the
// arena clamp taken before its state script.
#include "asset_names.h"
#include "core/defined.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage04_cast.h"

namespace sky::stage04 {

using namespace core;
namespace a = sky::asset;

constexpr double kChaseSpeed = 15;
constexpr double kKnockbackProbe = 5;
constexpr double kBlastDamage = 1;

constexpr OpponentDef kBrakka = {
    .self = kObjBrakka,
    .sprites = {.right = a::sBrakkaMove,
                .combo = {a::sBrakkaCombo1, a::sBrakkaCombo2, a::sBrakkaCombo3, a::sBrakkaCombo4},
                .damage = {a::sBrakkaDamage1, a::sBrakkaDamage2, a::sBrakkaDamage3, a::sBrakkaDamage3,
                           a::sBrakkaDamage3},
                .ki = a::sBrakkaKi1,
                .charge = a::sBrakkaCharge,
                .special = a::sBrakkaSpecial,
                .special1 = a::sBrakkaSpecial1,
                .fire = a::sBrakkaSpecial2,
                .teleport = nullptr},
    .blast = kObjBrakkaBullet,
    .beam = {kObjBrakkaSpecial1, kObjBrakkaSpecial2},
    .entrance = Entrance::holds(),
    .clamp = ArenaClamp::BeforeScript,
    .chaseSpeed = kChaseSpeed,
    .knockbackProbe = kKnockbackProbe,
};

namespace {

const DamageTable kBrakkaHits = opponentHits(
    {.cast = kCast, .beamTrails = {kObjBrakkaAura1, kObjBrakkaAura2}, .blastDamage = kBlastDamage});

using Brakka = Defined<Opponent, kCast, kBrakkaHits>;

}  // namespace

SKY_OBJECT(Brakka, {.name = "objBrakka", .index = kObjBrakka, .sprite = a::sBrakkaEntrance,
                    .mask = a::sBrakkaMove});

}  // namespace sky::stage04
