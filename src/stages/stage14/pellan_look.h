#pragma once
// Pellan as a player form: stage 14's objPellan2, whose look, numbers and
// hits stage 15's objPellan3 shares. Both fire the special and beam pairs
// objPellan2Special1-4, turn toward the opponent after every state script,
// keep their sideways speed as they fall, and take opponent beams without
// being thrown.
#include "asset_names.h"
#include "core/pattern_hits.h"
#include "core/player_form_def.h"
#include "stage14_objects.h"

namespace sky::stage14 {

inline constexpr core::PlayerSprites kPellanSprites = {
    .idle = asset::PellanIDLE,
    .left = asset::PellanLeft,
    .right = asset::PellanRight,
    .up = asset::PellanUp,
    .down = asset::PellanDown,
    .guard = asset::PellanGuard,
    .charge = asset::sPellanCharge,
    .ki = asset::sPellanKi,
    .attack = {asset::sPellanCombo1, asset::sPellanCombo2, asset::sPellanCombo3, asset::sPellanCombo4},
    .kick = {asset::PellanCombo2Attack1, asset::PellanCombo2Attack2, asset::PellanCombo2Attack3},
    .damage = {asset::sPellanDamage1, asset::PellanDamage2, asset::PellanDamage3, asset::PellanDamage4,
               asset::PellanDamage5},
    .specialHold1 = asset::sPellanSpecial6,
    .specialHold2 = asset::sPellanSpecial6,  // both hold timers show the hold pose again
    .specialFire = asset::sPellanSpecial7,
    .beamHold1 = asset::sPellanSpecial1,
    .beamHold2 = asset::sPellanSpecial1,
    .beamFire = asset::sPellanSpecial2,
};

// Its entrance runs at a sixth of a frame per step and starts over at its end.
inline constexpr double kPellanEntrancePace = 1.0 / 6;
inline constexpr int kPellanSpecialPoseSteps = 15;
inline constexpr double kPellanBeamPush = 12;
inline constexpr double kPellanKnockbackPush = 3;  // the heavy hit, px per step
// The special leaves 2 px above the form's y, the beam 6 px below it.
inline constexpr core::FirePoint kPellanSpecialFrom{-10, 10, -2};
inline constexpr double kPellanBeamY = 6;

// The form as `self`, its state indices running from `entrance` with the
// unused guard index after Normal, firing `blasts` and ending its fights with
// `resultBanner`; a stage changes what its form does otherwise.
constexpr core::PlayerFormDef pellanForm(ObjectId self, int entrance, ObjectId resultBanner,
                                         core::ObjectPair blasts) {
  return {
      .self = self,
      .states = core::PlayerStates::sequence(entrance, /*guard=*/true),
      .resultBanner = resultBanner,
      .blasts = blasts,
      .specials = {kObjPellan2Special1, kObjPellan2Special2},
      .beams = {kObjPellan2Special3, kObjPellan2Special4},
      .sprites = kPellanSprites,
      .projectileY = kPellanBeamY,
      .specialFrom = kPellanSpecialFrom,
      .specialPoseSteps = kPellanSpecialPoseSteps,
      .beamPush = kPellanBeamPush,
      .knockbackPush = kPellanKnockbackPush,
      .entrance = core::Entrance::repeats().at(kPellanEntrancePace),
      .deadFall = core::DeadFall::KeepsSideways,
      .facing = core::Facing::AfterEveryScript,
  };
}

inline constexpr int kPellanHeavyHitSprite = 3;     // PellanDamage4 on a beam hit
inline constexpr double kPellanBeamBurst = 10;      // either beam
inline constexpr double kPellanLightBlow = 0.1;     // a guarded blow, or one from a stunned opponent

// Its hit rows against the cast's opponent: either beam shows the result
// banner at once and ends nothing of its own (its projectiles end at their
// next step, `special` being 0), a blast sparks magenta and a lethal one
// fells it at once.
inline core::PlayerHitsDef pellanHits(const core::Cast& cast) {
  return {.cast = cast,
          .beamHitSprite = kPellanHeavyHitSprite,
          .bannerBeams = core::BannerBeams::Either,
          .lethalBlast = core::LethalBlast::FellsAtOnce,
          .beamHitEnds = core::BeamHitEnds::Nothing,
          .beamThrow = core::BeamThrow::Stands,
          .rightBeamBurst = kPellanBeamBurst,
          .blastBurst = kMagenta,
          .lightBlowDamage = kPellanLightBlow};
}

}  // namespace sky::stage14
