// Stage 13's player form, objZorvannLyr2: the first stage's form numbered
// from 382, fighting objPellan in stage 6's look, with stage 6's specials and
// beams and stage 3's energy blasts. It starts its punches by the attack
// cycle its kicks advance, pushes a clash 12 px with the beam too, frames a
// clash without the camera's extra height, takes either opponent beam with
// its heavy-hit sprite and the result banner at a lethal one, ends none of
// its own projectiles on a beam hit (they end at their next step, `special`
// being 0), and drops into Dead at once from a lethal energy blast. Its
// entrance holds its last frame and its Dead falls straight, as the first
// stage's form does.
//
// Its scripts are named ZorvannLyr2_Normal and ZorvanLyr2_Charge,
// ZorvanLyr2_Ki, ZorvanLyr2_Attack1 ... ZorvanLyr2_Damage1, in the order of
// their indices.
#include "asset_names.h"
#include "core/defined.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "stage13_cast.h"
#include "stages/stage03/stage03_objects.h"
#include "stages/stage06/stage06_objects.h"
#include "stages/stage06/zorvann_look.h"

namespace sky::stage13 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceState = 382;
constexpr double kClashHeight = 0;  // clash camera height: 1.5 x the gap, nothing added
constexpr double kBeamPush = 12;
constexpr int kChargeSystem = 12;  // stage 6's cloud, which follows this form too

static_assert(PlayerStates::sequence(kEntranceState)[PlayerState::Charge] == kZorvannLyr2ChargeState);

constexpr PlayerFormDef kZorvannLyr2 = {
    .self = kObjZorvannLyr2,
    .states = PlayerStates::sequence(kEntranceState),
    .resultBanner = kObjEnd13,
    .blasts = {stage03::kObjDakroDovBullet1, stage03::kObjDakroDovBullet2},
    .specials = {stage06::kObjZorvannSpecial1, stage06::kObjZorvannSpecial2},
    .beams = {stage06::kObjZorvannSpecial3, stage06::kObjZorvannSpecial4},
    .chargeParticles = stage06::kObjParticulasZorvannLyrCarga,
    .chargeSystem = kChargeSystem,
    .sprites = stage06::kZorvannSprites,
    .camera = {.clashHeight = kClashHeight},
    .beamPush = kBeamPush,
    .punchStart = PunchStart::ByAttackCycle,
};

namespace {

const DamageTable kZorvannLyr2Hits = playerFormHits({.cast = kCast,
                                                     .beamHitSprite = stage06::kZorvannBeamHitSprite,
                                                     .bannerBeams = BannerBeams::Either,
                                                     .lethalBlast = LethalBlast::FellsAtOnce,
                                                     .beamHitEnds = BeamHitEnds::Nothing});

using ZorvannLyr2 = Defined<PlayerForm, kCast, kZorvannLyr2Hits>;

}  // namespace

SKY_OBJECT(ZorvannLyr2, {.name = "objZorvannLyr2", .index = kObjZorvannLyr2, .sprite = a::ZorvannEntrance,
                         .mask = a::ZorvannIDLE});

}  // namespace sky::stage13
