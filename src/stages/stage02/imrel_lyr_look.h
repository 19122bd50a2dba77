#pragma once
// The look of stage 2's player form, objImrelLyr, which stage 8's form
// objImrel2 shares: its sprites, sounds, entrance, projectiles and charge
// cloud. The opponents' blow tables read the attack sprites.
#include "asset_names.h"
#include "core/player_form_def.h"
#include "stage02_objects.h"

namespace sky::stage02 {

inline constexpr core::PlayerSprites kImrelLyrSprites = {
    .idle = asset::imrelLyrIDLE,
    .left = asset::imrelLyrLeft,
    .right = asset::imrelLyrRight,
    .up = asset::imrelLyrUp,
    .down = asset::imrelLyrDown,
    .guard = asset::imrelLyrGuard,
    .charge = asset::imrelLyrCharge,
    .ki = asset::imrelLyrKi,
    .attack = {asset::imrelLyrCombo1Ataque1, asset::imrelLyrCombo1Ataque2, asset::imrelLyrCombo1Ataque3,
               asset::imrelLyrCombo1Ataque4},
    .kick = {asset::imrelLyrCombo2Ataque1, asset::imrelLyrCombo2Ataque2, asset::imrelLyrCombo2Ataque3},
    .damage = {asset::imrelLyrDamage1, asset::imrelLyrDamage2, asset::imrelLyrDamage3, asset::imrelLyrDamage4,
               asset::imrelLyrDamage5},
    .specialHold1 = asset::imrelLyrSpecial1,
    .specialHold2 = asset::imrelLyrSpecial,
    .specialFire = asset::imrelLyrSpecial,  // the second hold pose is the fire pose
    .beamHold1 = asset::imrelLyrSpecial2,
    .beamHold2 = asset::imrelLyrSpecial4,
    .beamFire = asset::imrelLyrSpecial3,
};

inline constexpr core::PlayerSounds kImrelLyrSounds = {
    .aura = asset::soundAura,
    .ki = asset::soundKi,
    .specialCharge = asset::soundSpecialCharge,
    .specialFire = asset::soundSpecialFire,
    .beamCharge = asset::soundQoruCharge,
    .beam = asset::soundQoru,
};

// Its entrance: the animation jumps back to frame 11 at its last one.
inline constexpr core::Entrance kImrelLyrEntrance = core::Entrance::loopsBackTo(11);
// Clash push-back of a V press.
inline constexpr double kImrelLyrBeamPush = 12;
inline constexpr int kImrelLyrChargeSystem = 6;

// The form as `self`, its state indices running from `entrance`, ending its
// fights with `resultBanner`; a stage changes what its form does otherwise.
constexpr core::PlayerFormDef imrelLyrForm(ObjectId self, int entrance, ObjectId resultBanner) {
  return {
      .self = self,
      .states = core::PlayerStates::sequence(entrance),
      .resultBanner = resultBanner,
      .blasts = {kObjImrelBullet1, kObjImrelBullet2},
      .specials = {kObjBang, kObjBang2},
      .beams = {kObjImrelGun1, kObjImrelGun2},
      .chargeParticles = kObjParticulasImrelCarga,
      .chargeSystem = kImrelLyrChargeSystem,
      .sprites = kImrelLyrSprites,
      .sounds = kImrelLyrSounds,
      .beamPush = kImrelLyrBeamPush,
      .entrance = kImrelLyrEntrance,
      .specialFlight = core::SpecialFlight::WhileFirePoseAndFlies,
  };
}

}  // namespace sky::stage02
