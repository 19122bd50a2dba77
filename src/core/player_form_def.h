#pragma once
// The definition of a player form: its objects, state indices, sprites,
// sounds and numbers. A stage's player form is the shared PlayerForm with
// one of these.
#include <optional>

#include "arena_bounds.h"
#include "asset_names.h"
#include "core_objects.h"
#include "entrance.h"
#include "fight_camera.h"
#include "player_states.h"

namespace sky::core {

// A projectile pair: the first flies right, the second left.
struct ObjectPair {
  ObjectId right = kNoObject, left = kNoObject;
};

// Where a projectile starts, from the firer's position: x offsets when the
// target is to the right or to the left, and a y offset either way.
struct FirePoint {
  double rightX = -10, leftX = 10, y = 0;
};

struct PlayerSprites {
  const char* idle;
  const char* left;
  const char* right;
  const char* up;
  const char* down;
  const char* guard;
  const char* charge;
  const char* ki;
  const char* attack[4];
  const char* kick[3];
  const char* damage[5];
  const char* specialHold1;  // first special hold pose
  const char* specialHold2;  // second, after the special timer
  const char* specialFire;
  const char* beamHold1;
  const char* beamHold2;
  const char* beamFire;
};

// Every player form so far uses the same sounds.
struct PlayerSounds {
  const char* aura = asset::soundAura;  // charging energy
  const char* ki = asset::soundKi;      // energy blast
  const char* specialCharge = asset::soundSpecialCharge;
  const char* specialFire = asset::soundSpecialFire;
  const char* beamCharge = asset::soundQoruCharge;
  const char* beam = asset::soundQoru;
};

// What a C release keeps of the hold once a special has been fired.
enum class SpecialFlight {
  WhileFirePose,          // `special` stays while the fire pose shows
  WhileFirePoseAndFlies,  // only while an own special exists as well: for forms whose
                          // second hold pose is their fire pose
};

// Which punch an F press starts from Normal.
enum class PunchStart {
  FirstPunch,     // always Attack1; only kicks advance the attack cycle
  ByAttackCycle,  // Attack1, Attack2 or Attack3 by the attack cycle, which kicks advance as well
};

// How a defeated fighter falls: a player form in Dead, an opponent in Week.
enum class DeadFall {
  Straight,       // it stops its horizontal speed
  KeepsSideways,  // it keeps the horizontal speed it fell with
};

// Which keys of Normal the flags `special`, `thrown`, `clash` and `death` hold back.
enum class KeyGates {
  EveryKey,   // the moves, J, H, F, G and X
  MovesOnly,  // A, D, W and S; J, H, F and G act anyway, and X waits only for `special`
};

// When the form turns to face its opponent.
enum class Facing {
  ByItsScripts,        // only where a state script turns it (flying sideways)
  AfterEveryScript,    // also after the state script of every step, in every state
  AlsoIdleAndInBlows,  // also standing idle in Normal and in every punch and kick
};

// What tells the Charge state that its cloud (or column) is there already.
enum class CloudTest {
  SystemRuns,      // the cloud's particle system exists
  InstanceExists,  // an instance of the cloud's object exists
};

// The handler through which the exit key leaves the fight.
enum class ExitKey { Held, Pressed };

struct PlayerFormDef {
  ObjectId self = kNoObject;
  PlayerStates states = PlayerStates::sequence(0);
  ObjectId resultBanner = kNoObject;
  ObjectPair blasts, specials, beams;
  ObjectId chargeParticles = kNoObject;  // its charge cloud; kNoObject: it charges without one
  int chargeSystem = 5;  // particle system number of the charge cloud
  PlayerSprites sprites;
  PlayerSounds sounds;
  FightCameraDef camera;

  // Numbers of the pattern.
  double flySpeed = 30;
  double probeLeft = -10, probeRight = 13, probeUp = -30, probeDown = 30;  // wall probes
  double blastSpeed = 45;
  double blastRightX = -10, blastLeftX = 0, blastY = -5;  // spawn offsets of the blasts
  double blastCost = 5;
  int blastCooldown = 10;
  double specialCost = 20, specialLevel = 50;
  double beamCost = 30, beamLevel = 100;
  double projectileSpeed = 35;
  double projectileRightX = -10, projectileLeftX = 10;
  double projectileY = 0;                // added to y where the specials and beams start
  std::optional<FirePoint> specialFrom;  // where the specials start, when not where the beams do
  int specialPoseSteps = 20, beamPoseSteps = 30;
  double chargeRate = 2;  // charge level per step of a hold
  double specialPush = 12, beamPush = 8;  // clash push-back per press
  int comboCooldown = 10;
  double hitboxReach = 10;
  double damagePush = 0.9, knockbackPush = 10, pushProbe = 10;
  double deadGravity = 5;
  double chargeParticleY = 14;
  double minX = kFormMinX, maxX = kFormMaxX, minY = kFormMinY, maxY = kFormMaxY;
  double bannerLoseY = 310, bannerWinY = 320, bannerX = 640;

  // Choices some forms make otherwise.
  Entrance entrance = Entrance::holds();
  SpecialFlight specialFlight = SpecialFlight::WhileFirePose;
  DeadFall deadFall = DeadFall::Straight;
  PunchStart punchStart = PunchStart::FirstPunch;
  Facing facing = Facing::ByItsScripts;
  CloudTest cloudTest = CloudTest::SystemRuns;
  ExitKey exitKey = ExitKey::Held;
  KeyGates keyGates = KeyGates::EveryKey;
};

// Countdown timers of a player form.
namespace player_timer {
constexpr int kAdvert = 0;      // the advert loader, then Menu3
constexpr int kThrown = 2;      // clears `thrown`
constexpr int kCanShoot = 4;    // the energy-blast cool-down
constexpr int kBeamPose = 5;    // the beam's second hold pose
constexpr int kRecover = 6;     // back to Normal after a hit
constexpr int kWaitAttack = 7;  // the combo cool-down
constexpr int kSpecialPose = 8; // the special's second hold pose
}  // namespace player_timer

}  // namespace sky::core
