// Stage 12's player form, objImrelLyr2: the first stage's form numbered from
// 327, fighting objObrax with objDakro2 beside it. It faces the opponent
// while idle and in every blow, its J, H, F and G act whatever flags are set
// (X waits only for `special`), F from Normal runs the attack cycle that G
// advances, it charges without a cloud, both clash pushes are 12 px, the
// heavy hitbox throws it into Damage1 without damage, a lethal energy blast
// drops it into Dead at once, and it keeps its sideways speed as it falls.
// Its special's second hold pose is its fire pose, so a C release keeps the
// hold only while an own special flies.
#include "asset_names.h"
#include "core/defined.h"
#include "core/eight_attack_opponent.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "stage12_cast.h"
#include "stages/stage02/stage02_objects.h"

namespace sky::stage12 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceState = 327;
constexpr double kClashPush = 12;  // C and V alike
constexpr int kHeavyHitSprite = 3;  // ImrelLyr2Damage2: Damage1 and the beam hits
constexpr int kBlastHitSprite = 0;  // ImrelLyr2Damage1

constexpr PlayerFormDef kImrelLyr2 = {
    .self = kObjImrelLyr2,
    .states = PlayerStates::sequence(kEntranceState),
    .resultBanner = kObjEnd12,
    .blasts = {stage02::kObjImrelBullet1, stage02::kObjImrelBullet2},
    .specials = {kObjImrelLyr2Special1, kObjImrelLyr2Special2},
    .beams = {kObjImrelLyr2Special3, kObjImrelLyr2Special4},
    .chargeParticles = kNoObject,
    .sprites = {.idle = a::ImrelLyr2Idle,
                .left = a::ImrelLyr2Left,
                .right = a::ImrelLyr2Right,
                .up = a::ImrelLyr2Up,
                .down = a::ImrelLyr2Down,
                .guard = a::ImrelLyr2Guard,
                .charge = a::ImrelLyr2Charge,
                .ki = a::ImrelLyr2Ki,
                .attack = {a::ImrelLyr2Combo1Attack1, a::ImrelLyr2Combo1Attack2, a::ImrelLyr2Combo1Attack3,
                           a::ImrelLyr2Combo1Attack4},
                .kick = {a::ImrelLyr2Combo2Attack1, a::ImrelLyr2Combo2Attack2, a::ImrelLyr2Combo2Attack3},
                // The light hit shows Damage1 for the opponent's first and third blow, Damage2 for its second.
                .damage = {a::ImrelLyr2Damage1, a::ImrelLyr2Damage2, a::ImrelLyr2Damage1, a::ImrelLyr2Damage2,
                           a::ImrelLyr2Damage3},
                .specialHold1 = a::ImrelLyr2Special1,
                .specialHold2 = a::ImrelLyr2Special2,
                .specialFire = a::ImrelLyr2Special2,  // the second hold pose is the fire pose
                .beamHold1 = a::ImrelLyr2Special4,
                .beamHold2 = a::ImrelLyr2Special4,  // the beam timer shows the same pose again
                .beamFire = a::ImrelLyr2Special5},
    .specialPush = kClashPush,
    .beamPush = kClashPush,
    .specialFlight = SpecialFlight::WhileFirePoseAndFlies,
    .deadFall = DeadFall::KeepsSideways,
    .punchStart = PunchStart::ByAttackCycle,
    .facing = Facing::AlsoIdleAndInBlows,
    .keyGates = KeyGates::MovesOnly,
};

namespace {

// Either opponent beam shows the result banner at once on a lethal hit and
// ends the form's special and beam flying toward it.
DamageTable imrelLyr2Hits() {
  std::vector<HitRow> rows = playerFormRows({.cast = kCast,
                                             .beamTrails = {kObjImrelLyr2Aura1, kObjImrelLyr2Aura2},
                                             .beamHitSprite = kHeavyHitSprite,
                                             .blastHitSprite = kBlastHitSprite,
                                             .bannerBeams = BannerBeams::Either,
                                             .lethalBlast = LethalBlast::FellsAtOnce,
                                             .beamHitEnds = BeamHitEnds::SpecialAndBeam});
  rows.push_back(heavyHitboxRow(kImrelLyr2));
  return DamageTable(std::move(rows));
}

const DamageTable kImrelLyr2Hits = imrelLyr2Hits();

using ImrelLyr2 = Defined<PlayerForm, kCast, kImrelLyr2Hits>;

}  // namespace

SKY_OBJECT(ImrelLyr2, {.name = "objImrelLyr2", .index = kObjImrelLyr2, .sprite = a::ImrelLyr2Entrance,
                       .mask = a::ImrelLyr2Idle});

}  // namespace sky::stage12
