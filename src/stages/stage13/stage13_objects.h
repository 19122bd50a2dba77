#pragma once
// Object indices of stage 13. Its form fires stage 6's specials and beams
// (stages/stage06/stage06_objects.h) and stage 3's energy blasts, its
// opponent stage 6's opponent blast objQuellarBullet.
#include "engine/object_type.h"

namespace sky::stage13 {

constexpr ObjectId kObjZorvannLyr2 = 240;     // the player form
constexpr int kZorvannLyr2ChargeState = 384;  // its Charge index (stage 6's cloud reads it)

constexpr ObjectId kObjPellanSpecial1 = 2301;  // the opponent's beam flying right
constexpr ObjectId kObjPellanSpecial2 = 2302;  // the opponent's beam flying left
constexpr ObjectId kObjPellan = 2303;          // the opponent
constexpr ObjectId kObjPellanAura1 = 2304;     // its beams' trails: right, left
constexpr ObjectId kObjPellanAura2 = 2305;
constexpr ObjectId kObjStart13 = 2306;
constexpr ObjectId kObjEnd13 = 2307;

}  // namespace sky::stage13
