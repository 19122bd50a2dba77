#pragma once
// Object indices of stage 5.
#include "engine/object_type.h"

namespace sky::stage05 {

constexpr ObjectId kObjDakroLyrn = 5001;                 // the player form
constexpr ObjectId kObjSivo = 5002;                      // the opponent
constexpr ObjectId kObjDakroLyrnSpecial1 = 5003;         // the special pair: right, left
constexpr ObjectId kObjDakroLyrnSpecial2 = 5004;
constexpr ObjectId kObjDakroLyrnSpecialAura1 = 5005;  // their trails
constexpr ObjectId kObjDakroLyrnSpecialAura2 = 5006;
constexpr ObjectId kObjDakroLyrnSpecial3 = 5007;  // the beam pair, no trail: right, left
constexpr ObjectId kObjDakroLyrnSpecial4 = 5008;
constexpr ObjectId kObjSivvoBullet = 5009;  // the opponent's energy blast, both ways
constexpr ObjectId kObjSivoSpecial1 = 5010;  // the opponent's beams: right, left
constexpr ObjectId kObjSivoSpecial2 = 5011;
constexpr ObjectId kObjSivoAura1 = 5012;  // their trails
constexpr ObjectId kObjSivoAura2 = 5013;
constexpr ObjectId kObjSivoDamage = 5014;  // where the opponent's blast strikes the form
constexpr ObjectId kObjStart5 = 5015;
constexpr ObjectId kObjEnd5 = 5016;
constexpr ObjectId kObjParticulasDakroLyrnCarga = 24;  // the charge cloud of stages 5 and 10

}  // namespace sky::stage05
