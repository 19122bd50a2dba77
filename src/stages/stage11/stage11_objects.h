#pragma once
// Object indices of stage 11 that objects built so far already use: the
// fighters that steer the charge columns, and the columns.
#include "engine/object_type.h"

namespace sky::stage11 {

constexpr ObjectId kObjDakroQE = 210;  // the player form
constexpr ObjectId kObjTyrra = 1101;   // the opponent
constexpr int kTyrraChargeState = 10;

constexpr ObjectId kObjParticulasDakroQECarga = 26;  // the player form's column: leader, followers
constexpr ObjectId kObjQECarga = 27;
constexpr ObjectId kObjParticulasTyrraCarga = 28;  // the opponent's column
constexpr ObjectId kObjTyrraCarga = 29;

}  // namespace sky::stage11
