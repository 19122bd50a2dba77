#pragma once
// One profile row per built stage: the names, state indices and numbers the
// shared stage suites check the fight pattern with. A suite over these rows
// runs every check in every stage; a stage's own folder keeps only what its
// stage does differently.
//
// To add a stage: add its row to kStageProfiles (stage_profiles.cpp), with
// the values its Part gives; a stage with an ally fills in `ally`. A field a
// row leaves out keeps its default: no object (nullptr), 0, false, or the
// value written beside it, which is what the first stage does; a row names
// only what its stage has.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace skystages {

// Objects of a pair: the first flies right, the second left (nullptr: none).
struct Pair {
  const char* right = nullptr;
  const char* left = nullptr;
};

// Where a special or beam starts, from the form: x when it flies right, x
// when it flies left, and y.
struct FirePoint {
  double right = -10, left = 10, y = 0;
};

// What a lethal energy blast of the opponent does to the form.
enum class LethalBlast {
  Explodes,    // the hit plays its sound; the form's own health test ends the fight next step
  ArmsAdvert,  // as Explodes, and it sets `death` and arms the advert timer
  FellsAtOnce,  // Dead at once, without the hit sound
  ShowsBannerAndFells  // the result banner and Dead at once, with the hit sound
};

// How an opponent beam hit throws the form back.
enum class BeamThrow {
  Thrown,       // `thrown` for 10 steps, Normal again 20 steps after the hit
  KnockedAside,  // 90 px the way the beam flies, no `thrown`; Normal again after 8 steps
                 // (the beam flying left) or 20 (flying right)
  Stands         // where it stands, no `thrown`; Normal again 20 steps after the hit
};

// What the opponent's entrance animation does.
enum class OpponentEntrance { LoopsBack, Holds, Repeats, TurnsOnly };

// What the opponent's stun does once its health has run out.
enum class LethalStun { FallsArmingAdvert, Falls, Waits };

// The player form. Its state indices run from `entrance` in the order
// Entrance, Normal, Charge, Ki, Attack1-4, Kick1-3, Damage, Damage1, Dead,
// with one more after Normal for a form with a guard slot.
struct FormProfile {
  const char* object;
  int entrance;
  const char* entranceSprite;
  int entranceLoopFrame;  // -1: it holds its last frame
  bool entranceRepeats;   // it starts over at its first frame (loop frame 0)
  const char* idle;
  const char* left;  // moving sideways with the opponent to its left
  const char* guard;
  const char* charge;
  const char* ki;
  const char* attack[4];
  const char* kick[3];
  const char* damage[5];
  const char* specialHold[2];  // the first hold pose, the one after countdown timer 8
  const char* specialFire;
  const char* beamHold[2];  // the first hold pose, the one after countdown timer 5
  const char* beamFire;
  Pair blasts, specials, beams;
  Pair specialTrails, beamTrails;  // nullptr: it leaves none
  const char* cloud;               // nullptr: it charges without a cloud
  int cloudSystem;
  double cloudY;  // below its y
  FirePoint specialFrom, beamFrom;
  double specialPush, beamPush;  // a clash press, px
  double clashHeight;            // a clash camera is 1.5 x the gap high, plus this
  int beamHitSprite;             // the damage sprite a beam hit shows
  bool beamHitEndsSpecial;       // a beam hit ends its special flying toward it too
  bool eitherBeamShowsBanner;    // a lethal beam flying left shows the banner at once too
  bool leftBeamArmsAdvert;       // a lethal beam flying left arms the advert timer instead
  double rightBeamBurst = 15;    // the explosion of a hit by the beam flying right
  double knockbackPush = 10;     // Damage1's push, px per step
  LethalBlast lethalBlast;
  const char* blastMark;  // what an opponent blast leaves where it strikes; nullptr: a spark
  bool deadKeepsSideways;
  bool releaseNeedsOwnSpecial;  // a C release keeps the hold only while an own special flies
  bool punchByCycle;            // F starts Attack1, 2 or 3 by the attack cycle the kicks advance too
  bool beamHitEndsNothing;      // a beam hit ends none of its own projectiles: they end at their next step
  bool guardSlot;               // an index after Normal that no state enters
  double entranceFrameSpeed = 0.4;  // its entrance's frames per step
  int specialPoseSteps = 20;  // countdown timer 8 of a C hold
  BeamThrow beamThrow;
  double guardedBlastDamage = 0.3;
  bool guardedBlastHurts;  // a blast on its guard shows the heavy-hit sprite too
  bool dodges;             // a blow on its guard is dodged: its stage's own tests
  double beamTrailY;       // where its beams lay their trail, from their own y
  double lightBlowDamage = 0.5;      // a guarded blow, or one from a stunned opponent
  std::uint32_t blastBurst = 65535;  // the colour of the burst an opponent blast makes on it
  bool facesEveryStep;               // its step turns it toward the opponent, whatever its state
  bool exitsOnPress;                 // the exit key leaves on its press alone, not while held
  const char* blastHurt = nullptr;  // what an unguarded opponent blast shows; nullptr: damage[3]
  bool silentSpecials = false;      // its specials keep no clash sound playing (its beams do)
};

// The opponent's state numbers, the first stage's by default.
struct OpponentStates {
  int move = 2, attack = 3, damage = 7, damage1 = 8, ki = 9, charge = 10, week = 11, special = 12, special1 = 13,
      clash = 14, teleport = 15;
};

// The opponent. Its state numbers are the first stage's (2 Move, 3-6 its
// blows, 7 Damage, 8 Damage1, 9 Ki, 10 Charge, 11 Week, 12 Special,
// 13 Special1, 14 Clash, 15 Teleport) with its own entrance, unless its row
// gives its own.
struct OpponentProfile {
  const char* object;
  int entranceState;
  int inert;  // a state that runs no script: it stands still
  const char* entranceSprite;
  OpponentEntrance entrance;
  int entranceLoopFrame;  // with LoopsBack
  const char* move;
  const char* combo[4];
  const char* damage[5];
  const char* ki;
  const char* charge;
  const char* special;
  const char* special1;
  const char* fire;
  const char* teleport;  // nullptr: the teleport keeps its sprite
  const char* blast;
  Pair beams, beamTrails;
  double chaseSpeed, homingSpeed;
  bool clampsFirst;       // the arena clamp before its state script
  double knockbackProbe;  // the thrown-back wall probe behind it
  bool probesFromForm;    // that probe measured from the form's x
  double beamY;
  double blastDamage;
  double specialDamage[2];  // by the form's special flying right, left
  const char* leftBlastHurt;  // the sprite a blast flying left shows
  LethalStun lethalStun;
  bool weekStopsSideways;  // its defeated fall stops its horizontal speed
  bool teleportKeepsFrameSpeed;
  bool volleyGlides;  // the volley keeps its horizontal speed
  bool beamFadeToMove;  // a beam ending as it leaves its fire pose puts it in Move
  double leftTrailX;    // where its left beam lays its trail
  bool drawsOwnBars;    // its HUD bars come from its own HUD handler, not the form's
  bool oneBeamChargePose;  // the beam charge shows its first pose at every level below 100
  double entranceFrameSpeed = 0.4;  // its entrance's frames per step
  double knockback = 20;     // px a step of its thrown-back state
  double blowDamage = 0.2;   // what a blow of the form takes
  bool keepsItsBeamWhenHit;  // a special or beam that hits it leaves its own beam flying
  bool keepsItsBeamWhenBeamHit;                // only a beam that hits it does
  LethalStun lethalThrow = LethalStun::Falls;  // what its thrown-back state does once its health has run out
  OpponentStates states = {};
  double beamSpeed = 35;
  const char* heavyBlowHurt = nullptr;  // what the form's fourth punch and third kick show; nullptr: unchanged
  double beamRightX = -10;  // where its beam starts fired right, from its x (fired left: as far the other way)
};

// How the stage's projectiles meet: a form projectile locks with either
// opponent beam, an opponent beam with either form projectile.
struct LockRule {
  bool formEither;
  bool opponentEither;
};

// What a meeting does to one of the two.
enum class Fate { Ends, FliesOn, Unchecked };

// An energy blast of the stage meeting another projectile.
struct Meet {
  const char* blast;
  const char* other;
  Fate blastFate;
  Fate otherFate = Fate::FliesOn;
};

// Random play over the stage: the seeds, steps per seed, and how many keys
// each step presses or releases (1: one key by a plain generator; 2: two by
// distributions).
struct Soak {
  std::vector<std::uint64_t> seeds;
  int steps;
  int keysPerStep;
};

// The stage's ally (stages with one only): its state indices run from
// `entrance` in the order Entrance, Move, Attack, Defend, Damage, Damage1.
// The shared suites that check the form and the opponent take it out of the
// room (setAllyAside); what it does is its stage's own test.
struct AllyProfile {
  const char* object;
  int entrance;
};

struct StageProfile {
  const char* name;  // "Stage1"
  const char* room;
  const char* music;  // nullptr: no creation code
  int nextPresses;    // releases of the carousel's next arrow from the first card
  const char* start;
  const char* end;
  FormProfile form;
  OpponentProfile opponent;
  LockRule locks;
  std::vector<Meet> blastMeets;  // the stage's energy blasts and what they end on
  Soak soak;
  bool blowsAnimate;  // every blow of both fighters has more than one frame
  const AllyProfile* ally = nullptr;
  double wallEdge = 64;  // the left wall ends at this x, the right one begins as far from 4000
};

extern const std::vector<StageProfile> kStageProfiles;

// Readable parameter names: the stage.
inline void PrintTo(const StageProfile& p, std::ostream* os) { *os << p.name << " (" << p.room << ")"; }
struct StageName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return info.param.name;
  }
};

}  // namespace skystages
