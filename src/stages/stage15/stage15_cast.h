#pragma once
// Stage 15's cast: the player form objPellan3 against the opponent objHugrak.
#include "core/cast.h"
#include "stage15_objects.h"

namespace sky::stage15 {

extern const core::PlayerFormDef kPellan3;
extern const core::OpponentDef kHugrak;
inline constexpr core::Cast kCast{kPellan3, kHugrak};

}  // namespace sky::stage15
