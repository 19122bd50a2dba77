#pragma once
// Object indices of stage 9 that earlier stages' objects already name. The
// player form's index is the one the charge particles read.
#include "core/charge_particles.h"
#include "engine/object_type.h"

namespace sky::stage09 {

constexpr ObjectId kObjDakroLyr2 = core::kObjDakroLyr2;  // the player form
constexpr ObjectId kObjYaska = 1901;                     // the opponent
constexpr ObjectId kObjYaskaSpecial1 = 1902;             // the opponent's beam flying right
constexpr ObjectId kObjYaskaSpecial2 = 1903;             // the opponent's beam flying left
constexpr ObjectId kObjYaskaBullet = 1904;               // the opponent's energy blast

}  // namespace sky::stage09
