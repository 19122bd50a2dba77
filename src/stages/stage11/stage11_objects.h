#pragma once
// Object indices of stage 11: the fighters (the player form's is the one its
// far camera follows), the charge columns, the projectiles and the banners.
#include "engine/object_type.h"

namespace sky::stage11 {

constexpr ObjectId kObjDakroQE = 210;  // the player form
constexpr ObjectId kObjTyrra = 1101;   // the opponent
constexpr ObjectId kObjTyrra2 = 1102;  // a second opponent object that no room holds
constexpr int kTyrraChargeState = 10;

constexpr ObjectId kObjParticulasDakroQECarga = 26;  // the player form's column: leader, followers
constexpr ObjectId kObjQECarga = 27;
constexpr ObjectId kObjParticulasTyrraCarga = 28;  // the opponent's column
constexpr ObjectId kObjTyrraCarga = 29;

constexpr ObjectId kObjDakroQESpecial1 = 11001;      // the special pair (C): right, left
constexpr ObjectId kObjDakroQESpecial2 = 11002;
constexpr ObjectId kObjDakroQESpecial3 = 11003;      // the beam pair (V): right, left
constexpr ObjectId kObjDakroQESpecial4 = 11004;
constexpr ObjectId kObjDakroQESpecialAura1 = 11005;  // their trails, by number
constexpr ObjectId kObjDakroQESpecialAura2 = 11006;
constexpr ObjectId kObjDakroQESpecialAura3 = 11007;
constexpr ObjectId kObjDakroQESpecialAura4 = 11008;
constexpr ObjectId kObjDakroQEBullet1 = 11009;       // the energy blasts (stages 11, 16): right, left
constexpr ObjectId kObjDakroQEBullet2 = 11010;
constexpr ObjectId kObjTyrraSpecial1 = 11011;        // the opponent's beams: right, left
constexpr ObjectId kObjTyrraSpecial2 = 11012;
constexpr ObjectId kObjTyrraBullet1 = 11013;         // its energy blast, both ways
constexpr ObjectId kObjStart11 = 11014;
constexpr ObjectId kObjEnd11 = 11015;

}  // namespace sky::stage11
