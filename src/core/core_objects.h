#pragma once
// Object indices of the objects every stage shares.
#include "engine/object_type.h"

namespace sky::core {

constexpr ObjectId kObjHitbox = 1;    // the player's blow
constexpr ObjectId kObjHitbox2 = 2;   // an opponent's blow
constexpr ObjectId kObjHitbox3 = 3;   // the heavy blow
constexpr ObjectId kObjHitbox4 = 4;   // an ally's blow
constexpr ObjectId kObjPared = 5;     // wall
constexpr ObjectId kObjControl = 6;   // pause overlay
constexpr ObjectId kObjInter = 7;     // advert loader
constexpr ObjectId kObjBotonPrueba = 8;
constexpr ObjectId kObjGUI = 9;
constexpr ObjectId kObjExtra2 = 10;
constexpr ObjectId kObjAtacar = 11;
constexpr ObjectId kObjCargar = 12;
constexpr ObjectId kObjPatear = 13;
constexpr ObjectId kObjDefender = 14;
constexpr ObjectId kObjEspecial1 = 15;
constexpr ObjectId kObjEspecial2 = 16;
constexpr ObjectId kObjPausa = 17;
constexpr ObjectId kObjSalir = 18;
constexpr ObjectId kObjDisparo = 19;
constexpr ObjectId kObjPad = 20;
// 21 to 29 are the charge clouds and columns, registered by the stages that
// introduce them (stages 1, 2, 4, 5, 6 and 11).

}  // namespace sky::core
