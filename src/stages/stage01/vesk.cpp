// Stage 1's opponent, sPrueba.
#include "asset_names.h"
#include "core/defined.h"
#include "core/pattern_hits.h"
#include "core/opponent.h"
#include "stage01_objects.h"

namespace sky::stage01 {

using namespace core;
namespace a = sky::asset;

namespace {

const OpponentDef kVesk = {
    .self = kSPrueba,
    .player = {.object = kSPersonaje,
               .specials = {kObjSpecial1, kObjSpecial2},
               .beams = {kObjQoru, kObjQoru2}},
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
    .blows = {{a::sCombo1Attack1, a::sEnemigoDamage1, 8, 32},
              {a::sCombo2Attack1, a::sEnemigoDamage1, 8, 32},
              {a::sCombo1Attack2, a::sEnemigoDamage2, 8, 32},
              {a::sCombo2Attack2, a::sEnemigoDamage2, 8, 32},
              {a::sCombo1Attack3, a::sEnemigoDamage3, 8, 32},
              {a::sCombo1Attack4, nullptr, 8, 32},
              {a::sCombo2Attack3, nullptr, 7, 15},
              {nullptr, nullptr, 8, 32}},
};

const DamageTable kVeskHits = opponentHits({.opponent = kVesk,
                                            .playerBlasts = {kObjBullet, kObjBullet1},
                                            .beamTrails = {kObjVeskAura, kObjVeskAura2}});

using Vesk = Defined<Opponent, kVesk, kVeskHits>;

}  // namespace

SKY_OBJECT(Vesk, {.name = "sPrueba", .index = kSPrueba, .sprite = a::sEnemigoEntrance,
                  .mask = a::sEnemigoRight,
                  .collides = {"objQoru", "objQoru2", "objSpecial1", "objSpecial2", "objBullet",
                               "objBullet1", "objHitbox", "objPared"}});

}  // namespace sky::stage01
