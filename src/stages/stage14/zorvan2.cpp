// Stage 14's opponent, objZorvan2: the first stage's opponent in stage 6's
// form's sprites, firing stage 6's energy blast, with an entrance that holds
// its last frame, a slower chase, a short throw-back, lighter blows taken, a
// lethal stun that arms no timer of the player form, a teleport that keeps
// its sprite and a fall that stops its sideways speed.
#include "asset_names.h"
#include "core/defined.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage14_cast.h"
#include "stages/stage06/stage06_objects.h"

namespace sky::stage14 {

using namespace core;
namespace a = sky::asset;

constexpr double kChaseSpeed = 15;
constexpr double kKnockback = 5;  // px per step thrown back, and the wall probe behind it
constexpr double kBlastDamage = 1;
constexpr double kBlowDamage = 0.1;

constexpr OpponentDef kZorvan2 = {
    .self = kObjZorvan2,
    .sprites = {.right = a::ZorvannRight,
                .combo = {a::ZorvannCombo1Ataque1, a::ZorvannCombo1Ataque2, a::ZorvannCombo1Ataque3,
                          a::ZorvannCombo1Ataque4},
                .damage = {a::ZorvannDamage1, a::ZorvannDamage2, a::ZorvannDamage3, a::ZorvannDamage3,
                           a::ZorvannDamage5},
                .ki = a::ZorvannKi1,
                .charge = a::ZorvannCharge,
                .special = a::ZorvannSpecial1,
                .special1 = a::ZorvannSpecial2,
                .fire = a::ZorvannSpecial3,
                .teleport = nullptr},
    .blast = stage06::kObjQuellarBullet,
    .beam = {kObjZorvan2Special1, kObjZorvan2Special2},
    .entrance = Entrance::holds(),
    .chaseSpeed = kChaseSpeed,
    .homingSpeed = kChaseSpeed,
    .knockback = kKnockback,
    .knockbackProbe = kKnockback,
    .lethalStun = LethalStun::Falls,
    .weekFall = DeadFall::Straight,
};

namespace {

const DamageTable kZorvan2Hits = opponentHits({.cast = kCast,
                                               .beamTrails = {kObjZorvan2Aura1, kObjZorvan2Aura2},
                                               .blastDamage = kBlastDamage,
                                               .blowDamage = kBlowDamage,
                                               .leftBlastSprite = a::ZorvannDamage4});

using Zorvan2 = Defined<Opponent, kCast, kZorvan2Hits>;

}  // namespace

SKY_OBJECT(Zorvan2, {.name = "objZorvan2", .index = kObjZorvan2, .sprite = a::ZorvannEntrance,
                     .mask = a::ZorvannRight});

}  // namespace sky::stage14
