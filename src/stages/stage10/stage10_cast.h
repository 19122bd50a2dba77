#pragma once
// Stage 10's cast: the player form objDakroLyrn2 (stage 5's fighter again)
// against the opponent objQuellar2 (stage 6's opponent again).
#include "core/cast.h"
#include "stage10_objects.h"

namespace sky::stage10 {

extern const core::PlayerFormDef kDakroLyrn2;
extern const core::OpponentDef kQuellar2;
inline constexpr core::Cast kCast{kDakroLyrn2, kQuellar2};

}  // namespace sky::stage10
