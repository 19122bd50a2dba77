// Stage 17's player form, objDakroBase: stage 12's form numbered from 497,
// fighting objObrax3 with objCalvex beside it. Its entrance holds its last
// frame at 0.2 frames per step; its special starts 20 px ahead of it and
// 6 px above its centre and has a fire pose of its own, so a C release
// keeps the hold exactly while that pose shows; either opponent beam shows
// the result banner at once on a lethal hit and ends its special and beam
// flying toward it.
#include "asset_names.h"
#include "core/defined.h"
#include "core/eight_attack_opponent.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "stage17_cast.h"
#include "stages/stage02/stage02_objects.h"

namespace sky::stage17 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceState = 497;
constexpr double kEntranceFrameSpeed = 0.2;
constexpr double kClashPush = 12;  // C and V alike
constexpr FirePoint kSpecialFrom{.rightX = 20, .leftX = -20, .y = -6};
constexpr int kBeamHitSprite = 1;   // DakroBaseDamage2, for the step of the hit
constexpr int kBlastHitSprite = 0;  // DakroBaseDamage1

constexpr PlayerFormDef kDakroBase = {
    .self = kObjDakroBase,
    .states = PlayerStates::sequence(kEntranceState),
    .resultBanner = kObjEnd17,
    .blasts = {stage02::kObjImrelBullet1, stage02::kObjImrelBullet2},
    .specials = {kObjDakroBaseSpecial1, kObjDakroBaseSpecial2},
    .beams = {kObjDakroBaseSpecial3, kObjDakroBaseSpecial4},
    .chargeParticles = kNoObject,
    .sprites = {.idle = a::DakroBaseIdle,
                .left = a::DakroBaseLeft,
                .right = a::DakroBaseRight,
                .up = a::DakroBaseUp,
                .down = a::DakroBaseDown,
                .guard = a::DakroBaseGuard,
                .charge = a::DakroBaseCharge,
                .ki = a::DakroBaseKi,
                .attack = {a::DakroBaseCombo1Attack1, a::DakroBaseCombo1Attack2, a::DakroBaseCombo1Attack3,
                           a::DakroBaseCombo1Attack4},
                .kick = {a::DakroBaseCombo2Attack1, a::DakroBaseCombo2Attack2, a::DakroBaseCombo2Attack3},
                // The light hit shows Damage1 for the opponent's first and third blow, Damage2 for its second.
                .damage = {a::DakroBaseDamage1, a::DakroBaseDamage2, a::DakroBaseDamage1, a::DakroBaseDamage3,
                           a::DakroBaseDamage5},
                .specialHold1 = a::DakroBaseSpecial1,
                .specialHold2 = a::DakroBaseSpecial2,
                .specialFire = a::DakroBaseSpecial3,
                .beamHold1 = a::DakroBaseSpecial7,
                .beamHold2 = a::DakroBaseSpecial7,  // the beam timer shows the same pose again
                .beamFire = a::DakroBaseSpecial8},
    .specialFrom = kSpecialFrom,
    .specialPush = kClashPush,
    .beamPush = kClashPush,
    .entrance = Entrance::holds().at(kEntranceFrameSpeed),
    .deadFall = DeadFall::KeepsSideways,
    .punchStart = PunchStart::ByAttackCycle,
    .facing = Facing::AlsoIdleAndInBlows,
    .keyGates = KeyGates::MovesOnly,
};

namespace {

DamageTable dakroBaseHits() {
  std::vector<HitRow> rows =
      playerFormRows({.cast = kCast,
                      .specialTrails = {kObjDakroBaseSpecialAura1, kObjDakroBaseSpecialAura2},
                      .beamHitSprite = kBeamHitSprite,
                      .blastHitSprite = kBlastHitSprite,
                      .bannerBeams = BannerBeams::Either,
                      .lethalBlast = LethalBlast::FellsAtOnce,
                      .beamHitEnds = BeamHitEnds::SpecialAndBeam});
  rows.push_back(heavyHitboxRow(kDakroBase));
  return DamageTable(std::move(rows));
}

const DamageTable kDakroBaseHits = dakroBaseHits();

using DakroBase = Defined<PlayerForm, kCast, kDakroBaseHits>;

}  // namespace

SKY_OBJECT(DakroBase, {.name = "objDakroBase", .index = kObjDakroBase, .sprite = a::DakroBaseEntrance,
                       .mask = a::DakroBaseIdle});

}  // namespace sky::stage17
