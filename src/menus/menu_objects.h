#pragma once
// Object indices and room names of the menus, the stage select and the credits.
#include "engine/object_type.h"

namespace sky::menus {

constexpr ObjectId kObjBoton1 = 2001;   // PLAY: to the stage select, on release
constexpr ObjectId kObjBoton2 = 2002;   // EXIT: ends the game
constexpr ObjectId kObjBoton3 = 2003;   // CREDITS
constexpr ObjectId kObjBoton4 = 2004;   // BACK from the stage select
constexpr ObjectId kObjBoton5 = 2005;   // picture with a hover, no action
constexpr ObjectId kObjBoton6 = 2006;   // picture with a hover, no action
constexpr ObjectId kObjBoton7 = 2007;   // STAGES: to the stage select, while held
constexpr ObjectId kObjBoton8 = 2008;   // previous stage card
constexpr ObjectId kObjBoton9 = 2009;   // next stage card
constexpr ObjectId kObjBoton10 = 2010;  // MENU from the stage select
constexpr ObjectId kObjBoton11 = 2011;  // BACK from the credits
constexpr ObjectId kObjMenuExtra = 2012;
constexpr ObjectId kObjMenuExtra2 = 2013;
constexpr ObjectId kObjMisiones = 2014;  // the stage-card carousel
constexpr ObjectId kObjCredits = 2015;   // the credits text
constexpr ObjectId kObjCredits2 = 2016;  // its shadow
constexpr ObjectId kObjBotonDonate = 2017;
constexpr ObjectId kObjTwitter = 2018;
constexpr ObjectId kObjTwitch = 2019;
constexpr ObjectId kObjInstagram = 2020;
constexpr ObjectId kObjLogo = 2021;
constexpr ObjectId kObjSupport = 2022;

inline constexpr const char* kRoomMenu = "Menu";       // the title menu; the game starts here
inline constexpr const char* kRoomMenu3 = "Menu3";     // the stage select; fights return here
inline constexpr const char* kRoomCredits = "Credits";

}  // namespace sky::menus
