#pragma once
// Object indices of stage 6 that earlier stages' objects already name.
#include "engine/object_type.h"

namespace sky::stage06 {

constexpr ObjectId kObjQuellarSpecial1 = 1601;  // the opponent's beam flying right
constexpr ObjectId kObjQuellarSpecial2 = 1602;  // the opponent's beam flying left

}  // namespace sky::stage06
