#pragma once
// Object indices of stage 17. Its form fires stage 2's energy blasts
// (stages/stage02/stage02_objects.h), its opponent stage 12's energy blast
// and stage 16's beams (stages/stage16/stage16_objects.h).
#include "engine/object_type.h"

namespace sky::stage17 {

constexpr ObjectId kObjDakroBase = 288;  // the player form
constexpr ObjectId kObjObrax3 = 17001;   // the opponent
constexpr ObjectId kObjCalvex = 17002;   // the ally
constexpr ObjectId kObjDakroBaseSpecial1 = 17003;  // the form's specials: right, left
constexpr ObjectId kObjDakroBaseSpecial2 = 17004;
constexpr ObjectId kObjDakroBaseSpecial3 = 17005;  // its beams: right, left
constexpr ObjectId kObjDakroBaseSpecial4 = 17006;
constexpr ObjectId kObjDakroBaseSpecialAura1 = 17007;  // the specials' trails
constexpr ObjectId kObjDakroBaseSpecialAura2 = 17008;
constexpr ObjectId kObjStart17 = 17009;
constexpr ObjectId kObjEnd17 = 17010;

}  // namespace sky::stage17
