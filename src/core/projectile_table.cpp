/*
 * Turns a stage's table into registered objects: each pair gives a right and a left projectile,
 * plus a trail for each side that names one. The factories for blasts and pairs keep references
 * into the table, so it must outlive them and its vectors must not change after registration.
 */
#include "projectile_table.h"

namespace sky::core {

namespace {
constexpr int kTrailDepth = 1;

ObjectSpec specOf(const ProjectileObject& o, int depth = 0) {
  return {.name = o.name, .index = o.index, .sprite = o.sprite, .depth = depth};
}

void registerTrail(const ProjectileObject& trail, const ProjectileObject& projectile, bool rightward) {
  if (!trail.name) return;
  TrailDef def{projectile.index, rightward};
  // Copies `def`, a local that is gone by the time the factory runs.
  registerMadeObject<TrailSegment>(specOf(trail, kTrailDepth),
                                   [def] { return std::make_unique<TrailSegment>(def); });
}

template <class Projectile, class Def>
void registerPair(const Def& d) {
  for (Side side : {Side::Right, Side::Left})
    registerMadeObject<Projectile>(specOf(side == Side::Right ? d.right : d.left),
                                   [&d, side] { return std::make_unique<Projectile>(d, side); });
  // The flag must match the flight side, as it decides on which side of the projectile a segment
  // is dropped.
  registerTrail(d.rightTrail, d.right, true);
  registerTrail(d.leftTrail, d.left, false);
}
}  // namespace

bool registerProjectiles(const ProjectileTable& table) {
  for (const EnergyBlastDef& b : table.blasts)
    registerMadeObject<EnergyBlast>(specOf(b.object), [&b] { return std::make_unique<EnergyBlast>(b); });
  for (const PlayerPairDef& p : table.playerPairs) registerPair<PlayerProjectile>(p);
  for (const OpponentBeamsDef& o : table.opponentBeams) registerPair<OpponentBeam>(o);
  return true;
}

}  // namespace sky::core
