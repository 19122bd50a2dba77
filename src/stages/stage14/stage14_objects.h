#pragma once
// Object indices of stage 14. The player form's specials and beams are
// fired again by stage 15's form.
#include "engine/object_type.h"

namespace sky::stage14 {

constexpr ObjectId kObjPellan2 = 249;                  // the player form
constexpr ObjectId kObjZorvan2 = 14001;                // the opponent
constexpr ObjectId kObjZorvan2Special1 = 14002;        // the opponent's beams: right, left
constexpr ObjectId kObjZorvan2Special2 = 14003;
constexpr ObjectId kObjZorvan2Aura1 = 14004;           // their trails
constexpr ObjectId kObjZorvan2Aura2 = 14005;
constexpr ObjectId kObjPellan2Special1 = 14006;        // the special pair (C): right, left
constexpr ObjectId kObjPellan2Special2 = 14007;
constexpr ObjectId kObjPellan2Special3 = 14008;        // the beam pair (V): right, left
constexpr ObjectId kObjPellan2Special4 = 14009;
constexpr ObjectId kObjPellan2SpecialAura1 = 14010;    // their trails, by number
constexpr ObjectId kObjPellan2SpecialAura2 = 14011;
constexpr ObjectId kObjPellan2SpecialAura3 = 14012;
constexpr ObjectId kObjPellan2SpecialAura4 = 14013;
constexpr ObjectId kObjStart14 = 14014;
constexpr ObjectId kObjEnd14 = 14015;

}  // namespace sky::stage14
