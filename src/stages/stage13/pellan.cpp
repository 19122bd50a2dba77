// Stage 13's opponent, objPellan: the first stage's opponent with an
// entrance that repeats from its first frame, a slower chase, the arena
// clamp taken before its state script, a short wall probe when thrown back,
// one beam-charge pose at every level below full, a teleport that keeps its
// sprite, a lethal stun that arms no timer of the player form, and lighter
// damage from energy blasts and blows. It fires stage 6's opponent blast
// objQuellarBullet.
#include "asset_names.h"
#include "core/defined.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage13_cast.h"
#include "stages/stage06/stage06_objects.h"

namespace sky::stage13 {

using namespace core;
namespace a = sky::asset;

constexpr double kChaseSpeed = 15;
constexpr double kKnockbackProbe = 5;
constexpr double kBeamFull = 100;  // the beam charge shows its first pose up to here
constexpr double kBlastDamage = 1;
constexpr double kBlowDamage = 0.1;

constexpr OpponentDef kPellan = {
    .self = kObjPellan,
    .sprites = {.right = a::sPellanMove,
                .combo = {a::sPellanCombo1, a::sPellanCombo2, a::sPellanCombo3, a::sPellanCombo4},
                .damage = {a::sPellanDamage1, a::PellanDamage2, a::PellanDamage3, a::PellanDamage3,
                           a::PellanDamage5},
                .ki = a::sPellanKi,
                .charge = a::sPellanCharge,
                .special = a::sPellanSpecial1,
                .special1 = a::sPellanSpecial1,
                .fire = a::sPellanSpecial2,
                .teleport = nullptr},
    .blast = stage06::kObjQuellarBullet,
    .beam = {kObjPellanSpecial1, kObjPellanSpecial2},
    .entrance = Entrance::repeats(),
    .clamp = ArenaClamp::BeforeScript,
    .chaseSpeed = kChaseSpeed,
    .homingSpeed = kChaseSpeed,
    .beamLowSprite = kBeamFull,
    .knockbackProbe = kKnockbackProbe,
    .lethalStun = LethalStun::Falls,
};

namespace {

const DamageTable kPellanHits = opponentHits({.cast = kCast,
                                              .beamTrails = {kObjPellanAura1, kObjPellanAura2},
                                              .blastDamage = kBlastDamage,
                                              .blowDamage = kBlowDamage});

using Pellan = Defined<Opponent, kCast, kPellanHits>;

}  // namespace

SKY_OBJECT(Pellan, {.name = "objPellan", .index = kObjPellan, .sprite = a::sPellanEntrance,
                    .mask = a::sPellanMove});

}  // namespace sky::stage13
