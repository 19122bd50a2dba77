// Stage 6's player form, objZorvannLyr: the first stage's form numbered from
// 164, fighting objQuellar, with a harder beam push in a clash, a clash
// camera without the extra height, its own charge cloud (which stage 13's
// form makes too), a beam hit that shows its heavy-hit sprite and may show
// the result banner from either beam, a lethal energy blast that drops it
// into Dead at once, and a fall that keeps its sideways speed.
#include "asset_names.h"
#include "core/charge_particles.h"
#include "core/defined.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "stage06_cast.h"
#include "zorvann_look.h"
#include "stages/stage03/stage03_objects.h"
#include "stages/stage13/stage13_objects.h"

namespace sky::stage06 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceState = 164;
constexpr double kClashHeight = 0;  // clash camera height: 1.5 x the gap, nothing added
constexpr double kBeamPush = 12;
constexpr int kChargeSystem = 12;

constexpr PlayerFormDef kZorvannLyr = {
    .self = kObjZorvannLyr,
    .states = PlayerStates::sequence(kEntranceState),
    .resultBanner = kObjEnd6,
    .blasts = {stage03::kObjDakroDovBullet1, stage03::kObjDakroDovBullet2},
    .specials = {kObjZorvannSpecial1, kObjZorvannSpecial2},
    .beams = {kObjZorvannSpecial3, kObjZorvannSpecial4},
    .chargeParticles = kObjParticulasZorvannLyrCarga,
    .chargeSystem = kChargeSystem,
    .sprites = kZorvannSprites,
    .camera = {.clashHeight = kClashHeight},
    .beamPush = kBeamPush,
    .deadFall = DeadFall::KeepsSideways,
};

namespace {

const DamageTable kZorvannLyrHits =
    playerFormHits({.cast = kCast,
                    .beamTrails = {kObjZorvannSpecialAura3, kObjZorvannSpecialAura4},
                    .beamHitSprite = kZorvannBeamHitSprite,
                    .bannerBeams = BannerBeams::Either,
                    .lethalBlast = LethalBlast::FellsAtOnce});

using ZorvannLyr = Defined<PlayerForm, kCast, kZorvannLyrHits>;

// The cloud around objZorvannLyr, or around stage 13's objZorvannLyr2.
const ChargeParticlesDef kCloud = {
    .first = {kObjZorvannLyr, kZorvannLyr.states[PlayerState::Charge], kTallestCloud},
    .second = {stage13::kObjZorvannLyr2, stage13::kZorvannLyr2ChargeState, kShortCloud},
    .system = kChargeSystem};

}  // namespace

SKY_OBJECT(ZorvannLyr, {.name = "objZorvannLyr", .index = kObjZorvannLyr, .sprite = a::ZorvannEntrance,
                        .mask = a::ZorvannIDLE});
SKY_CHARGE_CLOUD(kCloud, {.name = "objParticulasZorvannLyrCarga", .index = kObjParticulasZorvannLyrCarga});

}  // namespace sky::stage06
