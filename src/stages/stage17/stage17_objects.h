#pragma once
// Object indices of stage 17 that earlier stages' projectiles already name.
#include "engine/object_type.h"

namespace sky::stage17 {

constexpr ObjectId kObjObrax3 = 17001;  // the opponent (it fires stage 16's beams again)

}  // namespace sky::stage17
