#pragma once
// The definition of an ally: a computer fighter on the player's side that
// runs by player state index like a player form (its scripts in the order
// Entrance, Move, Attack, Defend, Damage, Damage1), fires nothing and is
// never defeated. A stage with an ally names it in its cast; the ally's own
// class and the rest of its definition come with the first such stage.
#include "engine/object_type.h"

namespace sky::core {

enum class AllyState { Entrance, Move, Attack, Defend, Damage, Damage1, Count };

// Its state indices: Entrance at `entrance`, the others after it in script order.
struct AllyStates {
  int entrance = 0;
  constexpr int operator[](AllyState s) const { return entrance + static_cast<int>(s); }
};

struct AllyDef {
  ObjectId self = kNoObject;
  AllyStates states;
};

}  // namespace sky::core
