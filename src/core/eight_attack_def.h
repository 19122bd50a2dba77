#pragma once
// The definition of an eight-attack opponent: an opponent with two targets,
// the player form and the ally, a chase and a four-blow chain for each, and
// a heavy hitbox as the last blow of either chain. Its `opponent` part is
// what every opponent has (the cast, the beams and the banners read it);
// the rest is what the second target adds.
#include "opponent_def.h"

namespace sky::core {

// The state numbers of the eight-attack opponents: 0 Entrance, 2 Move (the
// player form), 4-7 the chain on the player form, 12 Damage, 13 Damage1,
// 14 Ki, 15 Charge, 16 Week, 17 Special, 18 Special1, 19 Clash, 20 Teleport;
// no state 1. The ally's chase and chain are in AllyTargetStates.
inline constexpr OpponentStates kEightAttackStates = {.entrance = 0, .idle = 1, .move = 2,
                                                      .attack = {4, 5, 6, 7}, .damage = 12,
                                                      .damage1 = 13, .ki = 14, .charge = 15,
                                                      .week = 16, .special = 17, .special1 = 18,
                                                      .clash = 19, .teleport = 20};

// The states of its second target: the chase of the ally and the chain on it.
struct AllyTargetStates {
  int chase = 3;
  int attack[4] = {8, 9, 10, 11};
};

struct EightAttackDef {
  OpponentDef opponent;
  AllyTargetStates allyStates;
  double bothNear = 100;  // both fighters nearer than this: it chases the farther one
};

namespace opponent_timer {
constexpr int kAllyBlowRecover = 8;  // back to Move after an ally's blow
}  // namespace opponent_timer

}  // namespace sky::core
