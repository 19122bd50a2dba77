// Stage 17's opponent, objObrax3: stage 12's eight-attack opponent with its
// own look against objDakroBase and the ally objCalvex. It fires stage 16's
// beam from 170 px in front of itself and 4 px above its centre, and a
// special or beam of the form that hits it ends its flying beam with the
// beam's trail; the rest is stage 12's.
#include "asset_names.h"
#include "core/defined.h"
#include "core/eight_attack_opponent.h"
#include "stage17_cast.h"
#include "stages/stage12/obrax_numbers.h"
#include "stages/stage12/stage12_objects.h"
#include "stages/stage16/stage16_objects.h"

namespace sky::stage17 {

using namespace core;
namespace a = sky::asset;

constexpr double kBeamAhead = 170, kBeamRise = -4;

constexpr EightAttackDef kObrax3 = {
    .opponent = {.self = kObjObrax3,
                 .states = kEightAttackStates,
                 .sprites = {.right = a::sprObraxMove,
                             .combo = {a::sprObraxCombo1, a::sprObraxCombo2, a::sprObraxCombo3, a::sprObraxCombo4},
                             .damage = {a::sprObraxDamage1, a::sprObraxDamage2, a::sprObraxDamage3,
                                        a::sprObraxDamage3, a::sprObraxDamage5},
                             .ki = a::sprObraxKi1,
                             .charge = a::sprObraxCharge,
                             .special = a::sprObraxSpecial1,  // one pose for the whole beam charge
                             .special1 = a::sprObraxSpecial1,
                             .fire = a::sprObraxSpecial2,
                             .teleport = nullptr,
                             .heavyBlow = a::sprObraxDamage4},
                 .blast = stage12::kObjObraxBullet,
                 .beam = {stage16::kObjObrax2Special1, stage16::kObjObrax2Special2},
                 .entrance = Entrance::holds().at(stage12::kObraxEntranceFrameSpeed),
                 .clamp = ArenaClamp::BeforeScript,
                 .chaseSpeed = stage12::kObraxRowSpeed,
                 .homingSpeed = stage12::kObraxHomingSpeed,
                 .chargeFrameSpeed = stage12::kObraxChargeFrameSpeed,
                 .beamSpeed = stage12::kObraxBeamSpeed,
                 .beamRightX = kBeamAhead,
                 .beamLeftX = -kBeamAhead,
                 .beamY = kBeamRise,
                 .knockbackProbe = stage12::kObraxKnockbackProbe,
                 .lethalStun = LethalStun::Falls},
};

namespace {

const DamageTable kObrax3Hits = eightAttackHits({.cast = kCast,
                                                  .beamTrails = {stage16::kObjObraxAura1, stage16::kObjObraxAura2},
                                                  .blastDamage = stage12::kObraxBlastDamage});

using Obrax3 = Defined<EightAttackOpponent, kCast, kObrax3, kObrax3Hits>;

}  // namespace

SKY_OBJECT(Obrax3, {.name = "objObrax3", .index = kObjObrax3, .sprite = a::sprObrax3Entrance,
                    .mask = a::sprObraxMove});

}  // namespace sky::stage17
