#pragma once
// Stage 2's cast: the player form objImrelLyr against the opponent objVeskRhen.
#include "core/cast.h"
#include "stage02_objects.h"

namespace sky::stage02 {

extern const core::PlayerFormDef kImrelLyr;
extern const core::OpponentDef kVeskRhen;
inline constexpr core::Cast kCast{kImrelLyr, kVeskRhen};

}  // namespace sky::stage02
