#pragma once
// Object indices of stage 16 that earlier stages' projectiles already name.
#include "engine/object_type.h"

namespace sky::stage16 {

constexpr ObjectId kObjDakroVaun = 271;  // the player form (it fires stage 11's energy blasts)
constexpr ObjectId kObjObrax2Special1 = 16001;  // the opponent's beams (stages 16, 17): right, left
constexpr ObjectId kObjObrax2Special2 = 16002;

}  // namespace sky::stage16
