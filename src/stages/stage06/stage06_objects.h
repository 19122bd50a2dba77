#pragma once
// Object indices of stage 6. The opponent's beams keep the numbers stage 3's
// energy blasts name.
#include "engine/object_type.h"

namespace sky::stage06 {

constexpr ObjectId kObjQuellarSpecial1 = 1601;  // the opponent's beam flying right
constexpr ObjectId kObjQuellarSpecial2 = 1602;  // the opponent's beam flying left

constexpr ObjectId kObjZorvannLyr = 6001;                  // the player form
constexpr ObjectId kObjQuellar = 6002;                     // the opponent
constexpr ObjectId kObjQuellarBullet = 6003;               // its energy blast, both ways
constexpr ObjectId kObjZorvannSpecial1 = 6004;             // the special pair (C): right, left
constexpr ObjectId kObjZorvannSpecial2 = 6005;
constexpr ObjectId kObjZorvannSpecial3 = 6006;             // the beam pair (V): right, left
constexpr ObjectId kObjZorvannSpecial4 = 6007;
constexpr ObjectId kObjZorvannSpecialAura1 = 6008;         // their trails, by number
constexpr ObjectId kObjZorvannSpecialAura2 = 6009;
constexpr ObjectId kObjZorvannSpecialAura3 = 6010;
constexpr ObjectId kObjZorvannSpecialAura4 = 6011;
constexpr ObjectId kObjStart6 = 6012;
constexpr ObjectId kObjEnd6 = 6013;
constexpr ObjectId kObjParticulasZorvannLyrCarga = 25;  // the charge cloud of stages 6 and 13

}  // namespace sky::stage06
