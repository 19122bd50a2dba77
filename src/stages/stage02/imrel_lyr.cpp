// Stage 2's player form, objImrelLyr, and its charge cloud (which stage 8's
// form makes too). The opponent draws the HUD bars of its own.
#include "asset_names.h"
#include "core/charge_particles.h"
#include "core/hit_rules.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "imrel_lyr_look.h"
#include "stage02_cast.h"
#include "stages/stage08/stage08_cast.h"

namespace sky::stage02 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntrance = 47;  // its state indices run from here in script order
constexpr int kBeamHitSprite = 3;  // imrelLyrDamage4

constexpr PlayerFormDef kImrelLyr = imrelLyrForm(kObjImrelLyr, kEntrance, kObjEnd2);

namespace {

// A beam from the right (flying left) may end the fight with the advert
// timer armed instead of the result banner.
DamageTable imrelLyrHits() {
  std::vector<HitRow> rows = playerFormRows({.cast = kCast,
                                             .beamTrails = {kObjImrelAura1, kObjImrelAura2},
                                             .beamHitSprite = kBeamHitSprite,
                                             .beamHitEnds = BeamHitEnds::SpecialAndBeam});
  changeRows(rows, kVeskRhen.beam.left, [](HitRow& r) { r.after = armAdvertIfLethal; });
  return DamageTable(std::move(rows));
}

const DamageTable kImrelLyrHits = imrelLyrHits();

class ImrelLyr : public PlayerForm {
 public:
  ImrelLyr() : PlayerForm(kCast, kImrelLyrHits) {}

 protected:
  void drawOpponentBars() override {}
};

// The cloud around objImrelLyr, or around stage 8's objImrel2.
const ChargeParticlesDef kCloud = {
    .first = {kObjImrelLyr, kImrelLyr.states[PlayerState::Charge], kShortCloud},
    .second = {stage08::kObjImrel2, stage08::kImrel2.states[PlayerState::Charge], kShortCloud},
    .system = kImrelLyrChargeSystem};

}  // namespace

SKY_OBJECT(ImrelLyr, {.name = "objImrelLyr", .index = kObjImrelLyr, .sprite = a::imrelLyrEntrance,
                      .mask = a::imrelLyrIDLE});
SKY_CHARGE_CLOUD(kCloud, {.name = "objParticulasImrelCarga", .index = kObjParticulasImrelCarga});

}  // namespace sky::stage02
