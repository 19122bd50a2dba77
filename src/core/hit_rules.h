#pragma once
// Conditions and effects that damage-table rows of every stage share.
#include "damage_table.h"

namespace sky::core {

// The player form shows its guard sprite.
bool guarding(HitContext& c);
bool notGuarding(HitContext& c);
// The opponent is stunned (its Damage1 state).
bool attackerStunned(HitContext& c);
// The opponent is not stunned and the player form is not guarding, and the
// opponent shows (or does not show) its fourth blow.
bool fourthBlowUnguarded(HitContext& c);
bool otherBlowUnguarded(HitContext& c);
bool blowGuarded(HitContext& c);

// A beam hit on the player form: thrown back, its special and clash ended.
void beamKnockback(HitContext& c);
// A player blow on the opponent: the blow table of its definition.
void landBlow(HitContext& c);
// A blow that has left the player form's health at or below 0 sets its
// `death` and arms its advert timer (the advert loader, then Menu3) for
// five seconds; any other blow does nothing here.
void armAdvertIfLethal(HitContext& c);
// Creates the hit animation `mark` a little left of the victim, mirrored
// when the attacker is to its right; a player form keeps its id in `b`.
void createHitMark(HitContext& c, ObjectId mark);
template <ObjectId Mark>
void markHit(HitContext& c) {
  createHitMark(c, Mark);
}
// A blast that has left the player form's health at or below 0 puts it in
// Dead at once, silently; any other blast plays the ki explosion.
void deadOrKiExplosion(HitContext& c);

}  // namespace sky::core
