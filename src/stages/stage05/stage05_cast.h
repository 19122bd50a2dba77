#pragma once
// Stage 5's cast: the player form objDakroLyrn against the opponent objSivo.
#include "core/cast.h"
#include "stage05_objects.h"

namespace sky::stage05 {

extern const core::PlayerFormDef kDakroLyrn;
extern const core::OpponentDef kSivo;
inline constexpr core::Cast kCast{kDakroLyrn, kSivo};

}  // namespace sky::stage05
