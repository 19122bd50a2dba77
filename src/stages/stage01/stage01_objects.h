/*
 * Numbers the stage's objects so that forms, projectiles and banners can refer to one another
 * without including each other's definitions; the values must stay distinct.
 */
#pragma once
// Object indices of stage 1.
#include "engine/object_type.h"

namespace sky::stage01 {

constexpr ObjectId kSPersonaje = 1001;  // the player form
constexpr ObjectId kSPrueba = 1002;     // the opponent
// The first two blasts are the player's, kObjBullet2 the opponent's.
constexpr ObjectId kObjBullet = 1003;
constexpr ObjectId kObjBullet1 = 1004;
constexpr ObjectId kObjBullet2 = 1005;
// In the special and beam pairs, the first id flies right and the second left.
constexpr ObjectId kObjSpecial1 = 1006;
constexpr ObjectId kObjSpecial2 = 1007;
constexpr ObjectId kObjQoru = 1008;
constexpr ObjectId kObjQoru2 = 1009;
constexpr ObjectId kObjSpecialAura = 1010;
constexpr ObjectId kObjSpecialAura1 = 1011;
constexpr ObjectId kObjAura = 1012;
constexpr ObjectId kObjAura1 = 1013;
constexpr ObjectId kObjVeskQoru = 1014;
constexpr ObjectId kObjVeskQoru2 = 1015;
constexpr ObjectId kObjVeskAura = 1016;
constexpr ObjectId kObjVeskAura2 = 1017;
constexpr ObjectId kObjStart1 = 1018;
constexpr ObjectId kObjEnd1 = 1019;
// Numbered apart from the 1001 to 1019 run because two stages share it.
constexpr ObjectId kObjParticulasCarga = 21;  // the charge cloud of stages 1 and 3

}  // namespace sky::stage01
