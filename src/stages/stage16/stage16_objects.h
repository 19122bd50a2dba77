#pragma once
// Object indices of stage 16. Stage 11's energy blasts act for its form, and
// stage 17's opponent fires its opponent's beams again.
#include "engine/object_type.h"

namespace sky::stage16 {

constexpr ObjectId kObjDakroVaun = 271;  // the player form (it fires stage 11's energy blasts)
constexpr ObjectId kObjObrax2Special1 = 16001;  // the opponent's beams (stages 16, 17): right, left
constexpr ObjectId kObjObrax2Special2 = 16002;
constexpr ObjectId kObjObraxAura1 = 16003;  // their trails
constexpr ObjectId kObjObraxAura2 = 16004;
constexpr ObjectId kObjObrax2 = 16005;                // the opponent
constexpr ObjectId kObjDakroVaunSpecial1 = 16006;     // the special pair (C): right, left
constexpr ObjectId kObjDakroVaunSpecial2 = 16007;
constexpr ObjectId kObjDakroVaunSpecial3 = 16008;     // the beam pair (V): right, left
constexpr ObjectId kObjDakroVaunSpecial4 = 16009;
constexpr ObjectId kObjDakroVaunSpecialAura3 = 16010;  // the beams' trails
constexpr ObjectId kObjDakroVaunSpecialAura4 = 16011;
constexpr ObjectId kObjStart16 = 16012;
constexpr ObjectId kObjEnd16 = 16013;

}  // namespace sky::stage16
