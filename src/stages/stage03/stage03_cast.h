#pragma once
// Stage 3's cast: the player form objDakroDov against the opponent objMordu.
#include "core/cast.h"
#include "stage03_objects.h"

namespace sky::stage03 {

extern const core::PlayerFormDef kDakroDov;
extern const core::OpponentDef kMordu;
inline constexpr core::Cast kCast{kDakroDov, kMordu};

}  // namespace sky::stage03
