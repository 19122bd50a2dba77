#pragma once
// Stage 12's cast: the player form objImrelLyr2 and the ally objDakro2
// against the eight-attack opponent objObrax.
#include "core/cast.h"
#include "core/eight_attack_def.h"
#include "stage12_objects.h"

namespace sky::stage12 {

extern const core::PlayerFormDef kImrelLyr2;
extern const core::EightAttackDef kObrax;
extern const core::AllyDef kDakro2;
inline constexpr core::Cast kCast{kImrelLyr2, kObrax.opponent, &kDakro2};

}  // namespace sky::stage12
