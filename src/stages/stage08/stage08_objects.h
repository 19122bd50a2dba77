#pragma once
// Object indices of stage 8 that earlier stages' projectiles already name.
#include "engine/object_type.h"

namespace sky::stage08 {

constexpr ObjectId kObjImrel2 = 8001;  // the player form
constexpr ObjectId kObjValdric = 8002;  // the opponent
constexpr ObjectId kObjValdricSpecial1 = 8003;  // its beams: right, left
constexpr ObjectId kObjValdricSpecial2 = 8004;

}  // namespace sky::stage08
