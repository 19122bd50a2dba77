#pragma once
// Object indices of stage 12. Its form fires stage 2's energy blasts
// (stages/stage02/stage02_objects.h); later stages fire its opponent's blast.
#include "engine/object_type.h"

namespace sky::stage12 {

constexpr ObjectId kObjImrelLyr2 = 226;  // the player form
constexpr ObjectId kObjObraxSpecial1 = 12001;  // the opponent's beams: right, left
constexpr ObjectId kObjObraxSpecial2 = 12002;
constexpr ObjectId kObjObraxBullet = 12003;  // the opponent's energy blast (stages 12, 16, 17)
constexpr ObjectId kObjObrax = 12004;        // the opponent
constexpr ObjectId kObjDakro2 = 12005;       // the ally
constexpr ObjectId kObjImrelLyr2Special1 = 12006;  // the form's specials: right, left
constexpr ObjectId kObjImrelLyr2Special2 = 12007;
constexpr ObjectId kObjImrelLyr2Special3 = 12008;  // its beams and their trails
constexpr ObjectId kObjImrelLyr2Special4 = 12009;
constexpr ObjectId kObjImrelLyr2Aura1 = 12010;
constexpr ObjectId kObjImrelLyr2Aura2 = 12011;
constexpr ObjectId kObjStart12 = 12012;
constexpr ObjectId kObjEnd12 = 12013;

}  // namespace sky::stage12
