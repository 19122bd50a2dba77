// Stage 3's player form, objDakroDov: the first stage's form numbered from 76,
// fighting objMordu, with its own beam fire pose and a clash camera that
// frames the beams without the extra height.
#include "asset_names.h"
#include "core/defined.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "dakro_dov_sprites.h"
#include "stage03_objects.h"

namespace sky::stage03 {

using namespace core;
namespace a = sky::asset;

namespace {

constexpr int kEntranceState = 76;
constexpr int kMorduWeek = 11;
constexpr double kClashHeight = 0;  // clash camera height: 1.5 x the gap, nothing added

const PlayerFormDef kDakroDov = {
    .self = kObjDakroDov,
    .states = PlayerStates::sequence(kEntranceState),
    .opponent = {.object = kObjMordu,
                 .defeatedState = kMorduWeek,
                 .combo = {a::sMorduCombo1, a::sMorduCombo2, a::sMorduCombo3},
                 .beam = {kObjMorduSpecial1, kObjMorduSpecial2}},
    .resultBanner = kObjEnd3,
    .blasts = {kObjDakroDovBullet1, kObjDakroDovBullet2},
    .specials = {kObjDakroDovSpecial1, kObjDakroDovSpecial2},
    .beams = {kObjDakroDovQoru1, kObjDakroDovQoru2},
    .chargeParticles = kObjParticulasCarga,
    .chargeSystem = 5,
    .sprites = kDakroDovSprites,
    .camera = {.clashHeight = kClashHeight},
};

const DamageTable kDakroDovHits = playerFormHits(
    {.form = kDakroDov,
     .opponentBlast = kObjMorduBullet,
     .beamTrails = {kObjDakroDovQoruAura1, kObjDakroDovQoruAura2}});

using DakroDov = Defined<PlayerForm, kDakroDov, kDakroDovHits>;

}  // namespace

SKY_OBJECT(DakroDov, {.name = "objDakroDov", .index = kObjDakroDov, .sprite = a::sPersonajeEntrance,
                      .mask = a::sPersonajeIDLE,
                      .collides = {"objMorduSpecial1", "objMorduSpecial2", "objMorduBullet", "objHitbox2"}});

}  // namespace sky::stage03
