#pragma once
// Stage 17's own checks run on its profile row with the ally objCalvex kept
// in the room, and a still fight to place the three fighters in.
#include "core/ally.h"
#include "core/eight_attack_opponent.h"
#include "stages/stage_fight.h"

namespace skystages {

// The ally's scripts, in the order of its indices (491 to 496).
enum CalvexScript { CalvexEntrance, CalvexMove, CalvexAttack, CalvexDefend, CalvexDamage, CalvexDamage1 };

// objObrax3's state numbers this file uses.
namespace obrax3 {
constexpr int kMove = 2, kMoveDakro = 3, kSpecial1 = 18, kClash = 19;
}  // namespace obrax3

class Stage17 : public StageFight {
 protected:
  static constexpr double kBoxWidth = 32, kBoxHeight = 92;  // every fighter's box
  static constexpr double kOpponentX = 2000, kOpponentY = 1000;

  Stage17() : StageFight(AllyInRoom::Kept) {}

  sky::core::Ally& ally() { return *h.first<sky::core::Ally>("objCalvex"); }
  int calvex(CalvexScript s) const { return 491 + s; }

  // `f` standing still `gap` px from the opponent's box on its row, to its
  // right (`side` 1) or left (-1), `dy` below it.
  void nextToOpponent(Instance& f, double gap, int side, double dy = 0) {
    f.x = opponent().x + side * (kBoxWidth + gap);
    f.y = opponent().y + dy;
    f.hspeed = f.vspeed = 0;
  }
  // The fight started: the opponent standing still at (2000, 1000); the form
  // in Normal 600 px to its left; the ally in a state that runs no script,
  // far below them.
  void stillFight() {
    startFight();
    holdStill();
    opponent().x = kOpponentX;
    opponent().y = kOpponentY;
    opponent().hspeed = opponent().vspeed = 0;
    nextToOpponent(form(), 600, -1);
    form().state = index(Normal);
    ally().state = calvex(CalvexDamage1) + 1;
    ally().x = 3000;
    ally().y = 1950;
    ally().hspeed = ally().vspeed = 0;
  }
};

}  // namespace skystages
