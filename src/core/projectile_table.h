#pragma once
// A stage's projectile objects as one table, registered by one line in its
// projectiles file:
//
//   const ProjectileTable kProjectiles = {.blasts = {...}, .playerPairs = {...},
//                                         .opponentBeams = {...}};
//   SKY_PROJECTILES(kProjectiles);
//
// The table holds the stage's names, sprites and numbers only: the shared
// components (projectiles.h) do the rest, and each object's collision list
// follows from what its entry names. A pair's trail segments lie one step
// behind it (depth 1).
#include <vector>

#include "projectiles.h"

namespace sky::core {

struct ProjectileTable {
  std::vector<EnergyBlastDef> blasts;
  std::vector<PlayerPairDef> playerPairs;       // the player form's specials and beams
  std::vector<OpponentBeamsDef> opponentBeams;  // the opponent's beams
};

bool registerProjectiles(const ProjectileTable& table);

}  // namespace sky::core

#define SKY_PROJECTILES(table) \
  [[maybe_unused]] static const bool kProjectilesRegistered = ::sky::core::registerProjectiles(table)
