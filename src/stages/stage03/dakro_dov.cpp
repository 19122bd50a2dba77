// Stage 3's player form, objDakroDov: the first stage's form numbered from 76,
// fighting objMordu, with its own beam fire pose and a clash camera that
// frames the beams without the extra height. It makes stage 1's charge cloud.
#include "asset_names.h"
#include "core/defined.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "stage03_cast.h"
#include "stages/stage01/dakro_look.h"
#include "stages/stage01/stage01_objects.h"

namespace sky::stage03 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceState = 76;
constexpr double kClashHeight = 0;  // clash camera height: 1.5 x the gap, nothing added

// Stage 1's sprites with its own beam fire pose.
constexpr PlayerSprites kDakroDovSprites = [] {
  PlayerSprites s = stage01::kDakroSprites;
  s.beamFire = a::sPersonajeQoru2;
  return s;
}();

constexpr PlayerFormDef kDakroDov = {
    .self = kObjDakroDov,
    .states = PlayerStates::sequence(kEntranceState),
    .resultBanner = kObjEnd3,
    .blasts = {kObjDakroDovBullet1, kObjDakroDovBullet2},
    .specials = {kObjDakroDovSpecial1, kObjDakroDovSpecial2},
    .beams = {kObjDakroDovQoru1, kObjDakroDovQoru2},
    .chargeParticles = stage01::kObjParticulasCarga,
    .chargeSystem = 5,
    .sprites = kDakroDovSprites,
    .camera = {.clashHeight = kClashHeight},
};

namespace {

const DamageTable kDakroDovHits =
    playerFormHits({.cast = kCast, .beamTrails = {kObjDakroDovQoruAura1, kObjDakroDovQoruAura2}});

using DakroDov = Defined<PlayerForm, kCast, kDakroDovHits>;

}  // namespace

SKY_OBJECT(DakroDov, {.name = "objDakroDov", .index = kObjDakroDov, .sprite = a::sPersonajeEntrance,
                      .mask = a::sPersonajeIDLE});

}  // namespace sky::stage03
