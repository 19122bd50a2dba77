#pragma once
// Stage 12's own checks run on its profile row with the ally objDakro2 kept
// in the room.
#include "stages/ally_fight.h"

namespace skystages {

// The eight-attack opponent's state numbers.
namespace obrax {
constexpr int kMove = 2, kMoveDakro = 3, kAttack = 4, kAttack4 = 7, kAllyAttack = 8, kAllyAttack4 = 11,
              kDamage = 12, kDamage1 = 13, kKi = 14, kCharge = 15, kWeek = 16, kSpecial = 17, kSpecial1 = 18,
              kClash = 19, kTeleport = 20;
}  // namespace obrax

class Stage12 : public AllyFight {
 protected:
  sky::core::EightAttackOpponent& obrax() { return *h.first<sky::core::EightAttackOpponent>("objObrax"); }

  // The still fight with the form running no script.
  void stillFight() { AllyFight::stillFight(0); }
};

}  // namespace skystages
