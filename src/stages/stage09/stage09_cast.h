#pragma once
// Stage 9's cast: the player form objDakroLyr2 (stage 4's fighter again)
// against the opponent objYaska.
#include "core/cast.h"
#include "stage09_objects.h"

namespace sky::stage09 {

extern const core::PlayerFormDef kDakroLyr2;
extern const core::OpponentDef kYaska;
inline constexpr core::Cast kCast{kDakroLyr2, kYaska};

}  // namespace sky::stage09
