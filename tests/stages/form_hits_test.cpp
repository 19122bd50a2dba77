// The hits the player form takes in every built stage: the opponent's beams
// from either side, its energy blast and its blows, and how each ends the
// fight when it is lethal.
#include <string>
#include <vector>

#include "engine/color.h"
#include "stage_fight.h"

namespace skystages {
namespace {

using sky::kPurple;

// --- beams ----------------------------------------------------------------------------------

class StageFormBeamHit : public StageFightOf<StageSide> {
 protected:
  // The suite's side parameter fixes everything about one strike: which opponent beam is used,
  // where the opponent stands, and which of the form's own projectiles face the beam. Those facing
  // it are the ones for the opposite direction, `!flyingRight()`.
  bool flyingRight() const { return GetParam().right; }
  // The opponent beam: it flies right from an opponent on the form's left.
  const char* beam() const { return side(opponentRow().beams, flyingRight()); }
  // The form's own projectiles and trails that fly toward that beam, and the others.
  std::vector<const char*> lost() const {
    // A row with `beamHitEndsNothing` expects no projectile gone in the hit step itself. Its whole
    // set is then reported by `kept()`, so a change to one of the two lists needs the matching
    // change in the other.
    if (formRow().beamHitEndsNothing) return {};
    return ownOf(!flyingRight(), true);
  }
  // Together with `lost()` this splits the form's eight possible projectiles and trails into two
  // groups without overlap. What flies the same way as the beam is kept in each row; what flies
  // toward it is kept as far as the row's flags exempt it.
  std::vector<const char*> kept() const {
    std::vector<const char*> out = ownOf(flyingRight(), false);
    if (formRow().beamHitEndsNothing) {
      for (const char* o : ownOf(!flyingRight(), false)) out.push_back(o);
      return out;
    }
    // When the hit spares the special, `ownOf(..., true)` leaves the special and its trail out of
    // `lost()`, so they have to be added here or no list would check them.
    if (!formRow().beamHitEndsSpecial)
      for (const char* o : {side(formRow().specials, !flyingRight()), side(formRow().specialTrails, !flyingRight())})
        if (o) out.push_back(o);
    return out;
  }
  // `hitSide` asks for what the hit ends on that side, which leaves out the special unless the row
  // says it ends too. With `hitSide` false all four kinds are listed. Rows may have a null entry,
  // such as a form without a beam trail, and nulls are dropped so that callers can count or spawn
  // each name.
  std::vector<const char*> ownOf(bool right, bool hitSide) const {
    std::vector<const char*> out;
    const FormProfile& r = formRow();
    bool specialToo = !hitSide || r.beamHitEndsSpecial;
    for (const char* o : {side(r.beams, right), side(r.beamTrails, right),
                          specialToo ? side(r.specials, right) : nullptr,
                          specialToo ? side(r.specialTrails, right) : nullptr})
      if (o) out.push_back(o);
    return out;
  }
  // The beam on the form, with every projectile of the form in the room away from everything.
  void strike() {
    // The order matters: the fighters are placed first, since the positions used below are read
    // from the form, and the beam comes last, when the flags and the projectiles it must meet are
    // all in place. The opponent goes to the left (-600) for a beam that flies right.
    holdStill();
    standApart(flyingRight() ? -600 : 600);
    opponentFires();
    // `special` has to be 1 because the form's projectiles end at their own step when it is 0.
    // Both flags also start at 1 so that the test can see the hit clear them.
    form().special = 1;
    form().clash = 1;
    const FormProfile& r = formRow();
    // One of each kind is spawned 500 px above the form, clear of the beam on its body, so that an
    // end seen after the hit step comes from the hit and not from a collision of their own.
    for (const Pair& p : {r.specials, r.beams, r.specialTrails, r.beamTrails})
      for (const char* o : {p.right, p.left})
        if (o) spawn(o, form().x, form().y - 500);
    spawnOn(beam(), form());
  }
};

// One step carries the whole hit: 20 health lost, flags cleared, timers started. The timers are
// read in that same step and still hold their full value, 20 or 8 for timer 6 and 10 for timer 2;
// -1 means a timer is not running.
TEST_P(StageFormBeamHit, ThrowsTheFormIntoDamage1AndEndsWhatFliesTowardTheBeam) {
  const bool thrown = formRow().beamThrow == BeamThrow::Thrown;
  const bool aside = formRow().beamThrow == BeamThrow::KnockedAside;
  startFight();
  strike();
  // Read before the step, because a form that is knocked aside has already moved 90 px when the
  // step ends, while the explosion is expected at the old place.
  const double x = form().x;
  h.clearEvents();
  h.step();
  sky::core::PlayerForm& f = form();
  EXPECT_DOUBLE_EQ(f.vida, 80);
  EXPECT_EQ(f.state, index(Damage1));
  EXPECT_TRUE(shows(f, formRow().damage[formRow().beamHitSprite]));
  EXPECT_EQ(f.thrown, thrown ? 1 : 0);
  EXPECT_EQ(f.special, 0);
  EXPECT_EQ(f.clash, 0);
  EXPECT_EQ(f.death, 0);
  EXPECT_EQ(f.timer(2), thrown ? 10 : -1);
  // The short countdown belongs to one case: a form knocked aside by a beam that flies left gets 8
  // steps. The same form hit from the left, and other forms from either side, get 20.
  EXPECT_EQ(f.timer(6), !aside || flyingRight() ? 20 : 8);
  EXPECT_EQ(f.timer(0), -1);
  EXPECT_DOUBLE_EQ(f.x, x + (aside ? (flyingRight() ? 90 : -90) : 0));  // knocked aside the way the beam flies
  for (const char* o : lost()) EXPECT_EQ(count(o), 0) << o;
  // At least one rather than exactly one, since a projectile that flies on may add trail segments
  // during the step.
  for (const char* o : kept()) EXPECT_GE(count(o), 1) << o;
  EXPECT_EQ(count(beam()), 0);  // the beam's own handler ends it ...
  EXPECT_EQ(opponent().state, ops().move);  // ... and puts its owner in Move
  EXPECT_EQ(count(stage().end), 0);
  EXPECT_TRUE(h.sawEvent("play soundQoruExplotion"));
  const sky::Explosion* e = lastExplosion();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->color, kPurple);
  // The row's burst size applies to the right-flying beam alone; the other beam bursts at a fixed
  // size of 10.
  EXPECT_DOUBLE_EQ(e->radius, burstRadius(flyingRight() ? formRow().rightBeamBurst : 10));
  EXPECT_DOUBLE_EQ(e->x, x);  // where it stood when struck
  // The projectiles of the other side end at their own next step: `special` is 0.
  h.step();
  for (const char* o : {formRow().beams.right, formRow().beams.left, formRow().specials.right,
                        formRow().specials.left})
    EXPECT_EQ(count(o), 0) << o;
}

// With 15 health the 20 of the beam leaves -5. Rows differ in who reacts first: the beam's handler
// may show the banner in the hit step, or the health test shows it one step later. For a
// left-flying beam some rows also set `death` and start timer 0.
TEST_P(StageFormBeamHit, ALethalBeamEndsInDamage1AndTheNextStepInDead) {
  const bool bannerAtOnce = flyingRight() || formRow().eitherBeamShowsBanner;
  const bool armsAdvert = !flyingRight() && formRow().leftBeamArmsAdvert;
  startFight();
  form().vida = 15;
  strike();
  h.step();
  EXPECT_EQ(form().state, index(Damage1));  // the handler ends in Damage1 ...
  EXPECT_TRUE(shows(form(), formRow().damage[formRow().beamHitSprite]));
  EXPECT_EQ(count(stage().end), bannerAtOnce ? 1 : 0);
  EXPECT_EQ(form().death, armsAdvert ? 1 : 0);
  EXPECT_EQ(form().timer(0), armsAdvert ? 5 * kRoomSpeed : -1);
  h.step();
  EXPECT_EQ(form().state, index(Dead));  // ... and the next step's health test puts it in Dead
  // Exactly one banner, also where the hit step had already made it: the health test of this step
  // must not add a second.
  ASSERT_EQ(count(stage().end), 1);
  EXPECT_TRUE(shows(*banner(), "sLose"));
  EXPECT_DOUBLE_EQ(banner()->x, 640);
  EXPECT_DOUBLE_EQ(banner()->y, 310);
  EXPECT_EQ(form().timer(0), armsAdvert ? 5 * kRoomSpeed - 1 : -1);
  if (armsAdvert) return;  // the advert loader ends this fight (the stage's own test)
  h.clearEvents();
  // The wait is counted from the banner. One made in the hit step is already one step old here, so
  // two steps are taken off and one is left for the final check; one made in this last step is
  // new, so one is taken off. Either way `Menu3` is asked for exactly 5 * kRoomSpeed steps after
  // the banner.
  h.step(5 * kRoomSpeed - (bannerAtOnce ? 2 : 1));  // five seconds after the banner
  EXPECT_FALSE(asked("Menu3"));
  h.step();
  EXPECT_TRUE(asked("Menu3"));
}

SKY_BUILT_STAGE_SIDES(StageFormBeamHit);

using StageFormHits = StageFight;
using StageFormThrown = StageFight;

// The steps are counted from the hit. After 9 the form is still thrown, the 10th ends that by
// timer 2, after 19 it is still in Damage1 and the 20th brings Normal by timer 6. Each limit is
// checked on both sides, so a countdown that is off by one fails.
TEST_P(StageFormThrown, AfterABeamHitTheFormRecoversIntoNormalAfter20Steps) {
  quietFight();
  opponentFires();
  spawnOn(opponentRow().beams.left, form());
  h.step();
  ASSERT_EQ(form().state, index(Damage1));
  h.step(9);
  EXPECT_EQ(form().thrown, formRow().beamThrow == BeamThrow::Thrown ? 1 : 0);
  h.step();
  EXPECT_EQ(form().thrown, 0);
  h.step(9);
  EXPECT_EQ(form().state, index(Damage1));
  h.step();
  EXPECT_EQ(form().state, index(Normal));
}

TEST_P(StageFormThrown, LosingAClashEndsItsProjectileAndTrailAndHoldsDamage1For20Steps) {
  const char* mine = formRow().beams.right;
  // The test needs a projectile that leaves a trail. A form without a beam trail uses its special
  // and the special's trail, and the two choices must stay in step or the trail count below would
  // watch the wrong object.
  const char* trail = formRow().beamTrails.right ? formRow().beamTrails.right : formRow().specialTrails.right;
  if (!formRow().beamTrails.right) mine = formRow().specials.right;
  standApart();
  opponent().state = ops().special1;
  opponent().specialPower = 0;
  opponentFires();
  form().special = 1;
  // Both projectiles start on one spot, 200 px to the right of the form, so they overlap and lock
  // in the first step. The id is kept because the instance is gone by the time it is looked up.
  Instance& m = spawn(mine, form().x + 200, form().y);
  Instance& theirs = spawn(opponentRow().beams.left, form().x + 200, form().y);
  int mineId = m.id();
  h.step();
  EXPECT_EQ(form().clash, 1);
  EXPECT_EQ(opponent().state, ops().clash);
  EXPECT_GT(count(trail), 0);
  theirs.x = form().x;  // it wins the clash and reaches the form
  h.step();
  // Counts the steps since the hit, the hit step included. Taking it from 20 puts the next check
  // 19 steps after the hit in both paths: 1 + 19 - 1 without the extra step, or 1 more step and
  // then 18 with it.
  int steps = 1;
  if (formRow().beamHitEndsNothing) {  // the hit leaves it to its own next step
    EXPECT_TRUE(alive(mineId));
    h.step();
    ++steps;
  }
  EXPECT_FALSE(alive(mineId));
  EXPECT_EQ(count(trail), 0);
  EXPECT_EQ(form().clash, 0);
  EXPECT_EQ(form().state, index(Damage1));
  h.step(20 - steps);
  EXPECT_EQ(form().state, index(Damage1));
  EXPECT_EQ(form().clash, 0);
  h.step();
  EXPECT_EQ(form().state, index(Normal));
}

// A form knocked aside recovers by the beam's side (StageFormKnockedAside).
INSTANTIATE_TEST_SUITE_P(BuiltStages, StageFormThrown, ::testing::ValuesIn(stagesWhere([](const StageProfile& p) {
                           return p.form.beamThrow != BeamThrow::KnockedAside;
                         })),
                         StageName());

// One knock and its recovery. `pushes` and `recovered` are alternatives: `recovered` is read only
// when `pushes` is 0, and otherwise the final place is worked out from `struck` and the row's
// push.
struct KnockCase {
  bool fromTheRight;  // the opponent to the right: its beam flies left
  double x;           // where the form stands
  double struck;      // where the hit leaves it at once (the next step's clamp holds it in the arena)
  int pushes;         // the steps Damage1 pushes it before it stands again; 0 at an edge
  double recovered;   // where it stands back in Normal, at an edge
  int steps;          // countdown timer 6
};

using StageFormKnockedAside = StageFight;

TEST_P(StageFormKnockedAside, ABeamKnocksItNinetyPixelsAsideAndHoldsDamage1For8Or20Steps) {
  // Damage1 pushes it from the step after the hit until the step before
  // countdown timer 6 runs out; at an edge the clamp holds it, clear of the
  // wall beyond.
  const double push = formRow().knockbackPush;
  // In open space the form goes from 1700 to 1610 or 1790 and is then pushed 7 or 19 times, one
  // less than timer 6. Near an edge the 90 px carry it past the limits, 60 - 90 = -30 and 3940 +
  // 90 = 4030, and it ends on the clamp at 20 or 3980.
  const KnockCase cases[] = {{true, 1700, 1610, 7, 0, 8},
                             {false, 1700, 1790, 19, 0, 20},
                             {true, 60, -30, 0, 20, 8},
                             {false, 3940, 4030, 0, 3980, 20}};
  for (const KnockCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + (c.fromTheRight ? " from the right" : " from the left"));
    // A new fight for each case, so that timers, health and facing of the last knock cannot leak
    // into the next; 80 health after the hit holds only from a full 100.
    QuietFight q(stage(), c.fromTheRight ? 600 : -600);
    GameHarness& g = q.g;
    auto& f = q.form();
    f.x = c.x;
    // The form has just been moved, so the opponent has to follow it. Near an edge this can put it
    // outside the arena, but the side it stands on is what decides the direction.
    q.opponent().x = c.x + (c.fromTheRight ? 600 : -600);
    show(q.opponent(), opponentRow().fire);
    g.world().create(g.objectIndex(side(opponentRow().beams, !c.fromTheRight)), f.x, f.y);
    g.step();
    EXPECT_DOUBLE_EQ(f.x, c.struck);
    EXPECT_DOUBLE_EQ(f.vida, 80);
    EXPECT_EQ(f.state, index(Damage1));
    EXPECT_EQ(f.thrown, 0);
    EXPECT_EQ(f.timer(2), -1);
    EXPECT_EQ(f.timer(6), c.steps);
    // One step short of the countdown the form must still be in Damage1. For the 8-step case that
    // is 7 steps, the same 7 in which it was pushed.
    g.step(c.steps - 1);
    EXPECT_EQ(f.state, index(Damage1));
    g.step();
    EXPECT_EQ(f.state, index(Normal));
    const double recovered = c.pushes ? c.struck + (c.fromTheRight ? -push : push) * c.pushes : c.recovered;
    EXPECT_DOUBLE_EQ(f.x, recovered);
    EXPECT_FALSE(g.world().placeMeeting(f, f.x, f.y, g.objectIndex("objPared")));  // never inside a wall
    // Free to leave the edge: back into the arena, and up.
    const int away = c.fromTheRight ? key::D : key::A;
    g.down(away);
    g.step();
    g.up(away);
    EXPECT_DOUBLE_EQ(f.x, recovered + (c.fromTheRight ? 30 : -30));
    const double y = f.y;
    g.down(key::W);
    g.step();
    EXPECT_DOUBLE_EQ(f.y, y - 30);
  }
}

INSTANTIATE_TEST_SUITE_P(BuiltStages, StageFormKnockedAside,
                         ::testing::ValuesIn(stagesWhere([](const StageProfile& p) {
                           return p.form.beamThrow == BeamThrow::KnockedAside;
                         })),
                         StageName());

// --- energy blasts ----------------------------------------------------------------------------

struct BlastCase {
  bool guarded;
  bool opponentRight;
};

// The form stays in Entrance throughout, so the guard is decided by the sprite it shows and no key
// is held. Each case uses its own harness, starts at 100 health, and moves the form 1.5 px away
// from the side where the opponent stands.
TEST_P(StageFormHits, AnOpponentBlastCosts1Or03WhenGuardedAndPushesTheForm15PxAway) {
  const BlastCase cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
  const FormProfile& r = formRow();
  for (const BlastCase& c : cases) {
    SCOPED_TRACE(std::string(c.guarded ? "guarded" : "unguarded") + (c.opponentRight ? ", from the right" : ""));
    GameHarness g(stage().room);
    auto& f = *g.first<sky::core::PlayerForm>(r.object);
    auto& o = *g.first<sky::core::Opponent>(opponentRow().object);
    o.state = opponentRow().inert;
    f.x = 1700;
    o.x = 1700 + (c.opponentRight ? 600 : -600);
    f.y = o.y = 1000;
    f.show(c.guarded ? r.guard : r.idle);
    const bool hurts = !c.guarded || r.guardedBlastHurts;
    double x = f.x, y = f.y;
    Instance& blast = *g.world().create(g.objectIndex(opponentRow().blast), f.x, f.y).get();
    int blastId = blast.id();
    // The number of bursts before the hit, so that a row with a hit animation can prove that no
    // spark was added, whatever had burst earlier.
    size_t explosions = g.world().particles().explosions().size();
    g.clearEvents();
    g.step();
    EXPECT_NEAR(f.vida, 100 - (c.guarded ? r.guardedBlastDamage : 1), 1e-9);
    // Three outcomes: the row's own hurt sprite, the fourth damage sprite where it has none, or
    // the unchanged guard sprite where a guarded blast does not hurt.
    EXPECT_EQ(g.spriteName(f), hurts ? (r.blastHurt ? r.blastHurt : r.damage[3]) : r.guard);
    EXPECT_DOUBLE_EQ(f.x, x + (c.opponentRight ? -1.5 : 1.5));
    EXPECT_EQ(f.state, index(Entrance));  // a blast leaves the state
    EXPECT_EQ(g.world().find(blastId), nullptr);
    EXPECT_TRUE(g.sawEvent("play soundKiExplotion"));
    EXPECT_EQ(f.death, 0);
    EXPECT_EQ(f.timer(0), -1);
    const auto& bursts = g.world().particles().explosions();
    if (r.blastMark) {
      EXPECT_EQ(bursts.size(), explosions);  // a hit animation instead of a spark
      Instance* mark = g.first(r.blastMark);
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ(f.b, mark->id());
      EXPECT_DOUBLE_EQ(mark->x, x - 3);
      EXPECT_DOUBLE_EQ(mark->y, y);
      EXPECT_DOUBLE_EQ(mark->xscale, c.opponentRight ? -1 : 1);
    } else {
      ASSERT_FALSE(bursts.empty());
      EXPECT_EQ(bursts.back().color, r.blastBurst);
      EXPECT_DOUBLE_EQ(bursts.back().radius, burstRadius(0.6));
    }
  }
}

TEST_P(StageFormHits, ALethalBlastEndsTheFightByItsStagesRule) {
  const FormProfile& r = formRow();
  for (bool guarded : {false, true}) {
    SCOPED_TRACE(guarded ? "guarded" : "unguarded");
    QuietFight q(stage(), 600);
    GameHarness& g = q.g;
    auto& f = q.form();
    q.opponent().y = f.y;
    // The guarded case starts with exactly the damage it will take and lands on 0, which must
    // already count as lethal; the unguarded one goes from 0.5 to -0.5.
    f.vida = guarded ? r.guardedBlastDamage : 0.5;
    // In Normal the state script picks the sprite, so here the guard needs its key held and one
    // step to take effect before the blast arrives.
    if (guarded) g.down(key::J);
    g.step();
    g.world().create(g.objectIndex(opponentRow().blast), f.x, f.y);
    g.clearEvents();
    g.step();
    EXPECT_LE(f.vida, 0);
    EXPECT_EQ(g.count(opponentRow().blast), 0);
    const bool bannerAtOnce = r.lethalBlast == LethalBlast::ShowsBannerAndFells;
    EXPECT_EQ(g.count(stage().end), bannerAtOnce ? 1 : 0);  // or the step's own health test shows it
    // The rules differ only within the hit step: whether the form is already in Dead, whether the
    // banner is there, and whether the blast's sound plays. After the next step they must agree on
    // Dead and a single `sLose` banner.
    switch (r.lethalBlast) {
      case LethalBlast::Explodes:
      case LethalBlast::ArmsAdvert:
        EXPECT_EQ(f.state, index(Normal));
        EXPECT_TRUE(g.sawEvent("play soundKiExplotion"));
        break;
      case LethalBlast::ShowsBannerAndFells:
        EXPECT_EQ(f.state, index(Dead));
        EXPECT_TRUE(g.sawEvent("play soundKiExplotion"));
        break;
      case LethalBlast::FellsAtOnce:
        EXPECT_EQ(f.state, index(Dead));
        EXPECT_FALSE(g.sawEvent("play soundKiExplotion"));
        if (r.blastMark) EXPECT_EQ(g.count(r.blastMark), 1);
        else EXPECT_FALSE(g.world().particles().explosions().empty());
        break;
    }
    bool armed = r.lethalBlast == LethalBlast::ArmsAdvert;
    EXPECT_EQ(f.death, armed ? 1 : 0);
    EXPECT_EQ(f.timer(0), armed ? 5 * kRoomSpeed : -1);
    g.step();
    EXPECT_EQ(f.state, index(Dead));
    ASSERT_EQ(g.count(stage().end), 1);
    EXPECT_EQ(g.spriteName(*g.first(stage().end)), "sLose");
    EXPECT_DOUBLE_EQ(g.first(stage().end)->y, 310);
  }
}

// --- blows ----------------------------------------------------------------------------------

struct BlowCase {
  // An index into the opponent row's `combo` list. The blow object is the same in each case; the
  // sprite the opponent shows at contact tells the form how hard it was hit.
  int combo;  // the opponent's blow sprite
  bool stunned;
  bool guarded;
  Script state;  // the form's state after the blow
};

using StageFormGuard = StageFight;

TEST_P(StageFormGuard, AnOpponentBlowActsByItsSpriteItsStunAndTheGuard) {
  const BlowCase cases[] = {{3, false, false, Damage1}, {0, false, false, Damage}, {1, false, false, Damage},
                            {2, false, false, Damage},  {3, false, true, Normal},  {3, true, false, Normal}};
  for (const BlowCase& c : cases) {
    SCOPED_TRACE(std::string(opponentRow().combo[c.combo]) + (c.guarded ? " guarded" : "") +
                 (c.stunned ? " stunned" : ""));
    QuietFight q(stage(), 600);
    GameHarness& g = q.g;
    auto& f = q.form();
    auto& o = q.opponent();
    if (c.stunned) o.state = ops().damage1;
    o.y = f.y;
    o.show(opponentRow().combo[c.combo]);
    if (c.guarded) g.down(key::J);
    g.step();
    g.world().create(g.objectIndex("objHitbox2"), f.x, f.y);
    g.step();
    bool hurt = c.state != Normal;
    EXPECT_NEAR(f.vida, 100 - (hurt ? 0.5 : formRow().lightBlowDamage), 1e-9);
    EXPECT_NEAR(f.maxPower, hurt ? 100 : 100.1, 1e-9);
    EXPECT_EQ(f.state, index(c.state));
    EXPECT_EQ(f.timer(6), hurt ? 8 : -1);
    EXPECT_EQ(g.count("objHitbox2"), 0);
  }
}

// In Damage the form answers blow sprite n with its own damage sprite n, for n from 0 to 2. For
// the fourth blow or the move sprite it changes nothing, so the idle sprite from the step before
// stays. The form slides 0.9 px away from the opponent in each case.
TEST_P(StageFormHits, TheLightHitCopiesTheOpponentsFirstThreeBlows) {
  const OpponentProfile& o = opponentRow();
  const std::pair<const char*, const char*> cases[] = {{o.combo[0], formRow().damage[0]},
                                                       {o.combo[1], formRow().damage[1]},
                                                       {o.combo[2], formRow().damage[2]},
                                                       {o.combo[3], formRow().idle},
                                                       {o.move, formRow().idle}};
  for (const auto& [shown, hurt] : cases) {
    SCOPED_TRACE(shown);
    QuietFight q(stage(), 600);
    GameHarness& g = q.g;
    auto& f = q.form();
    q.opponent().show(shown);
    g.step();  // Normal shows its idle sprite
    f.state = index(Damage);
    double x = f.x;
    g.step();
    EXPECT_EQ(g.spriteName(f), hurt);
    EXPECT_NEAR(f.x - x, -0.9, 1e-9);
  }
}

TEST_P(StageFormHits, Damage1ShowsItsFourthDamageSpriteAndDeadItsFifth) {
  quietFight();
  form().state = index(Damage1);
  h.step();
  EXPECT_TRUE(shows(form(), formRow().damage[3]));
  form().state = index(Dead);
  h.step();
  EXPECT_TRUE(shows(form(), formRow().damage[4]));
}

TEST_P(StageFormHits, ALethalBlowPutsTheFormInDeadAtOnceWithTheLoseBanner) {
  for (int combo : {0, 1, 3}) {
    SCOPED_TRACE(opponentRow().combo[combo]);
    // The cases share one room, so the last banner has to go and the state has to leave Dead;
    // otherwise the count of one and the change to Dead would prove nothing. Health of 0.3 is
    // below the 0.5 of an unguarded blow.
    removeAll(stage().end);
    holdStill();
    form().state = index(Entrance);
    form().vida = 0.3;
    show(opponent(), opponentRow().combo[combo]);
    spawnOn("objHitbox2", form());
    h.step();
    EXPECT_EQ(form().state, index(Dead));
    ASSERT_EQ(count(stage().end), 1);
    EXPECT_TRUE(shows(*banner(), "sLose"));
    EXPECT_DOUBLE_EQ(banner()->x, 640);
    EXPECT_DOUBLE_EQ(banner()->y, 310);
    EXPECT_EQ(form().death, 0);
    EXPECT_EQ(form().timer(0), -1);
  }
}

TEST_P(StageFormHits, ABlowThatLandsWhileItsLeftwardBeamFliesEndsTheBeamAndItsTrail) {
  quietFight(-600);
  form().state = index(Normal);
  form().special = 1;
  // Spawned 300 px up, so it passes above the opponent on the left, and moving at -35, the speed
  // of a fired beam. The three steps that follow let it lay some trail before the blow.
  Instance& beam = spawn(formRow().beams.left, form().x - 100, form().y - 300, -35);
  int beamId = beam.id();
  h.step(3);
  if (formRow().beamTrails.left) {
    ASSERT_GT(count(formRow().beamTrails.left), 0);
  }
  show(opponent(), opponentRow().combo[0]);
  spawnOn("objHitbox2", form());
  // The blow clears `special`, and the beam ends when its own step finds that. Several steps are
  // allowed because the beam and its trail need not vanish in the step of the blow.
  h.step(3);
  EXPECT_EQ(form().special, 0);
  EXPECT_FALSE(alive(beamId));
  if (formRow().beamTrails.left) {
    EXPECT_EQ(count(formRow().beamTrails.left), 0);
  }
}

// A form that dodges guarded blows has its own tests.
INSTANTIATE_TEST_SUITE_P(BuiltStages, StageFormGuard, ::testing::ValuesIn(stagesWhere([](const StageProfile& p) {
                           return !p.form.dodges;
                         })),
                         StageName());

// --- the result --------------------------------------------------------------------------------

TEST_P(StageFormHits, TheOwnDeathTestShowsTheBannerAt310AndTheOpponentsAt320) {
  {
    // The two results run in separate rooms, because the first fight goes on until it leaves for
    // `Menu3`. The banner heights differ by who ran the health test: 310 from the form, 320 from
    // the opponent.
    GameHarness lost(stage().room);
    lost.step(kBannerSteps);
    auto& f = *lost.first<sky::core::PlayerForm>(formRow().object);
    f.vida = 0;
    lost.step();
    EXPECT_EQ(f.state, index(Dead));
    ASSERT_NE(lost.first(stage().end), nullptr);
    EXPECT_DOUBLE_EQ(lost.first(stage().end)->y, 310);
    EXPECT_EQ(lost.spriteName(*lost.first(stage().end)), "sLose");
    lost.step(5 * kRoomSpeed);
    EXPECT_TRUE(lost.sawEvent("room Menu3"));
    EXPECT_FALSE(lost.sawEvent("ads_load_interstitial"));  // no advert loader
  }
  GameHarness won(stage().room);
  won.step(kBannerSteps);
  auto& o = *won.first<sky::core::Opponent>(opponentRow().object);
  o.vida = 0;
  won.step();
  EXPECT_EQ(o.state, ops().week);
  ASSERT_NE(won.first(stage().end), nullptr);
  EXPECT_DOUBLE_EQ(won.first(stage().end)->x, 640);
  EXPECT_DOUBLE_EQ(won.first(stage().end)->y, 320);
  EXPECT_EQ(won.spriteName(*won.first(stage().end)), "sWin");
  EXPECT_EQ(won.first<sky::core::PlayerForm>(formRow().object)->timer(0), -1);
}

// Health is set to 0 on both sides before either has tested its own. Whatever the order of the two
// tests, a single banner must remain and it must be the winning one.
TEST_P(StageFormHits, WhenBothHealthsHaveRunOutTheBannerShowsWin) {
  quietFight();
  form().vida = 0;
  opponent().vida = 0;
  h.step(2);
  ASSERT_EQ(count(stage().end), 1);
  EXPECT_TRUE(shows(*banner(), "sWin"));
}

SKY_BUILT_STAGES(StageFormHits);

}  // namespace
}  // namespace skystages
