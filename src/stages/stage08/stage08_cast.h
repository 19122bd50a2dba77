#pragma once
// Stage 8's cast: the player form objImrel2 against the opponent objValdric.
#include "core/cast.h"
#include "stage08_objects.h"

namespace sky::stage08 {

extern const core::PlayerFormDef kImrel2;
extern const core::OpponentDef kValdric;
inline constexpr core::Cast kCast{kImrel2, kValdric};

}  // namespace sky::stage08
