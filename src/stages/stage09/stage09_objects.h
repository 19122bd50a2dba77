#pragma once
// Object indices and numbers of stage 9. The player form fires stage 4's
// specials, beams and energy blasts, which name the stage-9 objects here.
#include "engine/object_type.h"

namespace sky::stage09 {

constexpr ObjectId kObjDakroLyr2 = 197;                  // the player form
constexpr int kDakroLyr2ChargeState = 253;               // its Charge index (stage 4's cloud reads it)
constexpr ObjectId kObjYaska = 1901;                     // the opponent
constexpr ObjectId kObjYaskaSpecial1 = 1902;             // the opponent's beam flying right
constexpr ObjectId kObjYaskaSpecial2 = 1903;             // the opponent's beam flying left
constexpr ObjectId kObjYaskaBullet = 1904;               // the opponent's energy blast
constexpr ObjectId kObjStart9 = 1905;
constexpr ObjectId kObjEnd9 = 1906;

}  // namespace sky::stage09
