/*
 * Resolves a contact by finding the first matching row and running its effects on the victim in a
 * fixed order: health and energy, the lethal check, state and timers, look, sounds, then
 * destruction. Hooks run before, between and after these, so what a hook sees depends on its place
 * in that order.
 */
#include "damage_table.h"

#include <algorithm>

#include "fight_rules.h"
#include "fighter.h"

namespace sky::core {

namespace {
void applyState(const HitRow& r, HitContext& c) {
  if (r.unlessState != kKeepState && c.victim.state == r.unlessState) return;
  for (const TimerSet& t : r.timers)
    if (t.index >= 0) c.victim.setTimer(t.index, t.count);
  if (r.state != kKeepState) c.victim.state = r.state;
}

void applyLook(const HitRow& r, HitContext& c) {
  Fighter& v = c.victim;
  if (r.sprite) v.show(r.sprite);
  if (r.frameSpeed >= 0) v.frameSpeed = r.frameSpeed;
  if (r.pushAway != 0 && c.attacker)
    v.x += toRight(v, *c.attacker) ? -r.pushAway : r.pushAway;
  v.x += r.shift;
}

void applySounds(const HitRow& r, HitContext& c) {
  World& w = c.victim.world();
  // Stops come before plays, so a sound named in both lists is not cut off by its own row.
  for (const char* s : r.stops) w.audio().stop(c.victim.snd(s));
  if (r.explosion.size > 0) explosion(w, c.victim.x, c.victim.y, r.explosion.size, r.explosion.color);
  for (const char* s : r.plays) playOnce(w, c.victim.snd(s));
}

void applyDestroy(const HitRow& r, HitContext& c) {
  World& w = c.victim.world();
  if (r.destroys == Destroys::That) c.hitter.destroy();
  if (r.destroys != Destroys::Every) return;
  if (r.destroyEvery.empty()) w.destroyAll(c.hitter.object());
  for (ObjectId o : r.destroyEvery) w.destroyAll(o);
}
}  // namespace

bool DamageTable::apply(HitContext& c) const {
  for (const HitRow& r : rows_) {
    // The first match ends the search, so a row with a condition must stand before an
    // unconditional one for the same object, or it is never reached.
    if (r.touched != c.hitter.object() || (r.when && !r.when(c))) continue;
    if (r.before) r.before(c);
    c.victim.vida += r.health;
    c.victim.maxPower += r.energy;
    bool lethal = r.lethal != Lethal::None && le(c.victim.vida, 0);
    if (lethal) c.victim.onLethalHit(r.lethal == Lethal::Dead);
    if (r.sets) r.sets(c);
    // A Dead row skips its own state and timers so they cannot overwrite what onLethalHit set; a
    // Banner row still applies them.
    if (!(lethal && r.lethal == Lethal::Dead)) applyState(r, c);
    applyLook(r, c);
    applySounds(r, c);
    applyDestroy(r, c);
    if (r.after) r.after(c);
    return true;
  }
  return false;
}

void changeRows(std::vector<HitRow>& rows, ObjectId touched, const std::function<void(HitRow&)>& change) {
  for (HitRow& r : rows)
    if (r.touched == touched) change(r);
}

// Keeps first-seen order: rows for A, B, A give A, B.
std::vector<ObjectId> DamageTable::touched() const {
  std::vector<ObjectId> out;
  for (const HitRow& r : rows_)
    if (std::find(out.begin(), out.end(), r.touched) == out.end()) out.push_back(r.touched);
  return out;
}

}  // namespace sky::core
