#pragma once
// The definition of an opponent: its objects, state numbers, sprites, sounds
// and numbers. A stage's opponent is the shared Opponent with one of these.
#include <optional>
#include <span>

#include "asset_names.h"
#include "player_form_def.h"

namespace sky::core {

// The opponent state numbers; stage 1's numbering by default.
struct OpponentStates {
  int entrance = 0, idle = 1, move = 2;
  int attack[4] = {3, 4, 5, 6};
  int damage = 7, damage1 = 8, ki = 9, charge = 10, week = 11;
  int special = 12, special1 = 13, clash = 14, teleport = 15;
};

struct OpponentSprites {
  const char* right;  // flying
  const char* combo[4];
  const char* damage[5];
  const char* ki;
  const char* charge;
  const char* special;   // beam charge, low
  const char* special1;  // beam charge, high
  const char* fire;      // beam fire: its beam lives while it shows this
  const char* teleport;  // nullptr: the teleport keeps the sprite it has
  const char* heavyBlow = nullptr;  // hurt by the form's fourth punch and third kick; nullptr: unchanged
};

// Every opponent so far uses the same sounds.
struct OpponentSounds {
  const char* ki = asset::soundKi;
  const char* aura = asset::soundVeskAura;
  const char* beamCharge = asset::soundVeskQoruCharge;
  const char* beam = asset::soundVeskQoru;
  const char* teleport = asset::soundTeleport2;
};

// A blow of the player form, by the sprite the form shows when its hitbox lands.
struct BlowRow {
  const char* playerSprite;  // nullptr: any other sprite
  const char* sprite;        // what the opponent shows; nullptr keeps its sprite
  int state;
  double stun;               // countdown timer 2
};

// When the arena clamp holds it in a step.
enum class ArenaClamp { AfterScript, BeforeScript };

// What its stun state (Damage1), or its thrown-back state (Damage), does once
// its health has run out.
enum class LethalStun {
  FallsArmingAdvert,  // it enters Week and arms the player form's advert timer
  Falls,              // it enters Week
  Waits,              // nothing: the player form's step puts it in Week
};

// Whether the teleport sets its sprite's frame speed.
enum class TeleportPace { SetsFrameSpeed, KeepsFrameSpeed };

struct OpponentDef {
  ObjectId self = kNoObject;
  OpponentStates states;
  OpponentSprites sprites;
  OpponentSounds sounds;
  ObjectId blast = kNoObject;  // one object both ways, mirrored to the left
  ObjectPair beam;
  std::span<const BlowRow> blows;  // empty: the pattern's blow table (patternBlows) over the cast's form

  Entrance entrance = Entrance::loopsBackTo(22);
  ArenaClamp clamp = ArenaClamp::AfterScript;
  double chaseSpeed = 18, homingSpeed = 14;
  double blowRange = 5, comboRange = 7;
  double volleyRange = 800, teleportRange = 1600;
  double volleyLimit = 1600;  // the volley's far end; beyond teleportRange the teleport wins
  double blastCost = 30, volleyEnergy = 20, blastSpeed = 45;
  double blastX = -10, blastLeftX = -10, blastY = -5;
  double volleyTimer = 1.4;
  double chargeTo = 100, chargeTeleport = 1500, chargeBreak = 200;
  double chargeFrameSpeed = 0.2;
  double beamRate = 2, beamLowSprite = 30, beamFull = 100, beamFire = 80;
  double beamSpeed = 35, beamRightX = -10, beamLeftX = 10, beamY = 0;
  double clashCreep = 1;
  double knockback = 20, stunDrift = 0.2;
  double knockbackProbe = 20;  // wall probe of the thrown-back state, on the side it is thrown to
  std::optional<double> rightwardProbe;  // that probe when it is thrown right, where it looks nearer
  double blowStun = 32, throwStun = 15;  // countdown timer 2 after a blow of the pattern's blow table
                                         // that stuns it, and after the third kick that throws it back
  double weekGravity = 50;
  double teleportProbe = 100, teleportOffset = 50;
  double hitboxX = -3;
  double minX = 0, maxX = 4000, minY = 0, maxY = 2000;
  LethalStun lethalStun = LethalStun::FallsArmingAdvert;
  LethalStun lethalThrow = LethalStun::Falls;  // the same for its Damage state
  TeleportPace teleportPace = TeleportPace::SetsFrameSpeed;
  DeadFall weekFall = DeadFall::KeepsSideways;  // its Week state's fall
};

namespace opponent_timer {
constexpr int kBlastRight = 0;
constexpr int kBlastLeft = 1;
constexpr int kRecover = 2;
constexpr int kFirstBlow = 3;
}  // namespace opponent_timer

}  // namespace sky::core
