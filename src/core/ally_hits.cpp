/*
 * Builds the rows that say what touching each of the opponent's attacks, or a wall, does to the
 * ally. Objects and sounds come from the cast's opponent, states and sprites from its ally, and
 * the amounts from the hits definition or the constants here.
 */
#include "ally_hits.h"

#include "asset_names.h"
#include "core_objects.h"

namespace sky::core {

namespace a = sky::asset;

namespace {
constexpr double kBlastShift = 1.5;  // to the right, whatever side the blast comes from
constexpr Burst kSpark{0.6, kYellow};
constexpr Burst kBeamBurst{15, kCyan};
constexpr double kBeamSteps = 30, kHeavyBlowSteps = 20, kBlowSteps = 10;
}  // namespace

// The cast must have an ally, as its pointer is followed untested.
std::vector<HitRow> allyRows(const AllyHitsDef& d) {
  const OpponentDef& o = d.cast.opponent;
  const AllyDef& ally = *d.cast.ally;
  // State numbers count on from the entrance: with Entrance at 10, Damage is 14 and Damage1 is 15.
  const int damage = ally.states[AllyState::Damage], damage1 = ally.states[AllyState::Damage1];
  const int recover = ally_timer::kRecover;
  const std::vector<const char*> quiets{a::soundClash, o.sounds.aura, o.sounds.beam, o.sounds.beamCharge};
  // The right and left beams differ only in the object touched. The recover timer brings the ally
  // back to Move, here after 30 steps, against 20 for the heavy blow and 10 for the light one.
  auto beamHit = [&](ObjectId beam) {
    return HitRow{.touched = beam, .health = -d.beamDamage, .timers = {{recover, kBeamSteps}}, .state = damage1,
                  .stops = quiets, .explosion = kBeamBurst, .plays = {a::soundQoruExplotion}};
  };
  // The blast row names no state and no timer, only a sprite and a shift, unlike the beams and
  // blows, which put the ally in a damage state.
  return {
      HitRow{.touched = o.blast, .health = -d.blastDamage, .sprite = ally.sprites.damage[2], .shift = kBlastShift,
             .stops = quiets, .explosion = kSpark, .plays = {a::soundKiExplotion}, .destroys = Destroys::That},
      beamHit(o.beam.right),
      beamHit(o.beam.left),
      HitRow{.touched = kObjHitbox3, .health = -d.blowDamage, .energy = d.blowEnergy,
             .timers = {{recover, kHeavyBlowSteps}}, .state = damage1},
      HitRow{.touched = kObjHitbox2, .health = -d.blowDamage, .energy = d.blowEnergy,
             .timers = {{recover, kBlowSteps}}, .state = damage,
             .stops = {o.sounds.aura, o.sounds.beam, o.sounds.beamCharge}, .plays = {a::sPunch},
             .destroys = Destroys::Every},
      HitRow{.touched = kObjPared, .state = ally.states[AllyState::Move]},
  };
}

}  // namespace sky::core
