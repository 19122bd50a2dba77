#pragma once
// The sprites of stage 4's player form, objDakroLyr, which stage 9's form
// objDakroLyr2 wears too (with another energy-blast pose).
#include "asset_names.h"
#include "core/player_form_def.h"

namespace sky::stage04 {

inline constexpr core::PlayerSprites kDakroLyrSprites = {
    .idle = asset::sDakroLyrIDLE,
    .left = asset::sDakroLyrLeft,
    .right = asset::sDakroLyrRight,
    .up = asset::sDakroLyrUp,
    .down = asset::sDakroLyrDown,
    .guard = asset::sDakroLyrDefend,
    .charge = asset::sDakroLyrCharge,
    .ki = asset::sDakroLyrKi1,
    .attack = {asset::sDakroLyrCombo1Attack1, asset::sDakroLyrCombo1Attack2, asset::sDakroLyrCombo1Attack3,
               asset::sDakroLyrCombo1Attack4},
    .kick = {asset::sDakroLyrCombo2Attack1, asset::sDakroLyrCombo2Attack2, asset::sDakroLyrCombo2Attack3},
    .damage = {asset::sDakroLyrDamage1, asset::sDakroLyrDamage2, asset::sDakroLyrDamage3, asset::sDakroLyrDamage4,
               asset::sDakroLyrDamage5},
    .specialHold1 = asset::sDakroLyrSpecial1,
    .specialHold2 = asset::sDakroLyrSpecial2,
    .specialFire = asset::sDakroLyrSpecial3,
    .beamHold1 = asset::sDakroLyrSpecial7,
    .beamHold2 = asset::sDakroLyrSpecial8,
    .beamFire = asset::sDakroLyrSpecial9,
};

// Which of its damage sprites a beam hit shows: sDakroLyrDamage4, the heavy hit.
inline constexpr int kDakroLyrBeamHitSprite = 3;

}  // namespace sky::stage04
