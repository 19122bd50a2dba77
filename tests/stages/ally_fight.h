#pragma once
// The own checks of a stage with an ally run on its profile row with the ally
// kept in the room: a still fight to place the three fighters at exact gaps,
// and the ally's punches counted frame by frame.
#include <vector>

#include "core/ally.h"
#include "core/eight_attack_opponent.h"
#include "stage_fight.h"

namespace skystages {

// The ally's scripts, in the order of its indices from its entrance on.
enum AllyScript { AllyEntrance, AllyMove, AllyAttack, AllyDefend, AllyDamage, AllyDamage1 };

constexpr double kBodyWidth = 32;   // every fighter's box
constexpr double kBodyHeight = 92;
constexpr double kArenaX = 2000, kArenaY = 1000;  // where the opponent stands still

class AllyFight : public StageFight {
 protected:
  AllyFight() : StageFight(AllyInRoom::Kept) {}

  sky::core::Ally& ally() { return *h.first<sky::core::Ally>(stage().ally->object); }
  int allyIndex(AllyScript s) const { return stage().ally->entrance + s; }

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
  // form 600 px to its left in `formState`, the ally set aside.
  void stillFight(int formState) {
    startFight();
    holdStill();
    opponent().x = kArenaX;
    opponent().y = kArenaY;
    opponent().hspeed = opponent().vspeed = 0;
    besideOpponent(form(), 600, -1);
    form().state = formState;
    allyAside();
  }

  // The ally attacking an opponent just below it (`gapBelow` px between the
  // boxes, `side` px to its right): its punches land nowhere and stay, so
  // each can be counted and placed.
  void attackAbove(int side, double gapBelow) {
    ally().x = kArenaX;
    ally().y = kArenaY - 300;
    opponent().x = ally().x + side;
    opponent().y = ally().y + kBodyHeight + gapBelow;
    ally().state = allyIndex(AllyAttack);
  }
  // Steps on, giving the frame each punch was thrown on.
  std::vector<double> punchFrames(int steps) {
    std::vector<double> frames;
    for (int i = 0; i < steps; ++i) {
      double frame = ally().frame;
      int before = count("objHitbox4");
      h.step();
      if (count("objHitbox4") > before) frames.push_back(frame);
    }
    return frames;
  }
};

}  // namespace skystages
