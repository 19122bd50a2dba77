/*
 * Gathers one form's poses into a single compile-time constant that including files share; kOrvi
 * in orvi.cpp lists the same sprites in its own initialiser, so a pose changed in one place must
 * be changed in the other to keep them equal.
 */
#pragma once
// The sprites of stage 7's player form, objOrvi. The opponent's blow table
// reads the attack sprites.
#include "asset_names.h"
#include "core/player_form_def.h"

namespace sky::stage07 {

// Array order matters because sprites are picked by zero-based position: damage[3] is OrviDamage4,
// the one kBeamHitSprite = 3 means in orvi.cpp. The designated fields must stay in PlayerSprites'
// declaration order to compile.
inline constexpr core::PlayerSprites kOrviSprites = {
    .idle = asset::OrviIDLE,
    .left = asset::OrviLeft,
    .right = asset::OrviRight,
    .up = asset::OrviUp,
    .down = asset::OrviDown,
    .guard = asset::OrviGuard,
    .charge = asset::OrviCharge,
    .ki = asset::OrviKi,
    .attack = {asset::OrviCombo1Attack1, asset::OrviCombo1Attack2, asset::OrviCombo1Attack3,
               asset::OrviCombo1Attack4},
    .kick = {asset::OrviCombo2Attack1, asset::OrviCombo2Attack2, asset::OrviCombo2Attack3},
    .damage = {asset::OrviDamage1, asset::OrviDamage2, asset::OrviDamage3, asset::OrviDamage4,
               asset::OrviDamage5},
    .specialHold1 = asset::OrviSpecial1,
    .specialHold2 = asset::OrviSpecial2,
    .specialFire = asset::OrviSpecial3,
    .beamHold1 = asset::OrviSpecial7,
    .beamHold2 = asset::OrviSpecial8,
    .beamFire = asset::OrviSpecial9,
};

}  // namespace sky::stage07
