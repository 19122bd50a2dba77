#pragma once
// Stage 12's own checks run on its profile row with the ally kept in the
// room, and helpers that place the three fighters at exact gaps.
#include "core/ally.h"
#include "core/eight_attack_opponent.h"
#include "stages/stage_fight.h"

namespace skystages {

// The ally's scripts, in the order of its indices (361 to 366).
enum AllyScript { AllyEntrance, AllyMove, AllyAttack, AllyDefend, AllyDamage, AllyDamage1 };

// The eight-attack opponent's state numbers.
namespace obrax {
constexpr int kMove = 2, kMoveDakro = 3, kAttack = 4, kAttack4 = 7, kAllyAttack = 8, kAllyAttack4 = 11,
              kDamage = 12, kDamage1 = 13, kKi = 14, kCharge = 15, kWeek = 16, kSpecial = 17, kSpecial1 = 18,
              kClash = 19, kTeleport = 20;
}  // namespace obrax

constexpr double kBodyWidth = 32;   // every fighter's box
constexpr double kBodyHeight = 92;
constexpr double kArenaX = 2000, kArenaY = 1000;  // where the opponent stands still

class Stage12 : public StageFight {
 protected:
  Stage12() : StageFight(AllyInRoom::Kept) {}

  sky::core::Ally& ally() { return *h.first<sky::core::Ally>("objDakro2"); }
  sky::core::EightAttackOpponent& obrax() { return *h.first<sky::core::EightAttackOpponent>("objObrax"); }
  int allyIndex(AllyScript s) const { return 361 + s; }

  // A fighter `gap` px from the opponent's box on its row, to its right
  // (`side` 1) or left (-1), `dy` below it; standing still.
  void besideOpponent(Instance& f, double gap, int side = 1, double dy = 0) {
    f.x = opponent().x + side * (kBodyWidth + gap);
    f.y = opponent().y + dy;
    f.hspeed = f.vspeed = 0;
  }
  // The ally in a state that runs no script, far below the fight.
  void allyAside() {
    ally().state = allyIndex(AllyDamage1) + 1;
    ally().x = 3000;
    ally().y = 1950;
    ally().hspeed = ally().vspeed = 0;
  }
  // The fight started; the opponent standing still at (2000, 1000), the
  // form 600 px to its left running no script, the ally set aside.
  void stillFight() {
    startFight();
    holdStill();
    opponent().x = kArenaX;
    opponent().y = kArenaY;
    opponent().hspeed = opponent().vspeed = 0;
    besideOpponent(form(), 600, -1);
    form().state = 0;
    allyAside();
  }
};

}  // namespace skystages
