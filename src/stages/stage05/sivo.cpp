// Stage 5's opponent, objSivo: the first stage's opponent with an entrance
// that holds its last frame, a slower chase, a short wall probe when thrown
// back, its beam fired 2 px above it, lighter blast hits that show a hurt
// sprite by the blast's direction, and a teleport that keeps its frame speed.
// Its stun never ends the fight by itself: the form's step sends it to Week.
#include "asset_names.h"
#include "core/defined.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage05_cast.h"

namespace sky::stage05 {

using namespace core;
namespace a = sky::asset;

constexpr double kChaseSpeed = 15;
constexpr double kKnockbackProbe = 5;
constexpr double kBeamY = -2;
constexpr double kBlastDamage = 1;

constexpr OpponentDef kSivo = {
    .self = kObjSivo,
    .sprites = {.right = a::sSivoMove,
                .combo = {a::sSivoCombo1, a::sSivoCombo2, a::sSivoCombo3, a::sSivoCombo4},
                .damage = {a::sSivoDamage1, a::SivoDamage2, a::SivoDamage3, a::SivoDamage3, a::SivoDamage4},
                .ki = a::SivoKi1,
                .charge = a::sSivoCharge,
                .special = a::sSivoSpecial1,
                .special1 = a::SivoSpecial6,
                .fire = a::SivoSpecial2,
                .teleport = a::sSivoTeleport},
    .blast = kObjSivvoBullet,
    .beam = {kObjSivoSpecial1, kObjSivoSpecial2},
    .entrance = Entrance::holds(),
    .chaseSpeed = kChaseSpeed,
    .homingSpeed = kChaseSpeed,
    .beamY = kBeamY,
    .knockbackProbe = kKnockbackProbe,
    .lethalStun = LethalStun::Waits,
    .teleportPace = TeleportPace::KeepsFrameSpeed,
};

namespace {

const DamageTable kSivoHits = opponentHits({.cast = kCast,
                                            .beamTrails = {kObjSivoAura1, kObjSivoAura2},
                                            .blastDamage = kBlastDamage,
                                            .leftBlastSprite = a::SivoDamage4});

using Sivo = Defined<Opponent, kCast, kSivoHits>;

}  // namespace

SKY_OBJECT(Sivo, {.name = "objSivo", .index = kObjSivo, .sprite = a::sSivoEntrance, .mask = a::sSivoMove});

}  // namespace sky::stage05
