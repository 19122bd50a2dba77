// Stage 10's player form, objDakroLyrn2: stage 5's fighter numbered from 281
// with a guard slot after Normal, fighting objQuellar2 with stage 5's
// specials and beams and stage 4's energy blasts. It turns to face the
// opponent every step, starts its specials 2 px above itself and its beams
// 6 px below, shows its second special pose 15 steps into the hold and makes
// stage 5's charge cloud at its own position. No hit knocks it down; a
// guarded blow, or one from a stunned opponent, costs it 0.1; the
// opponent's blast bursts magenta on it, and a lethal one fells it at once.
#include "asset_names.h"
#include "core/defined.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "engine/color.h"
#include "stage10_cast.h"
#include "stages/stage04/stage04_objects.h"
#include "stages/stage05/dakro_lyrn_look.h"
#include "stages/stage05/stage05_objects.h"

namespace sky::stage10 {

using namespace core;
using namespace stage05;
namespace a = sky::asset;

constexpr int kEntranceState = 281;  // its state indices run from here, with the guard slot
constexpr bool kGuardSlot = true;
constexpr int kChargeSystem = 8;     // stage 5's cloud
constexpr double kCloudAtFormY = 0;
constexpr double kBeamY = 6;
constexpr FirePoint kSpecialPoint{.rightX = -10, .leftX = 10, .y = -2};
constexpr int kSpecialPoseSteps = 15;
constexpr double kBeamPush = 12;
constexpr double kLightBlowDamage = 0.1;  // guarded, or from a stunned opponent

constexpr PlayerFormDef kDakroLyrn2 = {
    .self = kObjDakroLyrn2,
    .states = PlayerStates::sequence(kEntranceState, kGuardSlot),
    .resultBanner = kObjEnd10,
    .blasts = {stage04::kObjDakroLyrBullet1, stage04::kObjDakroLyrBullet2},
    .specials = {kObjDakroLyrnSpecial1, kObjDakroLyrnSpecial2},
    .beams = {kObjDakroLyrnSpecial3, kObjDakroLyrnSpecial4},
    .chargeParticles = kObjParticulasDakroLyrnCarga,
    .chargeSystem = kChargeSystem,
    .sprites = kDakroLyrnSprites,
    .projectileY = kBeamY,
    .specialFrom = kSpecialPoint,
    .specialPoseSteps = kSpecialPoseSteps,
    .beamPush = kBeamPush,
    .chargeParticleY = kCloudAtFormY,
    .deadFall = DeadFall::KeepsSideways,
    .facing = Facing::AfterEveryScript,
};

static_assert(kDakroLyrn2.states[PlayerState::Charge] == kDakroLyrn2ChargeState);

namespace {

// Either opponent beam shows the result banner at once when it is lethal and
// ends the form's special (with its trail) and beam flying toward it.
const DamageTable kDakroLyrn2Hits =
    playerFormHits({.cast = kCast,
                    .specialTrails = {kObjDakroLyrnSpecialAura1, kObjDakroLyrnSpecialAura2},
                    .beamHitSprite = kDakroLyrnBeamHitSprite,
                    .bannerBeams = BannerBeams::Either,
                    .lethalBlast = LethalBlast::FellsAtOnce,
                    .beamHitEnds = BeamHitEnds::SpecialAndBeam,
                    .beamThrow = BeamThrow::Stands,
                    .blastBurst = kMagenta,
                    .lightBlowDamage = kLightBlowDamage});

using DakroLyrn2 = Defined<PlayerForm, kCast, kDakroLyrn2Hits>;

}  // namespace

SKY_OBJECT(DakroLyrn2, {.name = "objDakroLyrn2", .index = kObjDakroLyrn2, .sprite = a::DakroLyrn2Entrance,
                        .mask = a::DakroLyrnIdle});

}  // namespace sky::stage10
