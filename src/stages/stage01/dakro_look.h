#pragma once
// The sprites of stage 1's player form, sPersonaje, which stage 3's form
// objDakroDov wears with its own beam fire pose.
#include "asset_names.h"
#include "core/player_form_def.h"

namespace sky::stage01 {

inline constexpr core::PlayerSprites kDakroSprites = {
    .idle = asset::sPersonajeIDLE,
    .left = asset::sPersonajeLeft,
    .right = asset::sPersonajeRight,
    .up = asset::sPersonajeUp,
    .down = asset::sPersonajeDown,
    .guard = asset::sPersonajeGuard,
    .charge = asset::sPersonajeCharge,
    .ki = asset::sPersonajeKi,
    .attack = {asset::sCombo1Attack1, asset::sCombo1Attack2, asset::sCombo1Attack3, asset::sCombo1Attack4},
    .kick = {asset::sCombo2Attack1, asset::sCombo2Attack2, asset::sCombo2Attack3},
    .damage = {asset::sPersonajeDamage1, asset::sPersonajeDamage2, asset::sPersonajeDamage3,
               asset::sPersonajeDamage4, asset::sPersonajeDamage5},
    .specialHold1 = asset::sDakroDovSpecial1,
    .specialHold2 = asset::sDakroDovSpecial,
    .specialFire = asset::sDakroDovSpecial2,
    .beamHold1 = asset::sPersonajeQoru,
    .beamHold2 = asset::sPersonajeQoru1,
    .beamFire = asset::sCombo2Attack1,
};

}  // namespace sky::stage01
