#pragma once
// Stage 16's cast: the player form objDakroVaun against the opponent objObrax2.
#include "core/cast.h"
#include "stage16_objects.h"

namespace sky::stage16 {

extern const core::PlayerFormDef kDakroVaun;
extern const core::OpponentDef kObrax2;
inline constexpr core::Cast kCast{kDakroVaun, kObrax2};

}  // namespace sky::stage16
