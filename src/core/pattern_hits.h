#pragma once
// The hit rows of the fighters that follow the first stage's pattern, built
// from a stage's own objects: the player form's beam, blast and blow hits,
// and the opponent's hits by the form's specials, beams, blasts and blows.
// A stage whose fighters differ only by names and a few numbers builds its
// tables here instead of writing the rows again.
#include <optional>
#include <vector>

#include "damage_table.h"
#include "opponent_def.h"
#include "player_form_def.h"

namespace sky::core {

struct PlayerHitsDef {
  const PlayerFormDef& form;   // states, sprites, the opponent's beams, its own beams
  ObjectId opponentBlast = kNoObject;
  ObjectPair beamTrails;       // the trails of the form's own beams
  double beamDamage = 20, blastDamage = 1, guardedBlastDamage = 0.3, blowDamage = 0.5;
  int beamHitSprite = 4;        // the damage sprite a beam hit shows: the defeat sprite
  bool leftBeamBanner = false;  // the beam flying left shows the result banner on a lethal hit too
  bool lethalBlastKills = false;  // a lethal blast: Dead at once, without the explosion sound
  bool beamHitEndsSpecial = false;  // a beam hit also ends the form's special flying toward it
  ObjectPair specialTrails;         // the trails of the form's own specials, ended with them
  bool lethalBlastArmsAdvert = false;  // a lethal blast sets `death` and arms the advert timer
  HitHook blastMark = nullptr;  // shown where an opponent blast strikes, first, in place of the spark
};

struct OpponentHitsDef {
  const OpponentDef& opponent;  // states, sprites, its own beams, the form's specials and beams
  ObjectPair playerBlasts;      // the form's blasts flying right and left
  ObjectPair beamTrails;        // the trails of its own beams (none: kNoObject)
  double beamDamage = 25, specialDamage = 18, blastDamage = 1.3;
  std::optional<double> leftSpecialDamage;  // the special flying left, when it takes another amount
  double blowDamage = 0.2, blowEnergy = 0.1;
  const char* leftBlastSprite = nullptr;  // hurt sprite of the blast flying left; nullptr: damage[2]
};

// The player form's rows: the opponent's beam flying left, then the one
// flying right (lethal: the result banner), its blast (guarded or not) and
// its blows (fourth blow, other blows, guarded, opponent stunned).
DamageTable playerFormHits(const PlayerHitsDef& def);
// Parts of it, for a form whose beam hits differ: the opponent's blast
// (guarded, then not) and its blows.
std::vector<HitRow> formBlastRows(const PlayerHitsDef& def);
std::vector<HitRow> formBlowRows(const PlayerHitsDef& def);

// The opponent's rows: the form's beams and specials, its blasts, its
// hitbox (by the blow table) and the wall.
DamageTable opponentHits(const OpponentHitsDef& def);

// The opponent's blow table: the form's first two punches and kicks and its
// third punch stun it with its first three damage sprites, the fourth punch
// and any other blow stun it with its sprite unchanged, the third kick
// throws it back.
std::vector<BlowRow> patternBlows(const PlayerSprites& form, const OpponentSprites& own,
                                  const OpponentStates& states);

}  // namespace sky::core
