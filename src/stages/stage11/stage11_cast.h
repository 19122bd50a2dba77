#pragma once
// Stage 11's cast: the player form objDakroQE against the opponent objTyrra.
#include "core/cast.h"
#include "stage11_objects.h"

namespace sky::stage11 {

extern const core::PlayerFormDef kDakroQE;
extern const core::OpponentDef kTyrra;
inline constexpr core::Cast kCast{kDakroQE, kTyrra};

}  // namespace sky::stage11
