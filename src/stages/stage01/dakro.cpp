// Stage 1's player form, sPersonaje.
#include "asset_names.h"
#include "core/defined.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "stage01_objects.h"

namespace sky::stage01 {

using namespace core;
namespace a = sky::asset;

namespace {

const PlayerFormDef kDakro = {
    .self = kSPersonaje,
    .states = PlayerStates::sequence(17),
    .opponent = {.object = kSPrueba,
                 .defeatedState = 11,
                 .combo = {a::sEnemigoCombo1Attack1, a::sEnemigoCombo1Attack2, a::sEnemigoCombo1Attack3},
                 .beam = {kObjVeskQoru, kObjVeskQoru2}},
    .resultBanner = kObjEnd1,
    .blasts = {kObjBullet, kObjBullet1},
    .specials = {kObjSpecial1, kObjSpecial2},
    .beams = {kObjQoru, kObjQoru2},
    .chargeParticles = kObjParticulasCarga,
    .chargeSystem = 5,
    .sprites = {.idle = a::sPersonajeIDLE,
                .left = a::sPersonajeLeft,
                .right = a::sPersonajeRight,
                .up = a::sPersonajeUp,
                .down = a::sPersonajeDown,
                .guard = a::sPersonajeGuard,
                .charge = a::sPersonajeCharge,
                .ki = a::sPersonajeKi,
                .attack = {a::sCombo1Attack1, a::sCombo1Attack2, a::sCombo1Attack3, a::sCombo1Attack4},
                .kick = {a::sCombo2Attack1, a::sCombo2Attack2, a::sCombo2Attack3},
                .damage = {a::sPersonajeDamage1, a::sPersonajeDamage2, a::sPersonajeDamage3,
                           a::sPersonajeDamage4, a::sPersonajeDamage5},
                .specialHold1 = a::sDakroDovSpecial1,
                .specialHold2 = a::sDakroDovSpecial,
                .specialFire = a::sDakroDovSpecial2,
                .beamHold1 = a::sPersonajeQoru,
                .beamHold2 = a::sPersonajeQoru1,
                .beamFire = a::sCombo2Attack1},
};

const DamageTable kDakroHits = playerFormHits(
    {.form = kDakro, .opponentBlast = kObjBullet2, .beamTrails = {kObjAura, kObjAura1}});

using Dakro = Defined<PlayerForm, kDakro, kDakroHits>;

}  // namespace

SKY_OBJECT(Dakro, {.name = "sPersonaje", .index = kSPersonaje, .sprite = a::sPersonajeEntrance,
                   .mask = a::sPersonajeIDLE,
                   .collides = {"objVeskQoru", "objVeskQoru2", "objBullet2", "objHitbox2"}});

}  // namespace sky::stage01
