// Stage 4's player form, objDakroLyr: the first stage's form numbered from
// 105, fighting objBrakka. A V press in a clash pushes as hard as a C press;
// an opponent beam ends the form's special flying toward it as well as its
// beam, and shows the heavy-hit sprite; a lethal energy blast arms the advert
// timer; the exit key leaves once per press. Its charge cloud is made by
// stage 9's form too.
#include "asset_names.h"
#include "core/charge_particles.h"
#include "core/hit_rules.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "dakro_lyr_look.h"
#include "stage04_cast.h"
#include "stages/stage09/stage09_objects.h"

namespace sky::stage04 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceState = 105;
constexpr int kChargeSystem = 7;
constexpr double kBeamPush = 12;

constexpr PlayerFormDef kDakroLyr = {
    .self = kObjDakroLyr,
    .states = PlayerStates::sequence(kEntranceState),
    .resultBanner = kObjEnd4,
    .blasts = {kObjDakroLyrBullet1, kObjDakroLyrBullet2},
    .specials = {kObjDakroLyrSpecial1, kObjDakroLyrSpecial2},
    .beams = {kObjDakroLyrQoru1, kObjDakroLyrQoru2},
    .chargeParticles = kObjParticulasDakroLyrCarga,
    .chargeSystem = kChargeSystem,
    .sprites = kDakroLyrSprites,
    .beamPush = kBeamPush,
    .exitKey = ExitKey::Pressed,
};

namespace {

// A lethal energy blast arms the advert timer.
DamageTable dakroLyrHits() {
  std::vector<HitRow> rows =
      playerFormRows({.cast = kCast,
                      .beamTrails = {kObjDakroLyrQoruAura1, kObjDakroLyrQoruAura2},
                      .specialTrails = {kObjDakroLyrSpecialAura1, kObjDakroLyrSpecialAura2},
                      .beamHitSprite = kDakroLyrBeamHitSprite,
                      .beamHitEnds = BeamHitEnds::SpecialAndBeam});
  changeRows(rows, kBrakka.blast, [](HitRow& r) { r.after = armAdvertIfLethal; });
  return DamageTable(std::move(rows));
}

const DamageTable kDakroLyrHits = dakroLyrHits();

class DakroLyr : public PlayerForm {
 public:
  DakroLyr() : PlayerForm(kCast, kDakroLyrHits) {}
};

// The cloud around objDakroLyr, or around stage 9's objDakroLyr2.
const ChargeParticlesDef kCloud = {
    .first = {kObjDakroLyr, kDakroLyr.states[PlayerState::Charge], kShortCloud},
    .second = {stage09::kObjDakroLyr2, stage09::kDakroLyr2ChargeState, kShortCloud},
    .system = kChargeSystem};

}  // namespace

SKY_OBJECT(DakroLyr, {.name = "objDakroLyr", .index = kObjDakroLyr, .sprite = a::sDakroLyrEntrance,
                      .mask = a::sDakroLyrIDLE});
SKY_CHARGE_CLOUD(kCloud, {.name = "objParticulasDakroLyrCarga", .index = kObjParticulasDakroLyrCarga});

}  // namespace sky::stage04
