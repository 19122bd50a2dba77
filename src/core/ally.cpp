#include "ally.h"

#include "fight_rules.h"
#include "player_form.h"

namespace sky::core {

using namespace ally_timer;

namespace {
constexpr double kDamageFrameSpeed = 1.0 / 3;
constexpr int kOpponentBlowsShown = 3;  // the opponent's blows the Damage state shows a sprite for
}  // namespace

Ally::Ally(const Cast& cast, const DamageTable& hits) : cast_(cast), def_(*cast.ally), hits_(hits) {}

void Ally::onCreate() {
  enter(AllyState::Entrance);
  vida = 100;
  maxPower = 300;
  specialPower = 0;
}

void Ally::describe(VarList& v) const {
  Fighter::describe(v);
  v.add("dir", dir);
}

PlayerForm* Ally::player() const { return static_cast<PlayerForm*>(world().first(cast_.form.self)); }

Fighter* Ally::opponent() const { return static_cast<Fighter*>(world().first(cast_.opponent.self)); }

void Ally::runState() {
  const AllyStates& s = def_.states;
  if (state == s[AllyState::Entrance]) entranceState();
  else if (state == s[AllyState::Move]) moveState();
  else if (state == s[AllyState::Attack]) attackState();
  else if (state == s[AllyState::Defend]) defendState();
  else if (state == s[AllyState::Damage]) damageState();
  else if (state == s[AllyState::Damage1]) damage1State();
}

void Ally::entranceState() { playEntrance(*this, def_.entrance); }

// It escorts the player form while the form's special is 1, otherwise hands
// over to Defend while the opponent charges its beam (without turning), or
// chases the opponent; then it faces the opponent.
void Ally::moveState() {
  PlayerForm* p = player();
  Fighter* o = opponent();
  if (p && p->special) {
    escort(*p);
  } else if (o && o->state == cast_.opponent.states.special) {
    enter(AllyState::Defend);
    return;
  } else if (o) {
    chase(*o);
  }
  if (o) faceTowards(*o);
}

// Its x is held behind the form as it faces; its y and its speeds are left
// as they are, so a vertical speed it had carries it on up or down.
void Ally::escort(const PlayerForm& form) {
  double spot = form.x - def_.escortGap * xscale;
  if (eq(x, spot)) return;
  x = spot;
  show(def_.sprites.guard);
}

void Ally::chase(const Fighter& o) {
  show(def_.sprites.chase);
  double d = gapBetween(*this, o);
  if (gt(d, def_.blowRange)) {
    dir = gt(o.x, x) ? 1 : lt(o.x, x) ? -1 : 0;
    if (eq(y, o.y)) {
      hspeed = dir * def_.chaseSpeed;
      vspeed = 0;
    } else {
      world().moveTowards(*this, o.x, o.y, def_.chaseSpeed);
    }
  }
  if (lt(d, def_.blowRange)) enter(AllyState::Attack);
}

// It punches while the opponent stays in reach, also while the player form
// holds a special; the combo runs on at whatever frame and speed it has.
void Ally::attackState() {
  hspeed = vspeed = 0;
  Fighter* o = opponent();
  if (!o) return;
  faceTowards(*o);
  if (!lt(gapBetween(*this, *o), def_.blowRange)) {
    enter(AllyState::Move);
    return;
  }
  show(def_.sprites.combo);
  punchOnHitFrames();
}

void Ally::punchOnHitFrames() {
  for (int f : def_.hitFrames)
    if (passedFrame(f)) {
      world().create(kObjHitbox4, x + def_.hitboxReach * facing(*this), y);
      return;
    }
}

// The guard protects from nothing: it only waits out the opponent's beam.
void Ally::defendState() {
  hspeed = vspeed = 0;
  show(def_.sprites.guard);
  Fighter* o = opponent();
  if (!o || o->state != cast_.opponent.states.special1) enter(AllyState::Move);
}

void Ally::damageState() {
  frameSpeed = kDamageFrameSpeed;
  hspeed = vspeed = 0;
  if (Fighter* o = opponent())
    for (int i = 0; i < kOpponentBlowsShown; ++i)
      if (o->shows(cast_.opponent.sprites.combo[i])) show(def_.sprites.damage[i]);
  pushAway(def_.damagePush);
}

void Ally::damage1State() {
  show(def_.sprites.damage[3]);
  hspeed = vspeed = 0;
  pushAway(def_.knockbackPush);
}

void Ally::pushAway(double distance) {
  if (world().placeMeeting(*this, x - def_.pushProbe * facing(*this), y, kObjPared)) return;
  Fighter* o = opponent();
  x += (o && toRight(*this, *o)) ? -distance : distance;
}

void Ally::onTimer(int index) {
  if (index == kRecover) enter(AllyState::Move);
}

void Ally::onCollision(Instance& other) {
  HitContext ctx{*this, other, opponent()};
  hits_.apply(ctx);
}

}  // namespace sky::core
