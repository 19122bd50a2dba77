#pragma once
// The sprites of stage 6's player form, objZorvannLyr, which stage 13's form
// objZorvannLyr2 wears as they stand.
#include "asset_names.h"
#include "core/player_form_def.h"

namespace sky::stage06 {

inline constexpr core::PlayerSprites kZorvannSprites = {
    .idle = asset::ZorvannIDLE,
    .left = asset::ZorvannLeft,
    .right = asset::ZorvannRight,
    .up = asset::ZorvannUp,
    .down = asset::ZorvannDown,
    .guard = asset::ZorvannGuard,
    .charge = asset::ZorvannCharge,
    .ki = asset::ZorvannKi1,
    .attack = {asset::ZorvannCombo1Ataque1, asset::ZorvannCombo1Ataque2, asset::ZorvannCombo1Ataque3,
               asset::ZorvannCombo1Ataque4},
    .kick = {asset::ZorvannCombo2Ataque1, asset::ZorvannCombo2Ataque2, asset::ZorvannCombo2Ataque3},
    .damage = {asset::ZorvannDamage1, asset::ZorvannDamage2, asset::ZorvannDamage3, asset::ZorvannDamage4,
               asset::ZorvannDamage5},
    .specialHold1 = asset::ZorvannSpecial7,
    .specialHold2 = asset::ZorvannSpecial7,  // the special timer shows the same pose again
    .specialFire = asset::ZorvannSpecial8,
    .beamHold1 = asset::ZorvannSpecial1,
    .beamHold2 = asset::ZorvannSpecial2,
    .beamFire = asset::ZorvannSpecial3,
};

// Which of its damage sprites a beam hit shows: ZorvannDamage4, the heavy hit.
inline constexpr int kZorvannBeamHitSprite = 3;

}  // namespace sky::stage06
