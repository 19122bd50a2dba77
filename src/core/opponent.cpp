/*
 * Drives the opponent with one state script per step, picked by its state number. A script
 * measures the gap to the target and writes the next state, which runs from the following step;
 * the first blow, the blasts and the recovery go through timers that come back in onTimer. Hits
 * arrive through onCollision and the hit table, which can pass a blow on to takeBlow. Energy and
 * beam charge carry over from state to state.
 */
#include "opponent.h"

#include <algorithm>
#include <cmath>

#include "fight_rules.h"
#include "pattern_hits.h"
#include "player_form_def.h"

namespace sky::core {

using namespace opponent_timer;

namespace {
constexpr double kComboFrameSpeed = 1.0 / 3;
constexpr double kKiFrameSpeed = 1.0 / 15;
constexpr double kBeamFrameSpeed = 1.0 / 6;
constexpr double kTeleportFrameSpeed = 4.0 / 15;
constexpr int kBlows = 4;

std::vector<BlowRow> blowTable(const Cast& cast, const OpponentDef& def) {
  if (!def.blows.empty()) return {def.blows.begin(), def.blows.end()};
  return patternBlows(cast.form.sprites, def);
}
}  // namespace

Opponent::Opponent(const Cast& cast, const DamageTable& hits)
    : cast_(cast), def_(cast.opponent), hits_(hits), blows_(blowTable(cast, cast.opponent)) {}

// 300 energy is enough for ten blasts of 30; a later charge, which stops at chargeTo (100), is
// enough for three.
void Opponent::onCreate() {
  state = def_.states.entrance;
  vida = 100;
  maxPower = 300;
  specialPower = 0;
}

void Opponent::describe(VarList& v) const {
  Fighter::describe(v);
  v.add("b", b);
  v.add("dir", dir);
}

Fighter* Opponent::player() const { return static_cast<Fighter*>(world().first(cast_.form.self)); }

Fighter* Opponent::ally() const {
  return cast_.ally ? static_cast<Fighter*>(world().first(cast_.ally->self)) : nullptr;
}

double Opponent::gapTo(const Fighter& f) const { return gapBetween(*this, f); }

int Opponent::directionTo(const Fighter& f) const { return gt(f.x, x) ? 1 : lt(f.x, x) ? -1 : 0; }

double Opponent::gapToTarget() const {
  Fighter* t = target();
  return t ? gapTo(*t) : World::kNoDistance;
}

// Clamped before the script, a position the script sets can stand outside the arena until the next
// step; clamped after, it is pulled back in the same step.
void Opponent::onStep() {
  if (def_.clamp == ArenaClamp::BeforeScript) clampToArena();
  runState();
  if (def_.clamp == ArenaClamp::AfterScript) clampToArena();
}

void Opponent::clampToArena() {
  x = std::clamp(x, def_.minX, def_.maxX);
  y = std::clamp(y, def_.minY, def_.maxY);
}

// The first matching number wins, so a definition must keep its state numbers distinct. A number
// outside the chain, idle among them, runs no script and leaves speed and sprite alone.
void Opponent::runState() {
  const OpponentStates& s = def_.states;
  if (state == s.entrance) entranceState();
  else if (state == s.move) moveState();
  else if (state == s.damage) damageState();
  else if (state == s.damage1) damage1State();
  else if (state == s.ki) kiState();
  else if (state == s.charge) chargeState();
  else if (state == s.week) weekState();
  else if (state == s.special) specialState();
  else if (state == s.special1) special1State();
  else if (state == s.clash) clashState();
  else if (state == s.teleport) teleportState();
  else
    for (int i = 0; i < kBlows; ++i)
      if (state == s.attack[i]) {
        comboState(i);  // one blow per step: the next one starts in the next step
        break;
      }
}

void Opponent::entranceState() {
  playEntrance(*this, def_.entrance);
  if (Fighter* t = target()) faceTowards(*t);
}

// The tests share one gap and run in order, so a later one overrules an earlier. With the defaults
// a gap of 300 chases, 3 arms the first blow, 1200 goes to ki and 2000 teleports; a gap exactly on
// a border matches none.
void Opponent::moveState() {
  Fighter* t = target();
  if (!t) return;
  double d = gapTo(*t);
  if (gt(d, def_.blowRange) && lt(d, def_.volleyRange)) chase(*t);
  if (lt(d, def_.blowRange)) setTimer(kFirstBlow, 1);
  if (gt(d, def_.volleyRange) && lt(d, def_.volleyLimit)) state = def_.states.ki;
  if (gt(d, def_.teleportRange)) state = def_.states.teleport;
  if (ne(hspeed, 0)) show(def_.sprites.right);
  faceTowards(*t);
}

void Opponent::chase(const Fighter& f) {
  dir = directionTo(f);
  if (eq(y, f.y)) {
    hspeed = dir * def_.chaseSpeed;
    vspeed = 0;
  } else {
    world().moveTowards(*this, f.x, f.y, def_.homingSpeed);
  }
}

void Opponent::comboState(int blow) {
  hspeed = vspeed = 0;
  frameSpeed = kComboFrameSpeed;
  // The sprite change marks the start of a blow, so its hitbox is created once; successive blows
  // therefore need different sprites. Restarting at frame 0 keeps an old frame from ending the
  // blow early.
  if (!shows(def_.sprites.combo[blow])) {
    show(def_.sprites.combo[blow], true);
    world().create(kObjHitbox2, x + def_.hitboxX * facing(*this), y);
  }
  if (!atLastFrame()) return;
  bool last = blow == kBlows - 1;
  // After blow 1 a gap of 6 goes on to attack[2] and 8 returns to move; the last blow returns at
  // any gap, so blow + 1 stays inside the table.
  state = (gt(gapToTarget(), def_.comboRange) || last) ? def_.states.move : def_.states.attack[blow + 1];
}

// Runs in each step of the damage state, so the recovery timer decides how far a throw carries. At
// x 500 with the striker to the right it probes 480 and moves there unless a wall covers that
// point.
void Opponent::knockBack(const Fighter& from) {
  bool right = toRight(*this, from);
  xscale = right ? 1 : -1;
  double step = right ? -def_.knockback : def_.knockback;
  double probe = right ? -def_.knockbackProbe : def_.rightwardProbe.value_or(def_.knockbackProbe);
  if (!world().positionMeeting(knockbackProbeOrigin(from) + probe, y, kObjPared)) x += step;
}

void Opponent::damageState() {
  vspeed = 0;
  show(def_.sprites.damage[3]);
  Fighter* t = target();
  if (t) knockBack(*t);
  fallIfDefeated(def_.lethalThrow, t);
}

void Opponent::damage1State() {
  hspeed = vspeed = 0;
  Fighter* t = target();
  if (t) {
    bool right = toRight(*this, *t);
    xscale = right ? 1 : -1;
    x += right ? -def_.stunDrift : def_.stunDrift;
  }
  fallIfDefeated(def_.lethalStun, t);
}

void Opponent::fallIfDefeated(LethalStun rule, Fighter* t) {
  if (rule == LethalStun::Waits || !le(vida, 0)) return;
  if (t && rule == LethalStun::FallsArmingAdvert) t->setTimer(player_timer::kAdvert, 5 * kRoomSpeed);
  state = def_.states.week;
}

// The shot leaves in onTimer through fireBlast, which pays the energy; the state lasts until that
// falls under volleyEnergy. The cost of 30 exceeds the threshold of 20, so a blast fired at 25
// leaves -5.
void Opponent::kiState() {
  if (ge(maxPower, def_.volleyEnergy)) {
    stopForVolley();
    frameSpeed = kKiFrameSpeed;
    show(def_.sprites.ki);
    Fighter* t = target();
    bool right = t && toRight(*this, *t);
    xscale = right ? 1 : -1;
    setTimer(right ? kBlastRight : kBlastLeft, def_.volleyTimer);
    playOnce(world(), snd(def_.sounds.ki));
  }
  if (lt(maxPower, def_.volleyEnergy)) state = def_.states.charge;
}

void Opponent::fireBlast(bool right) {
  Ref<> blast = world().create(def_.blast, x + (right ? def_.blastX : def_.blastLeftX), y + def_.blastY);
  b = blast.id();
  blast.with([&](Instance& i) {
    if (!right) i.xscale = -1;
    i.hspeed = right ? def_.blastSpeed : -def_.blastSpeed;
  });
  maxPower -= def_.blastCost;
}

void Opponent::chargeState() {
  World& w = world();
  show(def_.sprites.charge);
  maxPower += 1;
  frameSpeed = def_.chargeFrameSpeed;
  hspeed = vspeed = 0;
  playIfSilent(w, snd(def_.sounds.aura));
  double d = gapToTarget();
  // Close range is tested last, so a target within chargeBreak (200) sends it to move even in the
  // step that completes the charge. Both exits stop the aura, which would otherwise play on.
  if (ge(maxPower, def_.chargeTo)) {
    w.audio().stop(snd(def_.sounds.aura));
    state = gt(d, def_.chargeTeleport) ? def_.states.teleport : def_.states.special;
  }
  if (lt(d, def_.chargeBreak)) {
    w.audio().stop(snd(def_.sounds.aura));
    state = def_.states.move;
  }
  if (Fighter* t = target()) faceTowards(*t);
}

void Opponent::weekState() {
  if (def_.weekFall == DeadFall::Straight) hspeed = 0;
  vspeed = 0;
  show(def_.sprites.damage[4]);
  // The clamp holds it once it has reached the bottom: its fall ends there.
  gravity = ge(y, def_.maxY) ? 0 : def_.weekGravity;
}

void Opponent::specialState() {
  // At 2 per step from 0 the beam fills in 50 steps: the low sprite until 28, the high one from
  // 32, while 30 keeps the sprite shown.
  specialPower += def_.beamRate;
  hspeed = vspeed = 0;
  frameSpeed = kBeamFrameSpeed;
  playIfSilent(world(), snd(def_.sounds.beamCharge));
  if (gt(specialPower, def_.beamLowSprite) && lt(specialPower, def_.beamFull)) show(def_.sprites.special1);
  if (lt(specialPower, def_.beamLowSprite)) show(def_.sprites.special);
  if (ge(specialPower, def_.beamFull)) {
    world().audio().stop(snd(def_.sounds.beamCharge));
    state = def_.states.special1;
  }
  if (Fighter* t = target()) y = t->y;
}

void Opponent::special1State() {
  World& w = world();
  show(def_.sprites.fire);
  hspeed = vspeed = 0;
  playIfSilent(w, snd(def_.sounds.beam));
  // The charge state hands over at beamFull (100), so the beam leaves in the first step; the reset
  // to 0 below keeps later steps from firing again.
  if (!ge(specialPower, def_.beamFire)) return;
  Fighter* t = target();
  bool right = t && toRight(*this, *t);
  xscale = right ? 1 : -1;
  Ref<> beam = right ? w.create(def_.beam.right, x + def_.beamRightX, y + def_.beamY)
                     : w.create(def_.beam.left, x + def_.beamLeftX, y + def_.beamY);
  b = beam.id();
  beam.with([&](Instance& i) {
    if (!right) i.xscale = -1;
    i.hspeed = right ? def_.beamSpeed : -def_.beamSpeed;
  });
  playOnce(w, snd(def_.sounds.ki));
  specialPower = 0;
}

// Both locked projectiles creep toward the target: its own beam and the
// form's special (when one flies) or beam flying the other way.
void Opponent::clashState() {
  hspeed = vspeed = 0;
  World& w = world();
  Fighter* t = target();
  if (!t) return;
  bool targetRight = toRight(*this, *t);
  const PlayerFormDef& form = cast_.form;
  bool special = w.exists(form.specials.right) || w.exists(form.specials.left);
  const ObjectPair& theirs = special ? form.specials : form.beams;
  if (targetRight) {
    nudgeAll(w, def_.beam.right, def_.clashCreep);
    nudgeAll(w, theirs.left, def_.clashCreep);
  } else {
    nudgeAll(w, def_.beam.left, -def_.clashCreep);
    nudgeAll(w, theirs.right, -def_.clashCreep);
  }
  t->specialPower = 0;
}

void Opponent::teleportState() {
  if (def_.teleportPace == TeleportPace::SetsFrameSpeed) frameSpeed = kTeleportFrameSpeed;
  if (def_.sprites.teleport) show(def_.sprites.teleport);
  playOnce(world(), snd(def_.sounds.teleport));
  if (Fighter* t = target()) {
    y = t->y;
    // For a target at 1000 it tests its own box at 1100: free, it lands at 1050, otherwise at 950.
    bool wall = world().placeMeeting(*this, t->x + def_.teleportProbe, t->y, kObjPared);
    x = wall ? t->x - def_.teleportOffset : t->x + def_.teleportOffset;
  }
  state = def_.states.move;
}

void Opponent::onTimer(int index) {
  switch (index) {
    case kBlastRight: fireBlast(true); break;
    case kBlastLeft: fireBlast(false); break;
    case kRecover: state = def_.states.move; break;
    case kFirstBlow: state = def_.states.attack[0]; break;
    default: break;
  }
}

// The first matching row decides. A row without a player sprite matches even a missing striker, so
// it belongs last; without a match nothing changes.
void Opponent::takeBlow(Fighter* striker) {
  for (const BlowRow& r : blows_) {
    if (r.playerSprite && !(striker && striker->shows(r.playerSprite))) continue;
    if (r.sprite) show(r.sprite);
    state = r.state;
    setTimer(kRecover, r.stun);
    return;
  }
}

void Opponent::onCollision(Instance& other) {
  // The attacker is the cast's form whatever was touched, even where target() is overridden.
  HitContext ctx{*this, other, player()};
  hits_.apply(ctx);
}

}  // namespace sky::core
