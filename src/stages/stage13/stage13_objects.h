#pragma once
// Object indices of stage 13 that earlier stages' objects already name.
#include "engine/object_type.h"

namespace sky::stage13 {

constexpr ObjectId kObjPellanSpecial1 = 2301;  // the opponent's beam flying right
constexpr ObjectId kObjPellanSpecial2 = 2302;  // the opponent's beam flying left

}  // namespace sky::stage13
