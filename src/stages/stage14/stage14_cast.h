#pragma once
// Stage 14's cast: the player form objPellan2 against the opponent objZorvan2.
#include "core/cast.h"
#include "stage14_objects.h"

namespace sky::stage14 {

extern const core::PlayerFormDef kPellan2;
extern const core::OpponentDef kZorvan2;
inline constexpr core::Cast kCast{kPellan2, kZorvan2};

}  // namespace sky::stage14
