#pragma once
// Object indices of stage 7 that earlier stages' objects already name.
#include "engine/object_type.h"

namespace sky::stage07 {

constexpr ObjectId kObjDakroSpecial1 = 1701;  // the opponent's beam flying right
constexpr ObjectId kObjDakroSpecial2 = 1702;  // the opponent's beam flying left

}  // namespace sky::stage07
