/*
 * Runs the player's fighter step by step. Each step tests its health, runs the script for the
 * current state, then applies the hold, camera, arena and opponent checks on the result. Timers
 * and hits change the same flags and state between steps, and the next step acts on them. Numbers
 * and object ids come from the cast's form definition, so stages share this code.
 */
#include "player_form.h"

#include <algorithm>

#include "fight_rules.h"

namespace sky::core {

using namespace player_timer;

namespace {
constexpr int kExitKey = key::Escape;
constexpr const char* kTitleMenu = "Menu";
constexpr const char* kFightsReturnTo = "Menu3";
}  // namespace

// Only references are kept, def_ pointing into the cast itself, so the cast and the hit table must
// outlive the form.
PlayerForm::PlayerForm(const Cast& cast, const DamageTable& hits) : cast_(cast), def_(cast.form), hits_(hits) {}

void PlayerForm::onCreate() {
  vida = 100;
  maxPower = 100;
  specialPower = 0;
  enter(PlayerState::Entrance);
}

void PlayerForm::describe(VarList& v) const {
  Fighter::describe(v);
  v.add("special", special);
  v.add("clash", clash);
  v.add("thrown", thrown);
  v.add("charge", charge);
  v.add("death", death);
  v.add("canAttack", canAttack);
  v.add("waitAttack", waitAttack);
  v.add("canShoot", canShoot);
  v.add("attack", attack);
  v.add("shake", shake);
  v.add("b", b);
}

// The cast must name a Fighter type here, since the conversion is unchecked. The result is null
// when no such instance exists, so callers test it.
Fighter* PlayerForm::opponent() const { return static_cast<Fighter*>(world().first(cast_.opponent.self)); }

bool PlayerForm::ownSpecialExists() const {
  return world().exists(def_.specials.right) || world().exists(def_.specials.left);
}

bool PlayerForm::ownBeamExists() const {
  return world().exists(def_.beams.right) || world().exists(def_.beams.left);
}

// The first banner stays. If both healths are out in one step, the form's own test in onStep comes
// first, and the banner stands at bannerLoseY, not bannerWinY.
void PlayerForm::createResultBanner(double bannerY) {
  if (!world().exists(def_.resultBanner)) world().create(def_.resultBanner, def_.bannerX, bannerY);
}

// Without enterDead the state is left alone, and the health test of the next onStep enters Dead.
void PlayerForm::onLethalHit(bool enterDead) {
  createResultBanner(def_.bannerLoseY);
  if (enterDead) enter(PlayerState::Dead);
}

// Sets the flag without starting its countdown; `thrown` holds until the kThrown timer clears it.
void PlayerForm::thrownBack() {
  thrown = 1;
  struckByBeam();
}

void PlayerForm::struckByBeam() {
  special = 0;
  clash = 0;
}

// No wall test: the step's clamp keeps it in the arena, and the arena's walls
// stand where a clamped form never reaches (arena_room.h).
void PlayerForm::knockedAside(double dx) {
  struckByBeam();
  x += dx;
}

void PlayerForm::armDefeatAdvert() {
  death = 1;
  setTimer(kAdvert, 5 * kRoomSpeed);
}

// --- the step --------------------------------------------------------------------

void PlayerForm::onStep() {
  if (!in(PlayerState::Charge)) charge = 0;
  // Repeated every step while health is out, so a kRecover timer still running cannot leave the
  // form in Normal: this puts it back in Dead before the script runs.
  if (le(vida, 0)) {
    createResultBanner(def_.bannerLoseY);
    enter(PlayerState::Dead);
  }
  runState();
  if (def_.facing == Facing::AfterEveryScript)
    if (Fighter* o = opponent()) faceTowards(*o);
  // Comes after the state script so that it overrides any speed the script has set.
  if (special) {
    hspeed = vspeed = 0;
    growCharge();
  }
  placeCamera();
  clampToArena();
  checkOpponentHealth();
  if (world().input().pressed(key::Pause)) world().create(kObjControl, x, y);
  if (world().input().pressed(kExitKey)) {
    world().audio().stopAll();
    world().gotoRoom(kTitleMenu);
  }
}

void PlayerForm::runState() {
  auto s = def_.states.stateOf(state);
  // A state number outside the definition's set runs no script, but the rest of the step still
  // happens.
  if (!s) return;
  switch (*s) {
    case PlayerState::Entrance: entranceState(); break;
    case PlayerState::Normal: normalState(); break;
    case PlayerState::Charge: chargeState(); break;
    case PlayerState::Ki: kiState(); break;
    case PlayerState::Attack1: case PlayerState::Attack2: case PlayerState::Attack3:
    case PlayerState::Attack4: case PlayerState::Kick1: case PlayerState::Kick2:
    case PlayerState::Kick3: comboState(*s); break;
    case PlayerState::Damage: damageState(); break;
    case PlayerState::Damage1: damage1State(); break;
    case PlayerState::Dead: deadState(); break;
    case PlayerState::Dodge: dodgeState(); break;
    default: break;
  }
}

void PlayerForm::growCharge() {
  // The level stops growing once an own projectile is out. At the default rate of 2, a hold from 0
  // reaches the special's level of 50 after 25 steps and the beam's 100 after 50.
  if (!ownSpecialExists() && !ownBeamExists()) specialPower += def_.chargeRate;
}

void PlayerForm::placeCamera() {
  Fighter* o = opponent();
  if (!o) return;
  CameraInput in{x, y, o->x, o->y, gapBetween(*this, *o), clash != 0, def_.self};
  placeFightCamera(world().view(), def_.camera, in, shake, world().rng());
}

void PlayerForm::clampToArena() {
  // std::clamp needs each minimum to be no greater than its maximum, so a definition that changes
  // the bounds must keep that order.
  x = std::clamp(x, def_.minX, def_.maxX);
  y = std::clamp(y, def_.minY, def_.maxY);
}

void PlayerForm::checkOpponentHealth() {
  Fighter* o = opponent();
  if (!o || !le(o->vida, 0)) return;
  o->state = cast_.opponent.states.week;
  createResultBanner(def_.bannerWinY);
}

// --- keys, timers and hits ----------------------------------------------------------

void PlayerForm::leaveForMenu() {
  world().adsShowInterstitial();
  world().gotoRoom(kTitleMenu);
}

void PlayerForm::onKeyHeld(int code) {
  if (code == kExitKey && exitsOnHold()) leaveForMenu();
}

void PlayerForm::onKeyPress(int code) {
  if (code == kExitKey && !exitsOnHold()) leaveForMenu();
  // Enter and the pause key can both ask for an overlay; the second one created removes itself.
  if (code == key::Enter) world().create(kObjControl, x, y);
}

void PlayerForm::onTimer(int index) {
  switch (index) {
    case kAdvert:
      world().create(kObjInter, x, y);
      world().gotoRoom(kFightsReturnTo);
      break;
    case kThrown: thrown = 0; break;
    case kCanShoot: canShoot = 1; break;
    case kBeamPose: show(def_.sprites.beamHold2); break;
    case kRecover: enter(PlayerState::Normal); break;
    case kWaitAttack: waitAttack = 0; break;
    case kSpecialPose: show(def_.sprites.specialHold2); break;
    default: break;
  }
}

void PlayerForm::onCollision(Instance& other) {
  HitContext ctx{*this, other, opponent()};
  hits_.apply(ctx);
}

void PlayerForm::onDrawHud() {
  drawBars(hud_bars::kPlayerLeft, hud_bars::kPlayerRight);
  drawOpponentBars();
}

void PlayerForm::drawOpponentBars() {
  if (Fighter* o = opponent()) o->drawBars(hud_bars::kOpponentLeft, hud_bars::kOpponentRight);
}

}  // namespace sky::core
