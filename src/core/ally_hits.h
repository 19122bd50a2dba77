#pragma once
// The ally's hit rows, built from its stage's cast: the opponent's energy
// blast (it is pushed to the right whichever way the blast flies), its
// beams, its heavy hitbox (every step of contact), its hitbox (every one in
// the room goes, also those meant for the player form) and the wall. Nothing
// tests the ally's health, and its guard protects from none of them. A
// stage whose ally differs changes rows in its own file (changeRows).
#include <vector>

#include "cast.h"
#include "damage_table.h"

namespace sky::core {

struct AllyHitsDef {
  const Cast& cast;
  double beamDamage = 25, blastDamage = 1;
  double blowDamage = 0.2, blowEnergy = 0.1;  // the opponent's hitbox and heavy hitbox
};

std::vector<HitRow> allyRows(const AllyHitsDef& def);
inline DamageTable allyHits(const AllyHitsDef& def) { return DamageTable(allyRows(def)); }

}  // namespace sky::core
