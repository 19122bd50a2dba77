#pragma once
// Object indices and numbers of stage 13 that earlier stages' objects
// already use.
#include "engine/object_type.h"

namespace sky::stage13 {

constexpr ObjectId kObjZorvannLyr2 = 240;     // the player form
constexpr int kZorvannLyr2ChargeState = 384;  // its Charge index (stage 6's cloud reads it)

constexpr ObjectId kObjPellanSpecial1 = 2301;  // the opponent's beam flying right
constexpr ObjectId kObjPellanSpecial2 = 2302;  // the opponent's beam flying left

}  // namespace sky::stage13
