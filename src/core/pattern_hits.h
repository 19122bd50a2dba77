#pragma once
// The hit rows of the fighters that follow the first stage's pattern, built
// from a stage's cast: the player form's beam, blast and blow hits, and the
// opponent's hits by the form's specials, beams, blasts and blows. A stage
// builds its tables here instead of writing the rows again; one whose rows
// differ changes them in its own file (changeRows).
#include <optional>
#include <vector>

#include "cast.h"
#include "damage_table.h"

namespace sky::core {

// Which opponent beams show the result banner at once on a lethal hit.
enum class BannerBeams { FlyingRight, Either };
// What a lethal energy blast of the opponent does.
enum class LethalBlast {
  Explodes,     // the hit plays its explosion sound; the step's health test ends the fight
  FellsAtOnce,  // Dead at once, without the explosion sound
};
// What an opponent beam hit takes away of the form's own projectiles flying toward it.
enum class BeamHitEnds {
  Beam,
  SpecialAndBeam,
  Nothing,  // they end at their own next step, as the hit has cleared `special`
};
// How an opponent beam hit throws the form back.
enum class BeamThrow {
  Thrown,        // `thrown` for 10 steps, Normal again 20 steps after the hit
  KnockedAside,  // 90 px the way the beam flies, at once and after its burst, without
                 // `thrown`; Normal again 8 steps after the beam flying left, 20 after the other
  Stands,        // where it stands, without `thrown`; Normal again 20 steps after the hit
};

// The player form's rows, from its cast: the opponent's beams, its blast and
// its blows. The form's own trails and the numbers and choices that set a
// form apart are given here.
struct PlayerHitsDef {
  const Cast& cast;
  ObjectPair beamTrails;     // the trails of the form's own beams
  ObjectPair specialTrails;  // the trails of its own specials, ended with them
  double beamDamage = 20, blastDamage = 1, guardedBlastDamage = 0.3, blowDamage = 0.5;
  int beamHitSprite = 4;     // the damage sprite a beam hit shows: the defeat sprite
  int blastHitSprite = 3;    // the damage sprite an unguarded blast hit shows: the heavy-hit sprite
  BannerBeams bannerBeams = BannerBeams::FlyingRight;
  LethalBlast lethalBlast = LethalBlast::Explodes;
  BeamHitEnds beamHitEnds = BeamHitEnds::Beam;
  BeamThrow beamThrow = BeamThrow::Thrown;
  double rightBeamBurst = 15;   // explosion of a hit by the beam flying right (the other's: 10)
  Color blastBurst = kYellow;   // the colour of the spark an opponent blast makes on it
  std::optional<double> lightBlowDamage;  // a guarded blow, or one from a stunned opponent, when it takes another amount
  HitHook blastMark = nullptr;  // shown where an opponent blast strikes, first, in place of the spark
};

// The opponent's rows, from its cast: the form's beams, specials, blasts and
// blows, and the wall.
struct OpponentHitsDef {
  const Cast& cast;
  ObjectPair beamTrails;  // the trails of its own beams (none: kNoObject)
  double beamDamage = 25, specialDamage = 18, blastDamage = 1.3;
  std::optional<double> leftSpecialDamage;  // the special flying left, when it takes another amount
  double blowDamage = 0.2, blowEnergy = 0.1;
  const char* leftBlastSprite = nullptr;  // hurt sprite of the blast flying left; nullptr: damage[2]
};

// The player form's rows: the opponent's beam flying left, then the one
// flying right (lethal: the result banner), its blast (guarded, then not)
// and its blows (fourth blow, other blows, guarded, opponent stunned).
std::vector<HitRow> playerFormRows(const PlayerHitsDef& def);
inline DamageTable playerFormHits(const PlayerHitsDef& def) { return DamageTable(playerFormRows(def)); }

// The opponent's rows: the form's beams and specials, its blasts, its
// hitbox (by the blow table) and the wall.
std::vector<HitRow> opponentRows(const OpponentHitsDef& def);
inline DamageTable opponentHits(const OpponentHitsDef& def) { return DamageTable(opponentRows(def)); }

// The opponent's blow table: the form's first two punches and kicks and its
// third punch stun it with its first three damage sprites, the fourth punch
// and any other blow stun it, the third kick throws it back, each for the
// steps its definition gives; the fourth punch and the third kick show its
// heavy-blow sprite (where it has one), any other blow leaves its sprite
// unchanged.
std::vector<BlowRow> patternBlows(const PlayerSprites& form, const OpponentDef& own);

}  // namespace sky::core
