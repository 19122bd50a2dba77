#pragma once
// Object indices of stage 15. Its form fires stage 14's specials and beams.
#include "engine/object_type.h"

namespace sky::stage15 {

constexpr ObjectId kObjPellan3 = 266;          // the player form
constexpr ObjectId kObjHugrak = 15001;         // the opponent
constexpr ObjectId kObjHugrakSpecial1 = 15002;  // the opponent's beams: right, left
constexpr ObjectId kObjHugrakSpecial2 = 15003;
constexpr ObjectId kObjStart15 = 15004;
constexpr ObjectId kObjEnd15 = 15005;

}  // namespace sky::stage15
