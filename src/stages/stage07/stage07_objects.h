#pragma once
// Object indices of stage 7. The opponent's beams keep the indices that
// stage 3's energy blasts already name.
#include "engine/object_type.h"

namespace sky::stage07 {

constexpr ObjectId kObjDakroSpecial1 = 1701;  // the opponent's beam flying right
constexpr ObjectId kObjDakroSpecial2 = 1702;  // the opponent's beam flying left
constexpr ObjectId kObjOrvi = 7001;           // the player form
constexpr ObjectId kObjDakro = 7002;          // the opponent
constexpr ObjectId kObjOrviSpecial1 = 7003;   // the special pair: right, left
constexpr ObjectId kObjOrviSpecial2 = 7004;
constexpr ObjectId kObjOrviSpecial3 = 7005;   // the beam pair: right, left
constexpr ObjectId kObjOrviSpecial4 = 7006;
constexpr ObjectId kObjOrviSpecialAura1 = 7007;  // their trails, in the same order
constexpr ObjectId kObjOrviSpecialAura2 = 7008;
constexpr ObjectId kObjOrviSpecialAura3 = 7009;
constexpr ObjectId kObjOrviSpecialAura4 = 7010;
constexpr ObjectId kObjDakroSpecialAura1 = 7011;  // the opponent beams' trails
constexpr ObjectId kObjDakroSpecialAura2 = 7012;
constexpr ObjectId kObjStart7 = 7013;
constexpr ObjectId kObjEnd7 = 7014;

}  // namespace sky::stage07
