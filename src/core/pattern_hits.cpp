/*
 * Builds the hit rows of both sides from a stage's definitions, and the blow table that picks the
 * opponent's reaction. Small builders fill in one row for each kind of hit, and the public
 * functions pair them with the objects of the cast. The rows are mostly data; where guard, stun or
 * a throw matters they point to shared tests and effects, which ask the fighters when the hit
 * lands. Nothing is kept between calls.
 */
#include "pattern_hits.h"

#include "asset_names.h"
#include "hit_rules.h"

namespace sky::core {

namespace a = sky::asset;

namespace {
// On the opponent, timer 2 is opponent_timer::kRecover, so in its rows this index ends the stun or
// throw with a return to move.
constexpr int kThrownTimer = 2, kRecoverTimer = 6;
constexpr double kThrownSteps = 10, kBeamRecoverSteps = 20, kBlowRecoverSteps = 8;
constexpr double kAsideFromTheRightSteps = 8;  // knocked aside by the beam flying left
constexpr double kBlastPush = 1.5;
constexpr double kStunFrameSpeed = 1.0 / 3;
constexpr double kSparkSize = 0.6;
constexpr Burst kSpark{kSparkSize, kYellow};
constexpr double kSmallBeamBurst = 10, kBeamBurst = 15;
constexpr double kBeamStun = 30, kBlastStun = 5.3;

// Lets callers pass a special, trail or beam that a stage does not have: kNoObject drops out of
// the destroy list.
std::vector<ObjectId> existing(std::initializer_list<ObjectId> objects) {
  std::vector<ObjectId> out;
  for (ObjectId o : objects)
    if (o != kNoObject) out.push_back(o);
  return out;
}

// The trail of one of the form's specials (none when it ends no special).
ObjectId specialTrailOf(const PlayerHitsDef& d, ObjectId special) {
  if (special == kNoObject) return kNoObject;
  // Anything but the right special counts as the left one, so pass only this form's specials.
  return special == d.cast.form.specials.right ? d.specialTrails.right : d.specialTrails.left;
}

// Knocked aside instead of thrown: no `thrown` and its timer, the recovery
// by the beam's side, and the move itself last, after the burst.
void knockAside(HitRow& r, bool beamFliesRight) {
  // Overwrites by slot, so formBeamHit must keep the throw in timers[0] and the recovery in
  // timers[1]. A beam flying right gives 20 steps of recovery, one flying left 8.
  r.sets = nullptr;
  r.timers[0] = {kRecoverTimer, beamFliesRight ? kBeamRecoverSteps : kAsideFromTheRightSteps};
  r.timers[1] = {};
  r.after = beamFliesRight ? knockedAsideRight : knockedAsideLeft;
}

// Struck where it stands: no `thrown` and its timer; the recovery as for a throw.
void standStruck(HitRow& r) {
  r.sets = beamStrike;
  r.timers[0] = {};
}

// The form's hit by an opponent beam; it ends the form's beam that flies toward it.
HitRow formBeamHit(const PlayerHitsDef& d, ObjectId beam, bool beamFliesRight, bool lethal, double burst,
                   ObjectId ownSpecial, ObjectId ownBeam, ObjectId ownTrail) {
  // Must come before the trail lookup, so that a special that is spared keeps its trail too.
  if (d.beamHitEnds == BeamHitEnds::Beam) ownSpecial = kNoObject;
  const PlayerFormDef& f = d.cast.form;
  ObjectId specialTrail = specialTrailOf(d, ownSpecial);
  const bool endsOwn = d.beamHitEnds != BeamHitEnds::Nothing;
  HitRow r{.touched = beam, .health = -d.beamDamage,
           .lethal = lethal ? Lethal::Banner : Lethal::None, .sets = beamKnockback,
           .timers = {{kThrownTimer, kThrownSteps}, {kRecoverTimer, kBeamRecoverSteps}},
           .state = f.states[PlayerState::Damage1], .sprite = f.sprites.damage[d.beamHitSprite],
           .stops = {a::soundClash, f.sounds.aura, f.sounds.beam, f.sounds.beamCharge},
           .explosion = {burst, kPurple}, .plays = {a::soundQoruExplotion},
           .destroys = endsOwn ? Destroys::Every : Destroys::Nothing,
           .destroyEvery = endsOwn ? existing({ownSpecial, specialTrail, ownBeam, ownTrail})
                                   : std::vector<ObjectId>{}};
  if (d.beamThrow == BeamThrow::KnockedAside) knockAside(r, beamFliesRight);
  if (d.beamThrow == BeamThrow::Stands) standStruck(r);
  return r;
}

// A form felled at once by a lethal blast leaves the sound to deadOrKiExplosion.
std::vector<const char*> kiExplosion(const PlayerHitsDef& d) {
  if (d.lethalBlast == LethalBlast::FellsAtOnce) return {};
  return {a::soundKiExplotion};
}

// What a blast hit does last: a lethal one fells the form at once.
HitHook blastAfter(const PlayerHitsDef& d) {
  return d.lethalBlast == LethalBlast::FellsAtOnce ? deadOrKiExplosion : nullptr;
}

// A guarded blast costs guardedBlastDamage and names no damage sprite. A blastMark hook takes the
// place of the spark: with one set, the burst is left empty.
HitRow formBlastHit(const PlayerHitsDef& d, bool guarded) {
  const PlayerFormDef& f = d.cast.form;
  return HitRow{.touched = d.cast.opponent.blast, .when = guarded ? guarding : notGuarding, .before = d.blastMark,
                .health = guarded ? -d.guardedBlastDamage : -d.blastDamage,
                .sprite = guarded ? nullptr : f.sprites.damage[d.blastHitSprite], .pushAway = kBlastPush,
                .stops = {f.sounds.aura, f.sounds.beam, f.sounds.beamCharge},
                .explosion = d.blastMark ? Burst{} : Burst{kSparkSize, d.blastBurst}, .plays = kiExplosion(d),
                .destroys = Destroys::That,
                .after = blastAfter(d)};
}

HitRow formBlowHit(const PlayerHitsDef& d, HitTest when, int state) {
  return HitRow{.touched = kObjHitbox2, .when = when, .health = -d.blowDamage, .lethal = Lethal::Dead,
                .timers = {{kRecoverTimer, kBlowRecoverSteps}}, .state = state,
                .plays = {a::sPunch, a::sPunch}, .destroys = Destroys::Every};
}

// ownBeam is the opponent's beam flying against the one that hits, and it goes together with its
// trail. The 30-step timer gives knockBack about 30 moves, some 600 px at the default 20 when no
// wall or arena edge interferes.
HitRow opponentBeamHit(const OpponentHitsDef& d, ObjectId touched, double damage, ObjectId ownBeam,
                       ObjectId ownTrail) {
  const OpponentDef& o = d.cast.opponent;
  return HitRow{.touched = touched, .health = -damage, .timers = {{kThrownTimer, kBeamStun}},
                .state = o.states.damage,
                .stops = {a::soundClash, o.sounds.aura, o.sounds.beam, o.sounds.beamCharge},
                .explosion = {kBeamBurst, kCyan}, .plays = {a::soundQoruExplotion},
                .destroys = Destroys::Every, .destroyEvery = existing({ownTrail, ownBeam})};
}

// Unlike a beam, a blast leads to damage1, where the opponent drifts instead of being thrown. A
// null sprite falls back to damage[2].
HitRow opponentBlastHit(const OpponentHitsDef& d, ObjectId touched, double shift, const char* sprite) {
  const OpponentDef& o = d.cast.opponent;
  return HitRow{.touched = touched, .health = -d.blastDamage, .timers = {{kThrownTimer, kBlastStun}},
                .state = o.states.damage1, .unlessState = o.states.special1,
                .sprite = sprite ? sprite : o.sprites.damage[2], .shift = shift,
                .stops = {a::soundClash, o.sounds.aura, o.sounds.beam, o.sounds.beamCharge},
                .explosion = kSpark, .plays = {a::soundKiExplotion}, .destroys = Destroys::That};
}
std::vector<HitRow> formBlastRows(const PlayerHitsDef& d) {
  return {formBlastHit(d, true), formBlastHit(d, false)};
}

std::vector<HitRow> formBlowRows(const PlayerHitsDef& d) {
  const PlayerFormDef& f = d.cast.form;
  // Used for guarded blows and those of a stunned attacker, whose rows also set no state; without
  // a value of its own it equals blowDamage.
  const double light = d.lightBlowDamage.value_or(d.blowDamage);
  return {formBlowHit(d, fourthBlowUnguarded, f.states[PlayerState::Damage1]),
          formBlowHit(d, otherBlowUnguarded, f.states[PlayerState::Damage]),
          HitRow{.touched = kObjHitbox2, .when = blowGuarded, .health = -light, .energy = 0.1,
                 .lethal = Lethal::Dead, .plays = {a::sPunch}, .destroys = Destroys::Every},
          HitRow{.touched = kObjHitbox2, .when = attackerStunned, .health = -light,
                 .energy = 0.1, .lethal = Lethal::Dead, .frameSpeed = kStunFrameSpeed,
                 .destroys = Destroys::Every}};
}
}  // namespace

std::vector<HitRow> playerFormRows(const PlayerHitsDef& d) {
  const PlayerFormDef& f = d.cast.form;
  const ObjectPair& theirs = d.cast.opponent.beam;
  // A beam flying left meets what the form sends right, hence the crossed pairs. The right-flying
  // beam is passed as lethal in every setting, the left-flying one only under BannerBeams::Either.
  std::vector<HitRow> rows{
      formBeamHit(d, theirs.left, false, d.bannerBeams == BannerBeams::Either, kSmallBeamBurst, f.specials.right,
                  f.beams.right, d.beamTrails.right),
      formBeamHit(d, theirs.right, true, true, d.rightBeamBurst, f.specials.left, f.beams.left, d.beamTrails.left)};
  for (auto part : {formBlastRows(d), formBlowRows(d)}) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

std::vector<HitRow> opponentRows(const OpponentHitsDef& d) {
  const OpponentDef& o = d.cast.opponent;
  const PlayerFormDef& p = d.cast.form;
  // Beams cross sides here too: the form's right beam ends the opponent's left one. Blasts shift
  // the opponent 1.5 px the way they fly. The blow row sets neither state nor timer, because
  // landBlow leaves both to the blow table.
  return {
      opponentBeamHit(d, p.beams.right, d.beamDamage, o.beam.left, d.beamTrails.left),
      opponentBeamHit(d, p.beams.left, d.beamDamage, o.beam.right, d.beamTrails.right),
      opponentBeamHit(d, p.specials.right, d.specialDamage, o.beam.left, d.beamTrails.left),
      opponentBeamHit(d, p.specials.left, d.leftSpecialDamage.value_or(d.specialDamage), o.beam.right,
                      d.beamTrails.right),
      opponentBlastHit(d, p.blasts.right, kBlastPush, nullptr),
      opponentBlastHit(d, p.blasts.left, -kBlastPush, d.leftBlastSprite),
      HitRow{.touched = kObjHitbox, .health = -d.blowDamage, .energy = d.blowEnergy,
             .stops = {o.sounds.aura, o.sounds.beam, o.sounds.beamCharge}, .plays = {a::sPunch},
             .destroys = Destroys::Every, .after = landBlow},
      HitRow{.touched = kObjPared, .state = o.states.move},
  };
}

std::vector<BlowRow> patternBlows(const PlayerSprites& form, const OpponentDef& own) {
  const OpponentSprites& look = own.sprites;
  const OpponentStates& s = own.states;
  const double stun = own.blowStun;
  // takeBlow reads from the top, so the row without a player sprite must stay last; a null form
  // sprite would turn its own row into such a catch-all and hide those below. The third kick alone
  // throws, with the damage state and 15 steps by default, against 32 of stun for the other blows.
  return {{form.attack[0], look.damage[0], s.damage1, stun},
          {form.kick[0], look.damage[0], s.damage1, stun},
          {form.attack[1], look.damage[1], s.damage1, stun},
          {form.kick[1], look.damage[1], s.damage1, stun},
          {form.attack[2], look.damage[2], s.damage1, stun},
          {form.attack[3], look.heavyBlow, s.damage1, stun},
          {form.kick[2], look.heavyBlow, s.damage, own.throwStun},
          {nullptr, nullptr, s.damage1, stun}};
}

}  // namespace sky::core
