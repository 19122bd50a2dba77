/*
 * Turns the rows of a damage table into questions and calls on the two fighters of a hit. The
 * tests read guard, stun and combo without changing anything; the effects leave the change itself
 * to the victim's virtual methods.
 */
#include "hit_rules.h"

#include "asset_names.h"
#include "fight_rules.h"
#include "fighter.h"

namespace sky::core {

namespace {
constexpr double kKnockedAside = 90;  // px

bool stunned(const HitContext& c) { return c.attacker && c.attacker->stunned(); }
bool showsLastBlow(const HitContext& c) { return c.attacker && c.attacker->showsLastBlow(); }
}  // namespace

bool guarding(HitContext& c) { return c.victim.guarding(); }
bool notGuarding(HitContext& c) { return !guarding(c); }
bool attackerStunned(HitContext& c) { return stunned(c); }
// Together with blowGuarded and attackerStunned these split the blows into four cases, of which
// exactly one holds. A missing attacker counts as neither stunned nor showing its last blow.
bool fourthBlowUnguarded(HitContext& c) { return !stunned(c) && !guarding(c) && showsLastBlow(c); }
bool otherBlowUnguarded(HitContext& c) { return !stunned(c) && !guarding(c) && !showsLastBlow(c); }
bool blowGuarded(HitContext& c) { return !stunned(c) && guarding(c); }

void beamKnockback(HitContext& c) { c.victim.thrownBack(); }

void beamStrike(HitContext& c) { c.victim.struckByBeam(); }

void knockedAsideLeft(HitContext& c) { c.victim.knockedAside(-kKnockedAside); }
void knockedAsideRight(HitContext& c) { c.victim.knockedAside(kKnockedAside); }

void landBlow(HitContext& c) { c.victim.takeBlow(c.attacker); }

void armAdvertIfLethal(HitContext& c) {
  if (le(c.victim.vida, 0)) c.victim.armDefeatAdvert();
}

void createHitMark(HitContext& c, ObjectId mark) {
  constexpr double kMarkX = -3;
  Ref<> m = c.victim.world().create(mark, c.victim.x + kMarkX, c.victim.y);
  // No attacker, or one at the same x, leaves the mark unmirrored.
  if (c.attacker && toRight(c.victim, *c.attacker)) m.with([](Instance& i) { i.xscale = -1; });
  c.victim.keepCreated(m.id());
}

void deadOrKiExplosion(HitContext& c) {
  if (le(c.victim.vida, 0)) {
    c.victim.fallDefeated();
    return;
  }
  playOnce(c.victim.world(), c.victim.snd(asset::soundKiExplotion));
}

}  // namespace sky::core
