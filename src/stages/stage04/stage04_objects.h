#pragma once
// Object indices of stage 4. Its energy blasts are fired again by the forms
// of stages 5, 9, 10 and 14.
#include "engine/object_type.h"

namespace sky::stage04 {

constexpr ObjectId kObjDakroLyr = 4001;                // the player form
constexpr ObjectId kObjBrakka = 4002;                  // the opponent
constexpr ObjectId kObjDakroLyrBullet1 = 4003;         // energy blast flying right
constexpr ObjectId kObjDakroLyrBullet2 = 4004;         // energy blast flying left
constexpr ObjectId kObjDakroLyrSpecial1 = 4005;        // the special pair (C): right, left
constexpr ObjectId kObjDakroLyrSpecial2 = 4006;
constexpr ObjectId kObjDakroLyrSpecialAura1 = 4007;    // their trails
constexpr ObjectId kObjDakroLyrSpecialAura2 = 4008;
constexpr ObjectId kObjDakroLyrQoru1 = 4009;           // the beam pair (V): right, left
constexpr ObjectId kObjDakroLyrQoru2 = 4010;
constexpr ObjectId kObjDakroLyrQoruAura1 = 4011;       // their trails
constexpr ObjectId kObjDakroLyrQoruAura2 = 4012;
constexpr ObjectId kObjBrakkaBullet = 4013;            // the opponent's energy blast, both ways
constexpr ObjectId kObjBrakkaSpecial1 = 4014;          // the opponent's beams: right, left
constexpr ObjectId kObjBrakkaSpecial2 = 4015;
constexpr ObjectId kObjBrakkaAura1 = 4016;             // their trails
constexpr ObjectId kObjBrakkaAura2 = 4017;
constexpr ObjectId kObjStart4 = 4018;
constexpr ObjectId kObjEnd4 = 4019;
constexpr ObjectId kObjParticulasDakroLyrCarga = 23;  // the charge cloud of stages 4 and 9

}  // namespace sky::stage04
