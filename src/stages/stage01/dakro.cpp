// Stage 1's player form, sPersonaje.
#include "asset_names.h"
#include "core/defined.h"
#include "core/hit_rules.h"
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
    .sounds = {.aura = a::soundAura,
               .ki = a::soundKi,
               .specialCharge = a::soundSpecialCharge,
               .specialFire = a::soundSpecialFire,
               .beamCharge = a::soundQoruCharge,
               .beam = a::soundQoru},
};

const core::Burst kSpark{0.6, kYellow};

const DamageTable kDakroHits = {
    HitRow{.touched = kObjVeskQoru2, .health = -20, .sets = beamKnockback,
     .timers = {{2, 10}, {6, 20}}, .state = 29, .sprite = a::sPersonajeDamage5,
     .stops = {a::soundClash, a::soundAura, a::soundQoru, a::soundQoruCharge},
     .explosion = {10, kPurple}, .plays = {a::soundQoruExplotion},
     .destroys = Destroys::Every, .destroyEvery = {kObjQoru, kObjAura}},
    HitRow{.touched = kObjVeskQoru, .health = -20, .lethal = Lethal::Banner, .sets = beamKnockback,
     .timers = {{2, 10}, {6, 20}}, .state = 29, .sprite = a::sPersonajeDamage5,
     .stops = {a::soundClash, a::soundAura, a::soundQoru, a::soundQoruCharge},
     .explosion = {15, kPurple}, .plays = {a::soundQoruExplotion},
     .destroys = Destroys::Every, .destroyEvery = {kObjQoru2, kObjAura1}},
    HitRow{.touched = kObjBullet2, .when = guarding, .health = -0.3, .pushAway = 1.5,
     .stops = {a::soundAura, a::soundQoru, a::soundQoruCharge}, .explosion = kSpark,
     .plays = {a::soundKiExplotion}, .destroys = Destroys::That},
    HitRow{.touched = kObjBullet2, .when = notGuarding, .health = -1, .sprite = a::sPersonajeDamage4,
     .pushAway = 1.5, .stops = {a::soundAura, a::soundQoru, a::soundQoruCharge},
     .explosion = kSpark, .plays = {a::soundKiExplotion}, .destroys = Destroys::That},
    HitRow{.touched = kObjHitbox2, .when = fourthBlowUnguarded, .health = -0.5, .lethal = Lethal::Dead,
     .timers = {{6, 8}}, .state = 29, .plays = {a::sPunch, a::sPunch}, .destroys = Destroys::Every},
    HitRow{.touched = kObjHitbox2, .when = otherBlowUnguarded, .health = -0.5, .lethal = Lethal::Dead,
     .timers = {{6, 8}}, .state = 28, .plays = {a::sPunch, a::sPunch}, .destroys = Destroys::Every},
    HitRow{.touched = kObjHitbox2, .when = blowGuarded, .health = -0.5, .energy = 0.1,
     .lethal = Lethal::Dead, .plays = {a::sPunch}, .destroys = Destroys::Every},
    HitRow{.touched = kObjHitbox2, .when = attackerStunned, .health = -0.5, .energy = 0.1,
     .lethal = Lethal::Dead, .frameSpeed = 1.0 / 3, .destroys = Destroys::Every},
};

using Dakro = Defined<PlayerForm, kDakro, kDakroHits>;

}  // namespace

SKY_OBJECT(Dakro, {.name = "sPersonaje", .index = kSPersonaje, .sprite = a::sPersonajeEntrance,
                   .mask = a::sPersonajeIDLE,
                   .collides = {"objVeskQoru", "objVeskQoru2", "objBullet2", "objHitbox2"}});

}  // namespace sky::stage01
