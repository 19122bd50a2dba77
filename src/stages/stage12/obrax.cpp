// Stage 12's opponent, objObrax: the eight-attack opponent against
// objImrelLyr2 and the ally objDakro2, with an entrance that holds its last
// frame at 0.2 frames per step, the arena clamp before its state script, a
// chase at 15 along the row and 25 otherwise, a short thrown-back wall probe,
// a faster charge animation, a slower beam, a stun that never arms the
// player's advert timer, a teleport that keeps its sprite, and the fourth
// punch and third kick hurting it with its heaviest pose.
#include "asset_names.h"
#include "core/defined.h"
#include "core/eight_attack_opponent.h"
#include "obrax_numbers.h"
#include "stage12_cast.h"

namespace sky::stage12 {

using namespace core;
namespace a = sky::asset;

constexpr EightAttackDef kObrax = {
    .opponent = {.self = kObjObrax,
                 .states = kEightAttackStates,
                 .sprites = {.right = a::sObraxMove,
                             .combo = {a::sObraxCombo1, a::sObraxCombo2, a::sObraxCombo3, a::sObraxCombo4},
                             .damage = {a::sObraxDamage1, a::sObraxDamage2, a::sObraxDamage3, a::sObraxDamage3,
                                        a::sObraxDamage5},
                             .ki = a::sObraxKi1,
                             .charge = a::sObraxCharge,
                             .special = a::sObraxSpecial1,  // one pose for the whole beam charge
                             .special1 = a::sObraxSpecial1,
                             .fire = a::sObraxSpecial2,
                             .teleport = nullptr,
                             .heavyBlow = a::sObraxDamage4},
                 .blast = kObjObraxBullet,
                 .beam = {kObjObraxSpecial1, kObjObraxSpecial2},
                 .entrance = Entrance::holds().at(kObraxEntranceFrameSpeed),
                 .clamp = ArenaClamp::BeforeScript,
                 .chaseSpeed = kObraxRowSpeed,
                 .homingSpeed = kObraxHomingSpeed,
                 .chargeFrameSpeed = kObraxChargeFrameSpeed,
                 .beamSpeed = kObraxBeamSpeed,
                 .knockbackProbe = kObraxKnockbackProbe,
                 .lethalStun = LethalStun::Falls},
};

namespace {

const DamageTable kObraxHits = eightAttackHits({.cast = kCast, .blastDamage = kObraxBlastDamage});

using Obrax = Defined<EightAttackOpponent, kCast, kObrax, kObraxHits>;

}  // namespace

SKY_OBJECT(Obrax, {.name = "objObrax", .index = kObjObrax, .sprite = a::sObraxEntrance, .mask = a::sObraxMove});

}  // namespace sky::stage12
