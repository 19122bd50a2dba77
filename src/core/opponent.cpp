#include "opponent.h"

#include <algorithm>
#include <cmath>

#include "fight_rules.h"
#include "player_form.h"

namespace sky::core {

using namespace opponent_timer;

namespace {
constexpr double kComboFrameSpeed = 1.0 / 3;
constexpr double kEntranceFrameSpeed = 0.4;
constexpr double kKiFrameSpeed = 1.0 / 15;
constexpr double kChargeFrameSpeed = 0.2;
constexpr double kBeamFrameSpeed = 1.0 / 6;
constexpr double kTeleportFrameSpeed = 4.0 / 15;

bool atLastFrame(const Instance& i) { return ge(i.frame, i.frameCount() - 1); }
}  // namespace

Opponent::Opponent(const OpponentDef& def, const DamageTable& hits) : def_(def), hits_(hits) {}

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

Fighter* Opponent::player() const {
  return static_cast<Fighter*>(world().first(def_.player.object));
}

double Opponent::gapToPlayer() const {
  Fighter* p = player();
  return p ? gapBetween(*this, *p) : World::kNoDistance;
}

void Opponent::onStep() {
  if (def_.clampBeforeScript) clampToArena();
  runState();
  if (!def_.clampBeforeScript) clampToArena();
}

void Opponent::clampToArena() {
  x = std::clamp(x, def_.minX, def_.maxX);
  y = std::clamp(y, def_.minY, def_.maxY);
}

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
    for (int i = 0; i < 4; ++i)
      if (state == s.attack[i]) {
        comboState(i);  // one blow per step: the next one starts in the next step
        break;
      }
}

void Opponent::entranceState() {
  if (def_.entranceAnimates) {
    frameSpeed = kEntranceFrameSpeed;
    if (def_.entranceLoopFrame >= 0 && atLastFrame(*this)) frame = def_.entranceLoopFrame;
    if (def_.entranceHolds && atLastFrame(*this)) frameSpeed = 0;
  }
  if (Fighter* p = player()) faceTowards(*p);
}

void Opponent::moveState() {
  Fighter* p = player();
  if (!p) return;
  double d = gapToPlayer();
  if (gt(d, def_.blowRange) && lt(d, def_.volleyRange)) {
    dir = gt(p->x, x) ? 1 : lt(p->x, x) ? -1 : 0;
    if (eq(y, p->y)) {
      hspeed = dir * def_.chaseSpeed;
      vspeed = 0;
    } else {
      world().moveTowards(*this, p->x, p->y, def_.homingSpeed);
    }
  }
  if (lt(d, def_.blowRange)) setTimer(kFirstBlow, 1);
  if (gt(d, def_.volleyRange) && lt(d, def_.teleportRange)) state = def_.states.ki;
  if (gt(d, def_.teleportRange)) state = def_.states.teleport;
  if (ne(hspeed, 0)) show(def_.sprites.right);
  faceTowards(*p);
}

void Opponent::comboState(int blow) {
  hspeed = vspeed = 0;
  frameSpeed = kComboFrameSpeed;
  if (!shows(def_.sprites.combo[blow])) {
    show(def_.sprites.combo[blow], true);
    world().create(kObjHitbox2, x + def_.hitboxX * facing(*this), y);
  }
  if (!atLastFrame(*this)) return;
  bool last = blow == 3;
  state = (gt(gapToPlayer(), def_.comboRange) || last) ? def_.states.move : def_.states.attack[blow + 1];
}

void Opponent::damageState() {
  vspeed = 0;
  show(def_.sprites.damage[3]);
  if (Fighter* p = player()) {
    bool right = toRight(*this, *p);
    xscale = right ? 1 : -1;
    double step = right ? -def_.knockback : def_.knockback;
    double probe = right ? -def_.knockbackProbe : def_.knockbackProbe;
    double from = def_.knockbackProbeFromPlayer ? p->x : x;
    if (!world().positionMeeting(from + probe, y, kObjPared)) x += step;
  }
  if (le(vida, 0)) state = def_.states.week;
}

void Opponent::damage1State() {
  hspeed = vspeed = 0;
  Fighter* p = player();
  if (p) {
    bool right = toRight(*this, *p);
    xscale = right ? 1 : -1;
    x += right ? -def_.stunDrift : def_.stunDrift;
  }
  if (def_.stunFalls && le(vida, 0)) {
    if (p && def_.stunArmsAdvert) p->setTimer(player_timer::kAdvert, 5 * kRoomSpeed);
    state = def_.states.week;
  }
}

void Opponent::kiState() {
  if (ge(maxPower, def_.volleyEnergy)) {
    if (!def_.kiKeepsHSpeed) hspeed = 0;
    vspeed = 0;
    frameSpeed = kKiFrameSpeed;
    show(def_.sprites.ki);
    Fighter* p = player();
    bool right = p && toRight(*this, *p);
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
  frameSpeed = kChargeFrameSpeed;
  hspeed = vspeed = 0;
  playIfSilent(w, snd(def_.sounds.aura));
  double d = gapToPlayer();
  if (ge(maxPower, def_.chargeTo)) {
    w.audio().stop(snd(def_.sounds.aura));
    state = gt(d, def_.chargeTeleport) ? def_.states.teleport : def_.states.special;
  }
  if (lt(d, def_.chargeBreak)) {
    w.audio().stop(snd(def_.sounds.aura));
    state = def_.states.move;
  }
  if (Fighter* p = player()) faceTowards(*p);
}

void Opponent::weekState() {
  vspeed = 0;
  show(def_.sprites.damage[4]);
  // The clamp holds it once it has reached the bottom: its fall ends there.
  gravity = ge(y, def_.maxY) ? 0 : def_.weekGravity;
}

void Opponent::specialState() {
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
  if (Fighter* p = player()) y = p->y;
}

void Opponent::special1State() {
  World& w = world();
  show(def_.sprites.fire);
  hspeed = vspeed = 0;
  playIfSilent(w, snd(def_.sounds.beam));
  if (!ge(specialPower, def_.beamFire)) return;
  Fighter* p = player();
  bool right = p && toRight(*this, *p);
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

void Opponent::clashState() {
  hspeed = vspeed = 0;
  World& w = world();
  Fighter* p = player();
  if (!p) return;
  bool playerRight = toRight(*this, *p);
  const PlayerView& pv = def_.player;
  bool special = w.exists(pv.specials.right) || w.exists(pv.specials.left);
  const ObjectPair& theirs = special ? pv.specials : pv.beams;
  if (playerRight) {
    nudgeAll(w, def_.beam.right, def_.clashCreep);
    nudgeAll(w, theirs.left, def_.clashCreep);
  } else {
    nudgeAll(w, def_.beam.left, -def_.clashCreep);
    nudgeAll(w, theirs.right, -def_.clashCreep);
  }
  p->specialPower = 0;
}

void Opponent::teleportState() {
  if (def_.teleportAnimates) frameSpeed = kTeleportFrameSpeed;
  if (def_.sprites.teleport) show(def_.sprites.teleport);
  playOnce(world(), snd(def_.sounds.teleport));
  if (Fighter* p = player()) {
    y = p->y;
    bool wall = world().placeMeeting(*this, p->x + def_.teleportProbe, p->y, kObjPared);
    x = wall ? p->x - def_.teleportOffset : p->x + def_.teleportOffset;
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

void Opponent::takeBlow() {
  Fighter* p = player();
  for (const BlowRow& r : def_.blows) {
    if (r.playerSprite && !(p && p->shows(r.playerSprite))) continue;
    if (r.sprite) show(r.sprite);
    state = r.state;
    setTimer(kRecover, r.stun);
    return;
  }
}

void Opponent::onDrawHud() {
  if (def_.drawsOwnBars) drawBars(hud_bars::kOpponentLeft, hud_bars::kOpponentRight);
}

void Opponent::onCollision(Instance& other) {
  HitContext ctx{*this, other, player()};
  hits_.apply(ctx, *this);
}

}  // namespace sky::core
