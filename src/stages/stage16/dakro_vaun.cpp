// Stage 16's player form, objDakroVaun: the first stage's form numbered from
// 456 with a guard slot after Normal, fighting objObrax2 with stage 11's
// energy blasts, which end its cool-down themselves (5 steps after a shot to
// the right, 10 after one to the left). It turns to face the opponent after
// every state script, charges without a cloud, stands idle at the frame
// speed its last state set, holds its special pose for 15 steps and shows
// its fire pose then, fires its specials 2 px above its centre and its beams
// 6 px below, pushes either clash 12 px a press, falls keeping its sideways
// speed and leaves on the press of the exit key. An opponent beam knocks it
// 90 px aside; a lethal opponent blast fells it at once.
#include "asset_names.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "stage16_cast.h"
#include "stages/stage11/stage11_objects.h"

namespace sky::stage16 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceState = 456;
constexpr int kEntranceLoopFrame = 13;  // it hovers over its last frames until the fight begins
constexpr double kEntrancePace = 1.0 / 3;
constexpr int kSpecialPoseSteps = 15;
constexpr double kClashPush = 12;  // either kind, a press
constexpr FirePoint kSpecialPoint{.y = -2};
constexpr double kBeamY = 6;

constexpr PlayerFormDef kDakroVaun = {
    .self = kObjDakroVaun,
    .states = PlayerStates::sequence(kEntranceState, /*guard=*/true),
    .resultBanner = kObjEnd16,
    .blasts = {stage11::kObjDakroQEBullet1, stage11::kObjDakroQEBullet2},
    .specials = {kObjDakroVaunSpecial1, kObjDakroVaunSpecial2},
    .beams = {kObjDakroVaunSpecial3, kObjDakroVaunSpecial4},
    .sprites = {.idle = a::DakroVaunIdle,
                .left = a::DakroVaunLeft,
                .right = a::DakroVaunRight,
                .up = a::DakroVaunUp,
                .down = a::DakroVaunDown,
                .guard = a::DakroVaunGuard,
                .charge = a::DakroVaunCharge,
                .ki = a::DakroVaunKi1,
                .attack = {a::DakroVaunCombo1Attack1, a::DakroVaunCombo1Attack2, a::DakroVaunCombo1Attack3,
                           a::DakroVaunCombo1Attack4},
                .kick = {a::DakroVaunCombo2Attack1, a::DakroVaunCombo2Attack2, a::DakroVaunCombo2Attack3},
                .damage = {a::DakroVaunDamage1, a::DakroVaunDamage2, a::DakroVaunDamage3, a::DakroVaunDamage4,
                           a::DakroVaunDamage5},
                .specialHold1 = a::DakroVaunSpecial4,
                .specialHold2 = a::DakroVaunSpecial5,  // its fire pose
                .specialFire = a::DakroVaunSpecial5,
                .beamHold1 = a::DakroVaunSpecial1,
                .beamHold2 = a::DakroVaunSpecial2,
                .beamFire = a::DakroVaunSpecial3},
    .projectileY = kBeamY,
    .specialFrom = kSpecialPoint,
    .specialPoseSteps = kSpecialPoseSteps,
    .specialPush = kClashPush,
    .beamPush = kClashPush,
    .entrance = Entrance::loopsBackTo(kEntranceLoopFrame).at(kEntrancePace),
    .specialFlight = SpecialFlight::WhileFirePoseAndFlies,
    .deadFall = DeadFall::KeepsSideways,
    .facing = Facing::AfterEveryScript,
    .exitKey = ExitKey::Pressed,
};

namespace {

constexpr int kHeavyHitSprite = 3;  // DakroVaunDamage4 on a beam hit

// Either opponent beam shows the result banner at once when lethal and ends
// the form's special and beam flying toward it.
const DamageTable kDakroVaunHits = playerFormHits({.cast = kCast,
                                                   .beamTrails = {kObjDakroVaunSpecialAura3,
                                                                  kObjDakroVaunSpecialAura4},
                                                   .beamHitSprite = kHeavyHitSprite,
                                                   .bannerBeams = BannerBeams::Either,
                                                   .lethalBlast = LethalBlast::FellsAtOnce,
                                                   .beamHitEnds = BeamHitEnds::SpecialAndBeam,
                                                   .beamThrow = BeamThrow::KnockedAside});

class DakroVaun : public PlayerForm {
 public:
  DakroVaun() : PlayerForm(kCast, kDakroVaunHits) {}

 protected:
  // Idle, it keeps the frame speed the state before set: the entrance's pace
  // at first, a blow's third of a frame after a combo.
  void standIdle() override {
    const double pace = frameSpeed;
    PlayerForm::standIdle();
    frameSpeed = pace;
  }
};

}  // namespace

SKY_OBJECT(DakroVaun, {.name = "objDakroVaun", .index = kObjDakroVaun, .sprite = a::DakroVaunEntrance,
                       .mask = a::DakroVaunIdle});

}  // namespace sky::stage16
