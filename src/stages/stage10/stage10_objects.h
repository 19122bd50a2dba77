#pragma once
// Object indices and numbers of stage 10. The player form fires stage 5's
// specials and beams and stage 4's energy blasts, the opponent stage 6's
// beams and energy blast; those name the stage-10 fighters here.
#include "engine/object_type.h"

namespace sky::stage10 {

constexpr ObjectId kObjDakroLyrn2 = 204;     // the player form
constexpr int kDakroLyrn2ChargeState = 284;  // its Charge index (stage 5's cloud reads it)
constexpr ObjectId kObjQuellar2 = 10001;     // the opponent
constexpr ObjectId kObjStart10 = 10002;
constexpr ObjectId kObjEnd10 = 10003;

}  // namespace sky::stage10
