#pragma once
// Stage 17's cast: the player form objDakroBase and the ally objCalvex
// against the eight-attack opponent objObrax3.
#include "core/cast.h"
#include "core/eight_attack_def.h"
#include "stage17_objects.h"

namespace sky::stage17 {

extern const core::PlayerFormDef kDakroBase;
extern const core::EightAttackDef kObrax3;
extern const core::AllyDef kCalvex;
inline constexpr core::Cast kCast{kDakroBase, kObrax3.opponent, &kCalvex};

}  // namespace sky::stage17
