// Stage 1's opponent, sPrueba.
#include "asset_names.h"
#include "core/defined.h"
#include "core/opponent.h"
#include "core/pattern_hits.h"
#include "stage01_cast.h"

namespace sky::stage01 {

using namespace core;
namespace a = sky::asset;

// The header's extern declaration gives this constexpr external linkage, which kCast and the
// projectile table's &kVesk owner entry need to link. The beam pair is ordered right, then left,
// as in the projectile table; the single blast id serves both directions.
constexpr OpponentDef kVesk = {
    .self = kSPrueba,
    .sprites = {.right = a::sEnemigoRight,
                .combo = {a::sEnemigoCombo1Attack1, a::sEnemigoCombo1Attack2,
                          a::sEnemigoCombo1Attack3, a::sEnemigoCombo1Attack4},
                .damage = {a::sEnemigoDamage1, a::sEnemigoDamage2, a::sEnemigoDamage3,
                           a::sEnemigoDamage4, a::sEnemigoDamage5},
                .ki = a::sEnemigoKi,
                .charge = a::sEnemigoCharge,
                .special = a::sEnemigoSpecial,
                .special1 = a::sEnemigoSpecial1,
                .fire = a::sEnemigoSpecial2,
                .teleport = a::sEnemigoTeleport2},
    .blast = kObjBullet2,
    .beam = {kObjVeskQoru, kObjVeskQoru2},
};

namespace {

// Built from the whole cast, plus the opponent's own beam trails, which kVesk does not list.
const DamageTable kVeskHits = opponentHits({.cast = kCast, .beamTrails = {kObjVeskAura, kObjVeskAura2}});

using Vesk = Defined<Opponent, kCast, kVeskHits>;

}  // namespace

// The name must match the fighter string in the arena room, and the index must equal kVesk.self.
SKY_OBJECT(Vesk, {.name = "sPrueba", .index = kSPrueba, .sprite = a::sEnemigoEntrance,
                  .mask = a::sEnemigoRight});

}  // namespace sky::stage01
