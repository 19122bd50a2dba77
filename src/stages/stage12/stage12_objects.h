#pragma once
// Object indices of stage 12 that earlier stages' projectiles already name.
#include "engine/object_type.h"

namespace sky::stage12 {

constexpr ObjectId kObjImrelLyr2 = 226;  // the player form
constexpr ObjectId kObjObraxSpecial1 = 12001;  // the opponent's beams: right, left
constexpr ObjectId kObjObraxSpecial2 = 12002;
constexpr ObjectId kObjObraxBullet = 12003;  // the opponent's energy blast (stages 12, 16, 17)

}  // namespace sky::stage12
