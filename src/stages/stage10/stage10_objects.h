#pragma once
// Object indices and numbers of stage 10 that earlier stages' objects already
// use.
#include "engine/object_type.h"

namespace sky::stage10 {

constexpr ObjectId kObjDakroLyrn2 = 204;     // the player form
constexpr int kDakroLyrn2ChargeState = 284;  // its Charge index (stage 5's cloud reads it)

}  // namespace sky::stage10
