// The player form's state scripts.
#include <algorithm>

#include "fight_rules.h"
#include "player_form.h"

namespace sky::core {

using namespace player_timer;

namespace {
// Drawing speeds in sprite frames per step: at 2/15 an idle frame lasts 7.5 steps, at 1/3 a combo
// frame lasts 3.
constexpr double kIdleFrameSpeed = 2.0 / 15;
constexpr double kChargeFrameSpeed = 11.0 / 30;
constexpr double kComboFrameSpeed = 1.0 / 3;
constexpr double kFullEnergy = 100;
constexpr int kOpponentBlowsShown = 3;  // the opponent's blows the Damage state shows a sprite for

// One blow of the combo: which keys it listens to while it plays, and the state each key leads to
// once its last frame is reached.
struct ComboStep {
  PlayerState state;
  bool readsF, readsG;
  PlayerState punchNext, kickNext;  // Count: none
};
constexpr PlayerState kNone = PlayerState::Count;
// Punches and kicks share one ladder: from Kick1, F leads to Attack2 and G to Kick2. The third
// blow of either kind takes only F, and Attack4 reads no key, so a chain ends there.
constexpr ComboStep kCombo[] = {
    {PlayerState::Attack1, true, true, PlayerState::Attack2, PlayerState::Kick2},
    {PlayerState::Attack2, true, true, PlayerState::Attack3, PlayerState::Kick3},
    {PlayerState::Attack3, true, false, PlayerState::Attack4, kNone},
    {PlayerState::Attack4, false, false, kNone, kNone},
    {PlayerState::Kick1, true, true, PlayerState::Attack2, PlayerState::Kick2},
    {PlayerState::Kick2, true, true, PlayerState::Attack3, PlayerState::Kick3},
    {PlayerState::Kick3, true, false, PlayerState::Attack4, kNone},
};

const ComboStep& comboStep(PlayerState s) {
  for (const auto& c : kCombo)
    if (c.state == s) return c;
  return kCombo[0];
}
}  // namespace

void PlayerForm::entranceState() { playEntrance(*this, def_.entrance); }

// The flags gate the moves, and the other keys as well unless the form's
// keys act without them.
void PlayerForm::normalState() {
  // Idle runs first because it zeroes the speeds and sets the idle sprite; movement and the guard
  // then overwrite them. Done later, it would erase both.
  if (free() && !charge) standIdle();
  if (free()) movement();
  if (free() || def_.keyGates == KeyGates::MovesOnly) {
    guardKey();
    // A press that entered another state ends the script here, so specialKeys cannot start or
    // release a hold in the same run.
    if (startingPresses()) return;
  }
  specialKeys();
}

void PlayerForm::standIdle() {
  hspeed = vspeed = 0;
  show(def_.sprites.idle);
  frameSpeed = kIdleFrameSpeed;
  if (def_.facing == Facing::AlsoIdleAndInBlows) faceOpponent();
}

void PlayerForm::faceOpponent() {
  if (Fighter* o = opponent()) faceTowards(*o);
}

// Works by adding to the speeds that standIdle has just cleared, so A and D held together cancel
// out when neither probe meets a wall. The later keys win the sprite: W or S replaces the sideways
// picture.
void PlayerForm::movement() {
  const Input& in = world().input();
  const PlayerSprites& s = def_.sprites;
  Fighter* o = opponent();
  bool oppRight = o && toRight(*this, *o);
  if (in.held(key::A)) {
    if (world().placeMeeting(*this, x + def_.probeLeft, y, kObjPared)) {
      hspeed = 0;
    } else {
      hspeed -= def_.flySpeed;
      // The form keeps facing the opponent while it moves. With the opponent on the left the
      // picture is mirrored, so moving left is a move forward and takes the `right` sprite.
      xscale = oppRight ? 1 : -1;
      show(oppRight ? s.left : s.right);
    }
  }
  if (in.held(key::D)) {
    if (world().placeMeeting(*this, x + def_.probeRight, y, kObjPared)) {
      hspeed = 0;
    } else {
      hspeed += def_.flySpeed;
      xscale = oppRight ? 1 : -1;
      show(oppRight ? s.right : s.left);
    }
  }
  if (in.held(key::W)) {
    if (world().placeMeeting(*this, x, y + def_.probeUp, kObjPared)) {
      vspeed = 0;
    } else {
      vspeed -= def_.flySpeed;
      show(s.up);
    }
  }
  if (in.held(key::S)) {
    if (world().placeMeeting(*this, x, y + def_.probeDown, kObjPared)) {
      vspeed = 0;
    } else {
      vspeed += def_.flySpeed;
      show(s.down);
    }
  }
}

// Changes no state: the guard lasts as long as J is held, and it runs after movement so that it
// can cancel the speeds set there.
void PlayerForm::guardKey() {
  if (!world().input().held(key::J)) return;
  hspeed = vspeed = 0;
  show(def_.sprites.guard);
}

// The first match wins, in the order H, F, G, X; returns true when a state was entered.
// `waitAttack` blocks both attack keys after a finished combo.
bool PlayerForm::startingPresses() {
  const Input& in = world().input();
  if (in.pressed(key::H)) {
    enter(PlayerState::Charge);
    return true;
  }
  if (in.pressed(key::F) && !waitAttack) {
    static constexpr PlayerState kPunches[] = {PlayerState::Attack1, PlayerState::Attack2, PlayerState::Attack3};
    // The cycle advances here only for forms that start by it; otherwise F leaves it alone. Kicks
    // always use it, so with a shared cycle a punch at place 1 makes the next G start at Kick2.
    enter(def_.punchStart == PunchStart::ByAttackCycle ? kPunches[advanceAttackCycle() - 1]
                                                       : PlayerState::Attack1);
    return true;
  }
  if (in.pressed(key::G) && !waitAttack) {
    static constexpr PlayerState kKicks[] = {PlayerState::Kick1, PlayerState::Kick2, PlayerState::Kick3};
    enter(kKicks[advanceAttackCycle() - 1]);
    return true;
  }
  if (in.pressed(key::X) && !special) {
    enter(PlayerState::Ki);
    return true;
  }
  return false;
}

// The place of the attack cycle a press takes (1, 2 or 3); the cycle moves on to the next.
int PlayerForm::advanceAttackCycle() {
  // The clamp keeps the result usable as an index after subtracting 1, whatever `attack` held. For
  // example, 0 is taken as 1 and moves on to 2, while 3 returns 3 and wraps to 1.
  int step = std::clamp(attack, 1, 3);
  attack = step % 3 + 1;
  return step;
}

void PlayerForm::chargeState() {
  hspeed = vspeed = 0;
  frameSpeed = kChargeFrameSpeed;
  show(def_.sprites.charge, true);
  // Stays set until H is released or a damage state clears it; normalState does not stand idle
  // while it is set.
  charge = 1;
  World& w = world();
  if (def_.chargeParticles != kNoObject && !chargeCloudRunning())
    w.create(def_.chargeParticles, x, y + def_.chargeParticleY);
  // Gains one energy per run and tests before adding, so 99 becomes 100 and then stays there.
  if (lt(maxPower, kFullEnergy)) maxPower += 1;
  playIfSilent(w, snd(def_.sounds.aura));
  if (w.input().released(key::H)) {
    w.audio().stop(snd(def_.sounds.aura));
    charge = 0;
    enter(PlayerState::Normal);
  }
}

// Asks for the cloud in the way the form's definition names, by instance or by particle system, so
// that chargeState does not create another on every run.
bool PlayerForm::chargeCloudRunning() const {
  if (def_.cloudTest == CloudTest::InstanceExists) return world().exists(def_.chargeParticles);
  return world().particles().systemExists(def_.chargeSystem);
}

void PlayerForm::kiState() {
  // Energy is tested again below because fireBlast spends some in between. With a cost of 10 and
  // 15 energy, the shot leaves 5 and the form returns to Normal in the same run.
  if (ge(maxPower, def_.blastCost)) {
    hspeed = vspeed = 0;
    show(def_.sprites.ki);
    if (canShoot) {
      // Holding X therefore fires once per cool-down. A blast whose definition has `endsCooldown`
      // also sets `canShoot` back to 1 itself.
      canShoot = 0;
      setTimer(kCanShoot, def_.blastCooldown);
      Fighter* o = opponent();
      fireBlast(o && toRight(*this, *o));
    }
  }
  if (lt(maxPower, def_.blastCost)) {
    enter(PlayerState::Normal);
    return;
  }
  if (world().input().released(key::X)) enter(PlayerState::Normal);
}

// An energy blast toward the opponent's side (the left one is not mirrored).
void PlayerForm::fireBlast(bool right) {
  World& w = world();
  Ref<> blast = right ? w.create(def_.blasts.right, x + def_.blastRightX, y + def_.blastY)
                      : w.create(def_.blasts.left, x + def_.blastLeftX, y + def_.blastY);
  b = blast.id();
  blast.with([&](Instance& i) { i.hspeed = right ? def_.blastSpeed : -def_.blastSpeed; });
  maxPower -= def_.blastCost;
  playOnce(w, snd(def_.sounds.ki));
}

void PlayerForm::comboState(PlayerState s) {
  const ComboStep& c = comboStep(s);
  hspeed = vspeed = 0;
  frameSpeed = kComboFrameSpeed;
  if (def_.facing == Facing::AlsoIdleAndInBlows) faceOpponent();
  // Every run adds a hitbox on the side the form faces; each one removes itself after 5 steps.
  world().create(kObjHitbox, x + def_.hitboxReach * facing(*this), y);
  // Relies on the enum order Attack1-4, then Kick1-3: Attack3 gives 2 and uses attack[2], while
  // Kick2 gives 5 and uses kick[1].
  int n = static_cast<int>(s) - static_cast<int>(PlayerState::Attack1);
  const char* sprite = n < 4 ? def_.sprites.attack[n] : def_.sprites.kick[n - 4];
  show(sprite, true);
  const Input& in = world().input();
  // A press is remembered until the last frame, so the next blow can be entered early. The latest
  // press counts, and G wins over F when both come in one step.
  if (c.readsF && in.pressed(key::F)) canAttack = 1;
  if (c.readsG && in.pressed(key::G)) canAttack = 2;
  if (!atLastFrame()) return;
  PlayerState next = canAttack == 1 ? c.punchNext : canAttack == 2 ? c.kickNext : kNone;
  // Cleared before leaving, or the next blow would start with this one's press already stored.
  canAttack = 0;
  if (next != kNone) {
    enter(next);
    return;
  }
  waitAttack = 1;
  setTimer(kWaitAttack, def_.comboCooldown);
  enter(PlayerState::Normal);
}

void PlayerForm::pushAway(double distance) {
  // Probes behind the form and gives up the whole push if a wall is there.
  if (world().placeMeeting(*this, x - def_.pushProbe * facing(*this), y, kObjPared)) return;
  Fighter* o = opponent();
  // Without an opponent the push goes right.
  x += (o && toRight(*this, *o)) ? -distance : distance;
}

void PlayerForm::damageState() {
  frameSpeed = kComboFrameSpeed;
  // Clearing `special` also ends a special or beam in flight, since PlayerProjectile::onStep
  // destroys it once its owner's flag is 0.
  charge = special = 0;
  specialPower = 0;
  // The picture follows the blow the opponent is showing; if it shows none of these, the current
  // sprite stays.
  if (Fighter* o = opponent())
    for (int i = 0; i < kOpponentBlowsShown; ++i)
      if (o->shows(cast_.opponent.sprites.combo[i])) show(def_.sprites.damage[i]);
  pushAway(def_.damagePush);
}

void PlayerForm::damage1State() {
  show(def_.sprites.damage[3]);
  special = 0;
  specialPower = 0;
  charge = 0;
  pushAway(def_.knockbackPush);
}

void PlayerForm::deadState() {
  if (def_.deadFall == DeadFall::Straight) hspeed = 0;
  // Zeroed on every run, so the fall is driven by the gravity that builds up below.
  vspeed = 0;
  show(def_.sprites.damage[4]);
  // The clamp holds a form that has reached the bottom there: its fall ends.
  if (ge(y, def_.maxY)) {
    gravity = 0;
    return;
  }
  gravity += def_.deadGravity;
}

}  // namespace sky::core
