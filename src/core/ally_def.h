#pragma once
// The definition of an ally: a computer fighter on the player's side that
// runs by player state index like a player form (its scripts in the order
// Entrance, Move, Attack, Defend, Damage, Damage1), chases and punches the
// opponent, escorts the player form while it holds or flies a special or
// beam, stands guard while the opponent charges its beam, fires nothing and
// is never defeated. A stage with an ally names it in its cast.
#include <span>

#include "engine/object_type.h"
#include "entrance.h"

namespace sky::core {

enum class AllyState { Entrance, Move, Attack, Defend, Damage, Damage1, Count };

// Its state indices: Entrance at `entrance`, the others after it in script order.
struct AllyStates {
  int entrance = 0;
  constexpr int operator[](AllyState s) const { return entrance + static_cast<int>(s); }
};

// The frames of its combo on which an ally punches, unless its definition names others.
inline constexpr int kAllyHitFrames[] = {2, 4, 6, 8};

struct AllySprites {
  const char* chase;      // flying at the opponent
  const char* guard;      // escorting the player form, and Defend
  const char* combo;      // its punches; the hit frames must exist
  const char* damage[4];  // hurt by the opponent's first, second, third blow; the heavy hit
};

struct AllyDef {
  ObjectId self = kNoObject;
  AllyStates states;
  AllySprites sprites;
  // Its entrance. The later states set no frame speed: the entrance's is the
  // one its chase and punches run at until a light hit sets another.
  Entrance entrance = Entrance::holds();
  double chaseSpeed = 15;
  double blowRange = 5;   // it punches while the opponent is nearer than this
  // The frames of its combo on which a punch lands: one punch each time the
  // combo passes one of them, whatever frame and pace it runs from.
  std::span<const int> hitFrames = kAllyHitFrames;
  double hitboxReach = 10;
  double escortGap = 30;  // behind the player form while the form's special is 1
  double damagePush = 0.9, knockbackPush = 20, pushProbe = 10;
};

// Countdown timers of an ally.
namespace ally_timer {
constexpr int kRecover = 2;  // back to Move after a hit
}  // namespace ally_timer

}  // namespace sky::core
