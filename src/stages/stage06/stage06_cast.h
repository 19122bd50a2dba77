#pragma once
// Stage 6's cast: the player form objZorvannLyr against the opponent objQuellar.
#include "core/cast.h"
#include "stage06_objects.h"

namespace sky::stage06 {

extern const core::PlayerFormDef kZorvannLyr;
extern const core::OpponentDef kQuellar;
inline constexpr core::Cast kCast{kZorvannLyr, kQuellar};

}  // namespace sky::stage06
