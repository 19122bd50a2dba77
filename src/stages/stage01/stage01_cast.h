#pragma once
// Stage 1's cast: the player form sPersonaje against the opponent sPrueba.
#include "core/cast.h"
#include "stage01_objects.h"

namespace sky::stage01 {

extern const core::PlayerFormDef kDakro;
extern const core::OpponentDef kVesk;
inline constexpr core::Cast kCast{kDakro, kVesk};

}  // namespace sky::stage01
