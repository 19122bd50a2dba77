#pragma once
// Conditions and effects that damage-table rows of every stage share. They
// ask the fighters typed questions (Fighter): a row works for whatever kind
// of fighter it hits.
#include "damage_table.h"

namespace sky::core {

// The victim shows its guard.
bool guarding(HitContext& c);
bool notGuarding(HitContext& c);
// The attacker is stunned (an opponent's Damage1 state).
bool attackerStunned(HitContext& c);
// The attacker is not stunned and the victim is not guarding, and the
// attacker shows (or does not show) the last blow of its combo.
bool fourthBlowUnguarded(HitContext& c);
bool otherBlowUnguarded(HitContext& c);
bool blowGuarded(HitContext& c);

// A beam hit: the victim is thrown back, its special and clash ended.
void beamKnockback(HitContext& c);
// A beam hit that leaves the victim on its feet: its special and clash ended.
void beamStrike(HitContext& c);
// A beam hit that knocks the victim 90 px aside, the way the beam flies.
void knockedAsideLeft(HitContext& c);
void knockedAsideRight(HitContext& c);
// A blow of the attacker: the victim's blow table.
void landBlow(HitContext& c);
// A hit that has left the victim's health at or below 0 marks it dead and
// arms its advert timer (the advert loader, then Menu3) for five seconds;
// any other hit does nothing here.
void armAdvertIfLethal(HitContext& c);
// Creates the hit animation `mark` a little left of the victim, mirrored
// when the attacker is to its right; the victim keeps its id.
void createHitMark(HitContext& c, ObjectId mark);
template <ObjectId Mark>
void markHit(HitContext& c) {
  createHitMark(c, Mark);
}
// A blast that has left the victim's health at or below 0 puts it in its
// defeated state at once, silently; any other blast plays the ki explosion.
void deadOrKiExplosion(HitContext& c);

}  // namespace sky::core
