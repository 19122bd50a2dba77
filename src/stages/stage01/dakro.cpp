// Stage 1's player form, sPersonaje, and its charge cloud (which stage 3's
// form makes too).
#include "asset_names.h"
#include "core/charge_particles.h"
#include "core/defined.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "dakro_look.h"
#include "stage01_cast.h"
#include "stages/stage03/stage03_cast.h"

namespace sky::stage01 {

using namespace core;
namespace a = sky::asset;

// The extern declaration in stage01_cast.h gives this constexpr external linkage, so kCast refers
// to this one object from every file. Members left out here, such as the sounds, beamPush and
// entrance that stage 2's form sets, keep the defaults of PlayerFormDef.
constexpr PlayerFormDef kDakro = {
    .self = kSPersonaje,
    .states = PlayerStates::sequence(17),
    .resultBanner = kObjEnd1,
    .blasts = {kObjBullet, kObjBullet1},
    .specials = {kObjSpecial1, kObjSpecial2},
    .beams = {kObjQoru, kObjQoru2},
    .chargeParticles = kObjParticulasCarga,
    .chargeSystem = 5,
    .sprites = kDakroSprites,
};

namespace {

// The trails are passed separately because kDakro names only the beams. The table needs static
// storage, as Defined takes it as a template argument.
const DamageTable kDakroHits = playerFormHits({.cast = kCast, .beamTrails = {kObjAura, kObjAura1}});

using Dakro = Defined<PlayerForm, kCast, kDakroHits>;

// The cloud around sPersonaje, or around stage 3's objDakroDov.
const ChargeParticlesDef kCloud = {.first = {kSPersonaje, kDakro.states[PlayerState::Charge], kTallCloud},
                                   .second = {stage03::kObjDakroDov,
                                              stage03::kDakroDov.states[PlayerState::Charge], kTallCloud},
                                   .system = kDakro.chargeSystem};

}  // namespace

// The arena room asks for this object by its name string, so a rename has to be made in both
// places.
SKY_OBJECT(Dakro, {.name = "sPersonaje", .index = kSPersonaje, .sprite = a::sPersonajeEntrance,
                   .mask = a::sPersonajeIDLE});
// The index has to stay equal to kDakro.chargeParticles, the id the form knows its cloud by.
SKY_CHARGE_CLOUD(kCloud, {.name = "objParticulasCarga", .index = kObjParticulasCarga});

}  // namespace sky::stage01
