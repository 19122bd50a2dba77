#pragma once
// The sprites of stage 5's player form, objDakroLyrn, which stage 10's form
// objDakroLyrn2 wears as they stand.
#include "asset_names.h"
#include "core/player_form_def.h"

namespace sky::stage05 {

inline constexpr core::PlayerSprites kDakroLyrnSprites = {
    .idle = asset::DakroLyrnIdle,
    .left = asset::DakroLyrnLeft,
    .right = asset::DakroLyrnRight,
    .up = asset::DakroLyrnUp,
    .down = asset::DakroLyrnDown,
    .guard = asset::DakroLyrnGuard,
    .charge = asset::DakroLyrnCharge,
    .ki = asset::DakroLyrnKi,
    .attack = {asset::DakroLyrnCombo1Attack1, asset::DakroLyrnCombo1Attack2, asset::DakroLyrnCombo1Attack3,
               asset::DakroLyrnCombo1Attack4},
    .kick = {asset::DakroLyrnCombo2Attack1, asset::DakroLyrnCombo2Attack2, asset::DakroLyrnCombo2Attack3},
    .damage = {asset::DakroLyrnDamage1, asset::DakroLyrnDamage2, asset::DakroLyrnDamage3, asset::DakroLyrnDamage4,
               asset::DakroLyrnDamage5},
    .specialHold1 = asset::DakroLyrnSpecial1,
    .specialHold2 = asset::DakroLyrnSpecial2,
    .specialFire = asset::DakroLyrnSpecial3,
    .beamHold1 = asset::DakroLyrnSpecial7,
    .beamHold2 = asset::DakroLyrnSpecial8,
    .beamFire = asset::DakroLyrnSpecial9,
};

// Which of its damage sprites a beam hit shows: DakroLyrnDamage4, as for a heavy hit.
inline constexpr int kDakroLyrnBeamHitSprite = 3;

}  // namespace sky::stage05
