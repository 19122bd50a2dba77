#pragma once
// Object indices of stage 8. Its form fires stage 2's specials, beams and
// energy blasts (stages/stage02/stage02_objects.h), its opponent stage 2's
// opponent blast.
#include "engine/object_type.h"

namespace sky::stage08 {

constexpr ObjectId kObjImrel2 = 8001;  // the player form
constexpr ObjectId kObjValdric = 8002;  // the opponent
constexpr ObjectId kObjValdricSpecial1 = 8003;  // its beams: right, left
constexpr ObjectId kObjValdricSpecial2 = 8004;
constexpr ObjectId kObjStart8 = 8005;
constexpr ObjectId kObjEnd8 = 8006;

}  // namespace sky::stage08
