#pragma once
// Stage 7's cast: the player form objOrvi against the opponent objDakro.
#include "core/cast.h"
#include "stage07_objects.h"

namespace sky::stage07 {

extern const core::PlayerFormDef kOrvi;
extern const core::OpponentDef kDakro;
inline constexpr core::Cast kCast{kOrvi, kDakro};

}  // namespace sky::stage07
