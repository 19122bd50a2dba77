// Stage 8's player form, objImrel2: stage 2's form against objValdric, with
// its own state indices, stage 2's charge cloud made whenever none exists, a
// Dead state that keeps its sideways speed, and every lethal hit ending the
// fight through the result banner (never the advert timer).
#include "asset_names.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "stage08_cast.h"
#include "stages/stage02/imrel_lyr_look.h"
#include "stages/stage02/stage02_objects.h"

namespace sky::stage08 {

using namespace core;
using namespace stage02;
namespace a = sky::asset;

constexpr int kEntrance = 222;  // its state indices run from here in script order
constexpr double kCloudAtFormY = 0;
constexpr int kBeamHitSprite = 3;  // imrelLyrDamage4, as stage 2

constexpr PlayerFormDef kImrel2 = [] {
  PlayerFormDef form = imrelLyrForm(kObjImrel2, kEntrance, kObjEnd8);
  form.chargeParticleY = kCloudAtFormY;
  form.deadFall = DeadFall::KeepsSideways;
  form.cloudTest = CloudTest::InstanceExists;  // a cloud is made while none exists, whatever systems run
  return form;
}();

namespace {

// Either opponent beam shows the result banner on a lethal hit and still
// ends in Damage1; a lethal blast puts the form in Dead at once.
const DamageTable kImrel2Hits = playerFormHits({.cast = kCast,
                                                .beamTrails = {kObjImrelAura1, kObjImrelAura2},
                                                .beamHitSprite = kBeamHitSprite,
                                                .bannerBeams = BannerBeams::Either,
                                                .lethalBlast = LethalBlast::FellsAtOnce,
                                                .beamHitEnds = BeamHitEnds::SpecialAndBeam});

class Imrel2 : public PlayerForm {
 public:
  Imrel2() : PlayerForm(kCast, kImrel2Hits) {}
};

}  // namespace

SKY_OBJECT(Imrel2, {.name = "objImrel2", .index = kObjImrel2, .sprite = a::imrelLyrEntrance,
                    .mask = a::imrelLyrIDLE});

}  // namespace sky::stage08
