#pragma once
// Stage 17's own checks run on its profile row with the ally objCalvex kept
// in the room.
#include "stages/ally_fight.h"

namespace skystages {

// objObrax3's state numbers this file uses.
namespace obrax3 {
constexpr int kMove = 2, kMoveDakro = 3, kSpecial1 = 18, kClash = 19;
}  // namespace obrax3

class Stage17 : public AllyFight {
 protected:
  // The still fight with the form in Normal.
  void stillFight() { AllyFight::stillFight(index(Normal)); }
};

}  // namespace skystages
