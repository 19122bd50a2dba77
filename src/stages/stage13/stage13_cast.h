#pragma once
// Stage 13's cast: the player form objZorvannLyr2 against the opponent objPellan.
#include "core/cast.h"
#include "stage13_objects.h"

namespace sky::stage13 {

extern const core::PlayerFormDef kZorvannLyr2;
extern const core::OpponentDef kPellan;
inline constexpr core::Cast kCast{kZorvannLyr2, kPellan};

}  // namespace sky::stage13
