#pragma once
// Stage 4's cast: the player form objDakroLyr against the opponent objBrakka.
#include "core/cast.h"
#include "stage04_objects.h"

namespace sky::stage04 {

extern const core::PlayerFormDef kDakroLyr;
extern const core::OpponentDef kBrakka;
inline constexpr core::Cast kCast{kDakroLyr, kBrakka};

}  // namespace sky::stage04
