#pragma once
// Object indices of stage 3.
#include "engine/object_type.h"

namespace sky::stage03 {

constexpr ObjectId kObjDakroDov = 3001;                // the player form
constexpr ObjectId kObjMordu = 1302;                   // the opponent
constexpr ObjectId kObjDakroDovBullet1 = 1303;         // energy blast flying right
constexpr ObjectId kObjDakroDovBullet2 = 1304;         // energy blast flying left
constexpr ObjectId kObjDakroDovSpecial1 = 1305;
constexpr ObjectId kObjDakroDovSpecial2 = 1306;
constexpr ObjectId kObjDakroDovSpecialAura1 = 1307;
constexpr ObjectId kObjDakroDovSpecialAura2 = 1308;
constexpr ObjectId kObjDakroDovQoru1 = 1309;
constexpr ObjectId kObjDakroDovQoru2 = 1310;
constexpr ObjectId kObjDakroDovQoruAura1 = 1311;
constexpr ObjectId kObjDakroDovQoruAura2 = 1312;
constexpr ObjectId kObjMorduBullet = 1313;
constexpr ObjectId kObjMorduSpecial1 = 1314;  // flies right
constexpr ObjectId kObjMorduSpecial2 = 1315;  // flies left
constexpr ObjectId kObjStart3 = 1316;
constexpr ObjectId kObjEnd3 = 1317;

}  // namespace sky::stage03
