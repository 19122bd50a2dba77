#pragma once
// Object indices of stage 2.
#include "engine/object_type.h"

namespace sky::stage02 {

constexpr ObjectId kObjImrelLyr = 1201;  // the player form
constexpr ObjectId kObjVeskRhen = 1202;  // the opponent
constexpr ObjectId kObjBang = 1203;      // the special pair: right, left
constexpr ObjectId kObjBang2 = 1204;
constexpr ObjectId kObjImrelGun1 = 1205;  // the beam pair and its trails
constexpr ObjectId kObjImrelGun2 = 1206;
constexpr ObjectId kObjImrelAura1 = 1207;
constexpr ObjectId kObjImrelAura2 = 1208;
constexpr ObjectId kObjImrelBullet1 = 1209;  // the player's energy blasts
constexpr ObjectId kObjImrelBullet2 = 1210;
constexpr ObjectId kObjVeskBullet = 1211;  // the opponent's energy blast
constexpr ObjectId kObjVeskRhenQoru = 1212;  // the opponent's beams and their trails
constexpr ObjectId kObjVeskRhenQoru2 = 1213;
constexpr ObjectId kObjVeskRhenAura1 = 1214;
constexpr ObjectId kObjVeskRhenAura2 = 1215;
constexpr ObjectId kObjStart2 = 1216;
constexpr ObjectId kObjEnd2 = 1217;
constexpr ObjectId kObjParticulasImrelCarga = 22;  // the charge cloud of stages 2 and 8

}  // namespace sky::stage02
