#include "hit_rules.h"

#include "asset_names.h"
#include "fight_rules.h"
#include "opponent.h"
#include "player_form.h"

namespace sky::core {

namespace {
PlayerForm& form(HitContext& c) { return static_cast<PlayerForm&>(c.victim); }
const Opponent* opponentOf(HitContext& c) { return static_cast<const Opponent*>(c.attacker); }
bool stunned(HitContext& c) {
  const Opponent* o = opponentOf(c);
  return o && o->state == o->def().states.damage1;
}
bool showsFourthBlow(HitContext& c) {
  auto* o = const_cast<Opponent*>(opponentOf(c));
  return o && o->shows(o->def().sprites.combo[3]);
}
}  // namespace

bool guarding(HitContext& c) { return form(c).shows(form(c).def().sprites.guard); }
bool notGuarding(HitContext& c) { return !guarding(c); }
bool attackerStunned(HitContext& c) { return stunned(c); }
bool fourthBlowUnguarded(HitContext& c) { return !stunned(c) && !guarding(c) && showsFourthBlow(c); }
bool otherBlowUnguarded(HitContext& c) { return !stunned(c) && !guarding(c) && !showsFourthBlow(c); }
bool blowGuarded(HitContext& c) { return !stunned(c) && guarding(c); }

void beamKnockback(HitContext& c) {
  PlayerForm& p = form(c);
  p.thrown = 1;
  p.special = 0;
  p.clash = 0;
}

void landBlow(HitContext& c) { static_cast<Opponent&>(c.victim).takeBlow(); }

void armAdvertIfLethal(HitContext& c) {
  PlayerForm& p = form(c);
  if (!le(p.vida, 0)) return;
  p.death = 1;
  p.setTimer(player_timer::kAdvert, 5 * kRoomSpeed);
}

void createHitMark(HitContext& c, ObjectId mark) {
  constexpr double kMarkX = -3;
  Ref<> m = c.victim.world().create(mark, c.victim.x + kMarkX, c.victim.y);
  if (c.attacker && toRight(c.victim, *c.attacker)) m.with([](Instance& i) { i.xscale = -1; });
  if (auto* p = dynamic_cast<PlayerForm*>(&c.victim)) p->b = m.id();
}

void deadOrKiExplosion(HitContext& c) {
  PlayerForm& p = form(c);
  if (le(p.vida, 0)) {
    p.enter(PlayerState::Dead);
    return;
  }
  playOnce(p.world(), p.snd(asset::soundKiExplotion));
}

}  // namespace sky::core
