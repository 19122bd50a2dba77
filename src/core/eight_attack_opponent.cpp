#include "eight_attack_opponent.h"

#include "fight_rules.h"

namespace sky::core {

using namespace opponent_timer;

namespace {
constexpr double kComboFrameSpeed = 1.0 / 3;
constexpr int kLastBlow = 3;
constexpr double kAllyBlowDamage = 0.2, kAllyBlowEnergy = 0.1, kAllyBlowSteps = 10;
constexpr double kHeavyHitboxSteps = 12;
}  // namespace

EightAttackOpponent::EightAttackOpponent(const Cast& cast, const EightAttackDef& def, const DamageTable& hits)
    : Opponent(cast, hits), eightAttack_(def) {}

bool EightAttackOpponent::onAlly() const {
  if (state == eightAttack_.allyStates.chase) return true;
  for (int s : eightAttack_.allyStates.attack)
    if (state == s) return true;
  return false;
}

Fighter* EightAttackOpponent::target() const { return onAlly() ? ally() : player(); }

void EightAttackOpponent::runState() {
  const AllyTargetStates& a = eightAttack_.allyStates;
  if (state == a.chase) {
    allyChaseState();
    return;
  }
  for (int i = 0; i <= kLastBlow; ++i)
    if (state == a.attack[i]) {
      allyComboState(i);
      return;
    }
  Opponent::runState();
}

// The rest of the script runs after a turn to the ally: a player form in
// reach is struck through the first-blow timer all the same.
void EightAttackOpponent::moveState() {
  Fighter* p = player();
  if (!p) return;
  const OpponentDef& o = def();
  double d = gapTo(*p);
  if (Fighter* a = ally()) {
    double da = gapTo(*a);
    if (gt(da, d) && lt(da, eightAttack_.bothNear)) state = eightAttack_.allyStates.chase;
  }
  if (gt(d, o.blowRange) && lt(d, o.volleyRange)) {
    chase(*p);
    faceTowards(*p);
  }
  if (lt(d, o.blowRange)) setTimer(kFirstBlow, 1);
  if (gt(d, o.volleyRange) && lt(d, o.teleportRange)) state = o.states.ki;
  if (gt(d, o.teleportRange)) state = o.states.teleport;
  if (ne(hspeed, 0)) show(o.sprites.right);
}

// It chases the ally at any distance, even within reach.
void EightAttackOpponent::allyChaseState() {
  Fighter* a = ally();
  if (!a) return;
  const OpponentDef& o = def();
  double da = gapTo(*a);
  Fighter* p = player();
  double d = p ? gapTo(*p) : World::kNoDistance;
  if (lt(da, d) && lt(d, eightAttack_.bothNear)) state = o.states.move;
  chase(*a);
  faceTowards(*a);
  if (lt(da, o.blowRange)) state = eightAttack_.allyStates.attack[0];
  if (ne(hspeed, 0)) show(o.sprites.right);
}

void EightAttackOpponent::comboState(int blow) {
  chainBlow(blow, player(), def().states.attack, def().states.move);
}

void EightAttackOpponent::allyComboState(int blow) {
  chainBlow(blow, ally(), eightAttack_.allyStates.attack, eightAttack_.allyStates.chase);
}

// The first step of a blow shows its sprite and drops its hit object: an
// opponent hitbox just behind its facing, or the heavy hitbox where it
// stands for the last blow. It does not turn during a blow. At the last
// frame the chain goes on while `on` stays within the combo range; one that
// slips away sends it to Move, whichever chain it was.
void EightAttackOpponent::chainBlow(int blow, const Fighter* on, const int (&chain)[4], int afterLast) {
  const OpponentDef& o = def();
  hspeed = vspeed = 0;
  frameSpeed = kComboFrameSpeed;
  bool last = blow == kLastBlow;
  if (!shows(o.sprites.combo[blow])) {
    show(o.sprites.combo[blow], true);
    if (last) world().create(kObjHitbox3, x, y);
    else world().create(kObjHitbox2, x + o.hitboxX * facing(*this), y);
  }
  if (!atLastFrame()) return;
  if (last) state = afterLast;
  else state = (!on || gt(gapTo(*on), o.comboRange)) ? o.states.move : chain[blow + 1];
}

void EightAttackOpponent::kiState() {
  hspeed = vspeed = 0;
  Opponent::kiState();
}

void EightAttackOpponent::clashState() {
  World& w = world();
  const ObjectPair& beam = def().beam;
  if (!w.exists(beam.right) && !w.exists(beam.left)) {
    state = def().states.move;
    return;
  }
  Opponent::clashState();
}

void EightAttackOpponent::onTimer(int index) {
  if (index == kAllyBlowRecover) {
    state = def().states.move;
    return;
  }
  Opponent::onTimer(index);
}

std::vector<HitRow> eightAttackRows(const OpponentHitsDef& d) {
  std::vector<HitRow> rows = opponentRows(d);
  rows.push_back(HitRow{.touched = kObjHitbox4, .health = -kAllyBlowDamage, .energy = kAllyBlowEnergy,
                        .timers = {{kAllyBlowRecover, kAllyBlowSteps}},
                        .state = d.cast.opponent.states.damage, .destroys = Destroys::Every});
  return rows;
}

HitRow heavyHitboxRow(const PlayerFormDef& form) {
  return HitRow{.touched = kObjHitbox3, .timers = {{player_timer::kRecover, kHeavyHitboxSteps}},
                .state = form.states[PlayerState::Damage1]};
}

}  // namespace sky::core
