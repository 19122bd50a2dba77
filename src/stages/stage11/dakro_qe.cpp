// Stage 11's player form, objDakroQE: the first stage's form numbered from
// 311 with a guard slot after Normal and a Dodge state after Dead, fighting
// objTyrra. It turns to face the opponent after every state script, charges
// under a charge column instead of a cloud, holds its special pose for 15
// steps, fires its specials 2 px above its centre and its beams 6 px below,
// pushes either clash 12 px a press and leaves on the press of the exit key.
// An opponent beam knocks it 90 px aside; an opponent blast costs 1 whether
// it guards or not and ends the fight at once when lethal; a blow that lands
// on its guard is dodged (the opponent's fourth blow still throws it back).
#include <algorithm>

#include "asset_names.h"
#include "core/hit_rules.h"
#include "core/pattern_hits.h"
#include "core/player_form.h"
#include "stage11_cast.h"

namespace sky::stage11 {

using namespace core;
namespace a = sky::asset;

constexpr int kEntranceState = 311;
constexpr int kEntranceLoopFrame = 13;
constexpr double kEntrancePace = 1.0 / 3;
constexpr int kSpecialPoseSteps = 15;
constexpr double kClashPush = 12;  // either kind, a press
constexpr FirePoint kSpecialPoint{.y = -2};
constexpr double kBeamY = 6;
constexpr double kStunnedPush = 3;  // Damage1, px a step
constexpr double kColumnAtFormY = 0;

constexpr PlayerFormDef kDakroQE = {
    .self = kObjDakroQE,
    .states = PlayerStates::sequence(kEntranceState, /*guard=*/true, /*dodge=*/true),
    .resultBanner = kObjEnd11,
    .blasts = {kObjDakroQEBullet1, kObjDakroQEBullet2},
    .specials = {kObjDakroQESpecial1, kObjDakroQESpecial2},
    .beams = {kObjDakroQESpecial3, kObjDakroQESpecial4},
    .chargeParticles = kObjParticulasDakroQECarga,
    .sprites = {.idle = a::DakroQeIDLE,
                .left = a::DakroQeLeft,
                .right = a::DakroQeRight,
                .up = a::DakroQeUp,
                .down = a::DakroQeDown,
                .guard = a::DakroQeGuard,
                .charge = a::DakroQeCharge1,
                .ki = a::DakroQeKi1,
                .attack = {a::DakroQeCombo1Attack1, a::DakroQeCombo1Attack2, a::DakroQeCombo1Attack3,
                           a::DakroQeCombo1Attack4},
                .kick = {a::DakroQeCombo2Attack1, a::DakroQeCombo2Attack2, a::DakroQeCombo2Attack3},
                .damage = {a::DakroQeDamage1, a::DakroQeDamage2, a::DakroQeDamage3, a::DakroQeDamage4,
                           a::DakroQeDamage5},
                .specialHold1 = a::DakroQeSpecial1,
                .specialHold2 = a::DakroQeSpecial2,
                .specialFire = a::DakroQeSpecial3,
                .beamHold1 = a::DakroQeSpecial4,
                .beamHold2 = a::DakroQeSpecial5,
                .beamFire = a::DakroQeSpecial6},
    .projectileY = kBeamY,
    .specialFrom = kSpecialPoint,
    .specialPoseSteps = kSpecialPoseSteps,
    .specialPush = kClashPush,
    .beamPush = kClashPush,
    .knockbackPush = kStunnedPush,
    .chargeParticleY = kColumnAtFormY,
    .entrance = Entrance::loopsBackTo(kEntranceLoopFrame).at(kEntrancePace),
    .deadFall = DeadFall::KeepsSideways,
    .facing = Facing::AfterEveryScript,
    .cloudTest = CloudTest::InstanceExists,
    .exitKey = ExitKey::Pressed,
};

namespace {

constexpr const char* kDodges[] = {a::DakroQeDodge1, a::DakroQeDodge2, a::DakroQeDodge3};
constexpr int kHeavyHitSprite = 3;  // DakroQeDamage4
constexpr double kBlastDamage = 1;  // guarded or not
constexpr double kBlowDamage = 0.5;
constexpr double kBlowRecoverSteps = 8;  // countdown timer 6 after a blow, dodged or not
constexpr double kDodgeFrameSpeed = 1.0 / 3;

// Its blows are read by the sprites both fighters show, never by the
// opponent's state.
bool lastBlow(const HitContext& c) { return c.attacker && c.attacker->showsLastBlow(); }
bool dodgesBlow(HitContext& c) { return guarding(c) && !lastBlow(c); }
bool guardsLastBlow(HitContext& c) { return guarding(c) && lastBlow(c); }
bool takesLastBlow(HitContext& c) { return !guarding(c) && lastBlow(c); }
bool takesBlow(HitContext& c) { return !guarding(c) && !lastBlow(c); }

// A blow on its guard costs nothing: a dodge, or the fourth blow's throw.
HitRow guardedBlow(HitTest when, PlayerState state) {
  return {.touched = kObjHitbox2, .when = when, .timers = {{player_timer::kRecover, kBlowRecoverSteps}},
          .state = kDakroQE.states[state], .frameSpeed = kDodgeFrameSpeed, .plays = {a::soundDodge},
          .destroys = Destroys::Every};
}

HitRow landedBlow(HitTest when, PlayerState state) {
  return {.touched = kObjHitbox2, .when = when, .health = -kBlowDamage, .lethal = Lethal::Dead,
          .timers = {{player_timer::kRecover, kBlowRecoverSteps}}, .state = kDakroQE.states[state],
          .plays = {a::sPunch}, .destroys = Destroys::Every};
}

std::vector<HitRow> dakroQERows() {
  std::vector<HitRow> rows =
      playerFormRows({.cast = kCast,
                      .beamTrails = {kObjDakroQESpecialAura3, kObjDakroQESpecialAura4},
                      .specialTrails = {kObjDakroQESpecialAura1, kObjDakroQESpecialAura2},
                      .blastDamage = kBlastDamage,
                      .guardedBlastDamage = kBlastDamage,
                      .beamHitSprite = kHeavyHitSprite,
                      .bannerBeams = BannerBeams::Either,
                      .beamHitEnds = BeamHitEnds::SpecialAndBeam,
                      .beamThrow = BeamThrow::KnockedAside});
  // A blast shows the heavy-hit sprite over the guard too, and a lethal one
  // shows the result banner and fells the form at once.
  changeRows(rows, kObjTyrraBullet1, [](HitRow& r) {
    r.sprite = a::DakroQeDamage4;
    r.lethal = Lethal::Dead;
  });
  std::erase_if(rows, [](const HitRow& r) { return r.touched == kObjHitbox2; });
  for (HitRow r : {guardedBlow(guardsLastBlow, PlayerState::Damage1), guardedBlow(dodgesBlow, PlayerState::Dodge),
                   landedBlow(takesLastBlow, PlayerState::Damage1), landedBlow(takesBlow, PlayerState::Damage)})
    rows.push_back(r);
  return rows;
}

const DamageTable kDakroQEHits(dakroQERows());

class DakroQE : public PlayerForm {
 public:
  DakroQE() : PlayerForm(kCast, kDakroQEHits) {}

 protected:
  // It stands and mirrors the opponent's first three blows with its dodge
  // poses; the fight keys do nothing until countdown timer 6 ends it.
  void dodgeState() override {
    frameSpeed = kDodgeFrameSpeed;
    charge = 0;
    Fighter* o = opponent();
    if (!o) return;
    for (int i = 0; i < 3; ++i)
      if (o->shows(cast().opponent.sprites.combo[i])) show(kDodges[i]);
  }
};

}  // namespace

SKY_OBJECT(DakroQE, {.name = "objDakroQE", .index = kObjDakroQE, .sprite = a::DakroQeEntrance,
                     .mask = a::DakroQeIDLE});

}  // namespace sky::stage11
