// The opponent's pattern in every built stage: its record and entrance, the
// chase, the clamp, the teleport, the thrown-back probe, its beam and volley,
// the hits it takes, its defeat and the beam clash.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/fight_rules.h"
#include "engine/color.h"
#include "stage_fight.h"

namespace skystages {
namespace {

using sky::kCyan;
using sky::kYellow;

using StageOpponent = StageFight;

// No step is made here before the checks, so they read the opponent as the fixture leaves it.
// Energy is the maxPower field, which the volley spends and the charge refills; vida is its
// health.
TEST_P(StageOpponent, IsCreatedInItsEntranceWith300Energy) {
  EXPECT_EQ(opponent().state, opponentRow().entranceState);
  EXPECT_DOUBLE_EQ(opponent().vida, 100);
  EXPECT_DOUBLE_EQ(opponent().maxPower, 300);
  EXPECT_DOUBLE_EQ(opponent().specialPower, 0);
  EXPECT_EQ(opponent().b, 1);
  EXPECT_TRUE(shows(opponent(), opponentRow().entranceSprite));
}

// The position must not change in the first three steps, so the entrance only turns it. The
// opponent is then put 600 px left of the form, and a single step has to flip xscale without
// ending the entrance.
TEST_P(StageOpponent, TheEntranceFacesTheFormEveryStep) {
  double x = opponent().x, y = opponent().y;
  h.step(3);
  EXPECT_DOUBLE_EQ(opponent().xscale, -1);  // the form stands to its left
  EXPECT_DOUBLE_EQ(opponent().x, x);
  EXPECT_DOUBLE_EQ(opponent().y, y);
  opponent().x = form().x - 600;
  h.step();
  EXPECT_DOUBLE_EQ(opponent().xscale, 1);
  EXPECT_EQ(opponent().state, opponentRow().entranceState);
}

// Three of the branches use kBannerSteps - 1 steps in all, and TurnsOnly uses 2, so each is still
// in the entrance when it ends. The shared lines after the switch rely on this: the entrance
// sprite must still show before startFight() moves on to the chase. A longer branch would break
// them.
TEST_P(StageOpponent, TheEntranceAnimatesByItsOwnChoiceUntilTheStartBanner) {
  sky::core::Opponent& o = opponent();
  const int last = o.frameCount() - 1;
  const double pace = opponentRow().entranceFrameSpeed;
  switch (opponentRow().entrance) {
    case OpponentEntrance::LoopsBack: {
      const int loop = opponentRow().entranceLoopFrame;
      // The loop needs at least one frame between the loop frame and the last one; otherwise the
      // range check below would say nothing about looping.
      ASSERT_GT(last, loop);
      h.step();
      EXPECT_DOUBLE_EQ(o.frameSpeed, pace);
      bool looped = false;  // the last frame has been reached once
      for (int i = 0; i < kBannerSteps - 3; ++i) {
        h.step();
        // Checked before looped is updated, so the step that first reaches the last frame is not
        // tested itself. From the next step on, the frame may never drop below the loop frame,
        // which a return to frame 0 would do whenever the loop frame is above 0.
        if (looped) {
          ASSERT_GE(o.frame, loop) << i;
        }
        looped = looped || o.frame >= last - 1e-9;  // a pace such as 1/6 adds up to just below it
      }
      EXPECT_TRUE(looped);
      // Pins the wrap to one exact step: from the last frame it jumps to the loop frame and still
      // advances by its pace. With a loop frame of 4 and a pace of 0.25 the result is 4.25, not 4.
      o.frame = last;
      h.step();
      EXPECT_NEAR(o.frame, loop + pace, 1e-9);
      break;
    }
    case OpponentEntrance::Holds:
      h.step();
      EXPECT_DOUBLE_EQ(o.frameSpeed, pace);
      h.step(kBannerSteps - 2);  // the whole banner: far longer than the animation
      EXPECT_EQ(o.state, opponentRow().entranceState);
      // The animation is stopped by setting its speed to 0. The two bounds on the frame show that
      // it stopped on the last one and did not run past it.
      EXPECT_DOUBLE_EQ(o.frameSpeed, 0);
      EXPECT_GE(o.frame, last - 1e-9);  // a pace of a sixth reaches it within rounding
      EXPECT_LT(o.frame, last + 1);
      break;
    case OpponentEntrance::Repeats: {
      bool wrapped = false;
      for (int i = 0; i < kBannerSteps - 1; ++i) {
        double before = o.frame;
        h.step();
        // A frame lower than the one before the step can only come from a wrap. Requiring it to be
        // below 1 tells a full repeat from a return to a later loop frame.
        if (o.frame < before) {
          wrapped = true;
          EXPECT_LT(o.frame, 1) << "step " << i + 1;  // back to its first frame
        }
        EXPECT_DOUBLE_EQ(o.frameSpeed, pace);
        EXPECT_DOUBLE_EQ(o.xscale, -1);  // the form stands to its left
      }
      EXPECT_TRUE(wrapped);
      break;
    }
    case OpponentEntrance::TurnsOnly: {
      // The speed is taken from the opponent, not from the profile's pace, because this entrance
      // leaves it alone. It must be above 0, or the frame check below would hold for an animation
      // that stands still.
      double speed = o.frameSpeed;
      ASSERT_GT(speed, 0);
      // Starting from 0 makes the expected frame two steps' worth of speed: at 0.25 a step it is
      // 0.5.
      o.frame = 0;
      h.step(2);
      EXPECT_NEAR(o.frame, 2 * speed, 1e-9);  // its frame runs on at its own speed
      EXPECT_DOUBLE_EQ(o.frameSpeed, speed);
      EXPECT_TRUE(shows(o, opponentRow().entranceSprite));
      break;
    }
  }
  EXPECT_TRUE(shows(o, opponentRow().entranceSprite));
  startFight();
  EXPECT_EQ(o.state, ops().move);
}

struct ChaseCase {
  double dy;  // the form's y minus its own
  bool onRow;
};

// The distance covered is measured with hypot, so one check serves both the level chase and the
// slanted homing. A positive side puts the opponent to the right of the form, so its x must fall;
// multiplying by side turns both directions into the same test.
TEST_P(StageOpponent, ChasesTheFormAtItsChaseSpeedOnItsRowAndItsHomingSpeedOffIt) {
  // The row is matched exactly: a difference of 1 px up or down already counts as off it and
  // selects the homing speed.
  const ChaseCase cases[] = {{0, true}, {300, false}, {1, false}, {-1, false}};
  startFight();
  for (double side : {1.0, -1.0}) {
    for (const ChaseCase& c : cases) {
      SCOPED_TRACE(std::to_string(side) + " " + std::to_string(c.dy));
      standApart(side * 400);
      form().y = opponent().y + c.dy;
      form().state = index(Normal);
      opponent().state = ops().move;
      // A sprite other than the move sprite is set first, so that the last check shows the chase
      // itself changed it.
      show(opponent(), opponentRow().ki);
      double x = opponent().x, y = opponent().y;
      h.step();
      double speed = c.onRow ? opponentRow().chaseSpeed : opponentRow().homingSpeed;
      EXPECT_NEAR(std::hypot(opponent().x - x, opponent().y - y), speed, 1e-9);
      EXPECT_LT((opponent().x - x) * side, 0);  // toward the form
      if (c.onRow) {
        EXPECT_DOUBLE_EQ(opponent().hspeed, -side * speed);
        EXPECT_DOUBLE_EQ(opponent().vspeed, 0);
      }
      EXPECT_TRUE(shows(opponent(), opponentRow().move));
    }
  }
}

// The form at 3980 sends the teleport to 4030. A stage that clamps after its script brings that
// back to 4000 in the same step; one that clamps first has already done so with the old x, and
// stays at 4030 until its next step.
TEST_P(StageOpponent, ClampsToTheArenaBeforeOrAfterItsScript) {
  form().x = 3980;
  opponent().state = ops().teleport;  // 50 px beside the form, past the arena's edge
  h.step();
  EXPECT_DOUBLE_EQ(opponent().x, opponentRow().clampsFirst ? 4030 : 4000);
  EXPECT_EQ(opponent().state, ops().move);
  // The teleport has left it in move, whose chase would change x as well. It is held still so that
  // the second step shows the clamp alone.
  holdStill();
  h.step();
  EXPECT_DOUBLE_EQ(opponent().x, 4000);
}

TEST_P(StageOpponent, TheTeleportLandsFiftyPixelsBesideTheFormWithItsSpriteAndPace) {
  quietFight(2000);
  sky::core::Opponent& o = opponent();
  show(o, opponentRow().ki);
  // 0.7 differs from the teleport's own 4/15, so the check can tell a stage that keeps the old
  // speed from one that sets it. In the same way the ki sprite shown beforehand is what remains
  // where the profile names no teleport sprite.
  o.frameSpeed = 0.7;
  o.state = ops().teleport;
  h.clearEvents();
  h.step();
  EXPECT_TRUE(shows(o, opponentRow().teleport ? opponentRow().teleport : opponentRow().ki));
  EXPECT_DOUBLE_EQ(o.frameSpeed, opponentRow().teleportKeepsFrameSpeed ? 0.7 : 4.0 / 15);
  EXPECT_EQ(o.state, ops().move);
  EXPECT_DOUBLE_EQ(o.y, form().y);
  EXPECT_DOUBLE_EQ(std::abs(o.x - form().x), 50);
  EXPECT_TRUE(h.sawEvent("play soundTeleport2"));
}

// A blocked throw leaves x exactly where it was; it is not shortened to fit the space left before
// the wall.
struct ProbeCase {
  double x;
  bool blocked;
};

using StageOpponentProbe = StageFight;

// Going left, the throw is blocked while x - p is below the wall's edge. With an edge at 4 and a
// probe of 10, x 13 is blocked and 14 is free. Going right, the edge itself blocks: with the same
// probe, 3986 + 10 reaches 3996 and is blocked, while 3985 is free. The fixed case at wall + 20
// expects a free throw, so it holds only for probes of at most 20.
TEST_P(StageOpponentProbe, TheThrowBackProbesTheWallBehindItsOwnX) {
  const double p = opponentRow().knockbackProbe;
  // A stage may probe a different distance when thrown right; without one, the same distance
  // serves both ways.
  const double rp = opponentRow().rightwardProbe.value_or(p);
  const double push = opponentRow().knockback;
  const double wall = stage().wallEdge;
  const double rightEdge = 4000 - wall;
  // A push that runs past the room's edge stops there where the arena clamp
  // comes after its script; taken first, the clamp waits for the next step.
  auto pushed = [&](double x) { return opponentRow().clampsFirst ? x : std::clamp(x, 0.0, 4000.0); };
  // Thrown left by a form to its right: the wall up to its edge (x 4).
  const ProbeCase left[] = {{wall + p - 9, true}, {wall + p - 3, true}, {wall + p - 1, true},
                            {wall + p, false},    {wall + p + 1, false}, {wall + 20, false}, {300, false}};
  // Position, form and state are all set again in each pass, so an x left outside the room by one
  // case does not reach the next.
  for (const ProbeCase& c : left) {
    SCOPED_TRACE(c.x);
    opponent().x = c.x;
    form().x = c.x + 600;
    opponent().state = ops().damage;
    h.step();
    // With a push of 30, a free throw from x 14 gives -16. That value stands where the clamp runs
    // first and becomes 0 where it runs last.
    EXPECT_DOUBLE_EQ(opponent().x, c.blocked ? c.x : pushed(c.x - push));
    EXPECT_TRUE(shows(opponent(), opponentRow().damage[3]));
    EXPECT_DOUBLE_EQ(opponent().xscale, 1);
  }
  // Thrown right by a form to its left: the wall from x 3996.
  const ProbeCase right[] = {{rightEdge - rp + 3, true}, {rightEdge - rp, true}, {rightEdge - rp - 1, false},
                             {3700, false}};
  for (const ProbeCase& c : right) {
    SCOPED_TRACE(c.x);
    opponent().x = c.x;
    form().x = c.x - 600;
    opponent().state = ops().damage;
    h.step();
    EXPECT_DOUBLE_EQ(opponent().x, c.blocked ? c.x : pushed(c.x + push));
    EXPECT_DOUBLE_EQ(opponent().xscale, -1);
  }
}

// The probe test has a suite name of its own because the stage filter applies to a whole suite.
// Under StageOpponent it would run for the stages left out here too.
INSTANTIATE_TEST_SUITE_P(BuiltStages, StageOpponentProbe,
                         ::testing::ValuesIn(stagesWhere([](const StageProfile& p) {
                           // Stage 2 measures from the form.
                           return !p.opponent.probesFromForm;
                         })),
                         StageName());

// The drift is made by changing x directly: hspeed is still 0 after a step that moved it. It
// stands to the right of the form, so away means a growing x while it faces left.
TEST_P(StageOpponent, TheStunDrifts02PxAwayFromTheForm) {
  quietFight(400);
  double x = opponent().x;
  opponent().state = ops().damage1;
  h.step();
  EXPECT_NEAR(opponent().x - x, 0.2, 1e-9);
  EXPECT_DOUBLE_EQ(opponent().xscale, -1);
  EXPECT_DOUBLE_EQ(opponent().hspeed, 0);
}

// The charge gains 2 a step, so the values set by hand place it just before each change: 28 to 30
// keeps the pose, 32 is past the limit and switches it, and 98 reaches 100 and moves on to
// special1.
TEST_P(StageOpponent, TheBeamChargeShowsItsTwoPosesAndFollowsTheFormsY) {
  startFight();
  standApart(400);
  form().y = 700;
  form().state = index(Normal);
  sky::core::Opponent& o = opponent();
  o.state = ops().special;
  o.specialPower = 0;
  h.clearEvents();
  h.step();
  EXPECT_TRUE(shows(o, opponentRow().special));
  EXPECT_DOUBLE_EQ(o.y, 700);
  EXPECT_TRUE(h.sawEvent("play soundVeskQoruCharge"));
  // A sprite from outside the charge script shows whether the script sets one in this step. With
  // two poses nothing is set at exactly 30 and this one stays; with a single pose the script puts
  // its own back.
  show(o, opponentRow().charge);
  o.specialPower = 28;  // 30 after this step: the sprite stays, unless one pose lasts to 100
  h.step();
  EXPECT_TRUE(shows(o, opponentRow().oneBeamChargePose ? opponentRow().special : opponentRow().charge));
  h.step();  // 32
  EXPECT_TRUE(shows(o, opponentRow().special1));
  // The form is moved so that an opponent which merely stays at its old height fails the check
  // below.
  form().y += 40;
  o.specialPower = 98;
  h.step();
  EXPECT_EQ(o.state, ops().special1);
  EXPECT_DOUBLE_EQ(o.y, form().y);
  // Reaching 100 only changes the state. The fire pose belongs to special1's script, which first
  // runs one step later.
  h.step();
  EXPECT_TRUE(shows(o, opponentRow().fire));
}

// The beam already moves in the step that creates it, so its expected x holds the muzzle offset
// plus one step of speed. With an offset of 60 and a speed of 35 it is at ox + 95 when fired right
// and at ox - 95 when fired left.
TEST_P(StageOpponent, Special1FiresItsBeamTowardTheForm) {
  startFight();
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "form to its right" : "form to its left");
    standApart(right ? -600 : 600);
    form().state = index(Normal);
    sky::core::Opponent& o = opponent();
    double ox = o.x, oy = o.y;
    o.state = ops().special1;
    o.specialPower = 80;
    h.clearEvents();
    h.step();
    EXPECT_TRUE(shows(o, opponentRow().fire));
    Instance* beam = h.first(side(opponentRow().beams, right));
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(count(side(opponentRow().beams, !right)), 0);
    double speed = right ? opponentRow().beamSpeed : -opponentRow().beamSpeed;
    EXPECT_DOUBLE_EQ(beam->hspeed, speed);
    EXPECT_DOUBLE_EQ(beam->xscale, right ? 1 : -1);
    const double from = opponentRow().beamRightX;
    EXPECT_DOUBLE_EQ(beam->x, ox + (right ? from : -from) + speed);
    EXPECT_DOUBLE_EQ(beam->y, oy + opponentRow().beamY);
    EXPECT_DOUBLE_EQ(o.xscale, right ? 1 : -1);
    EXPECT_DOUBLE_EQ(o.specialPower, 0);
    EXPECT_EQ(o.b, beam->id());
    EXPECT_TRUE(h.sawEvent("play soundKi"));
    // The next pass expects no beam of the opposite side, which is the one just fired, so it has
    // to be gone by then.
    removeAll(beam->objectName());
    holdStill();
    h.step();
  }
}

TEST_P(StageOpponent, TheVolleyFiresItsBlastFromXMinus10For30EnergyEach) {
  quietFight(1000);  // between 800 and 1600: the volley
  sky::core::Opponent& o = opponent();
  o.state = ops().ki;
  double ox = o.x, oy = o.y;
  // After two steps the blast has been created at x - 10 and has flown 45 px once, and one payment
  // of 30 has been taken from the 300.
  h.step(2);
  EXPECT_TRUE(shows(o, opponentRow().ki));
  Instance* blast = h.first(opponentRow().blast);
  ASSERT_NE(blast, nullptr);
  EXPECT_DOUBLE_EQ(blast->hspeed, -45);
  EXPECT_DOUBLE_EQ(blast->xscale, -1);
  EXPECT_DOUBLE_EQ(blast->y, oy - 5);
  EXPECT_DOUBLE_EQ(blast->x, ox - 10 - 45);
  EXPECT_DOUBLE_EQ(o.maxPower, 270);
  h.step();
  // The cost is tied to the number of blasts in flight, so the check holds whether or not this
  // third step fires another: one blast leaves 270, two leave 240.
  EXPECT_DOUBLE_EQ(o.maxPower, 300 - 30 * count(opponentRow().blast));
}

TEST_P(StageOpponent, ChargeShowsItsChargeSprite) {
  quietFight(1000);
  opponent().maxPower = 0;
  opponent().state = ops().charge;
  h.step();
  EXPECT_TRUE(shows(opponent(), opponentRow().charge));
  EXPECT_DOUBLE_EQ(opponent().maxPower, 1);
}

// The inert state differs by stage, so -1 stands for it here and the loop puts in the profile's
// value.
struct BlastCase {
  bool right;       // the blast flying right
  int stateBefore;  // -1: the inert state
};

// A blast takes health in every case, but an opponent in special1 keeps that state and gets no
// stun. The hurt sprite still shows for one step, until its fire script runs again.
TEST_P(StageOpponent, APlayerBlastCostsItsDamageAndStunsUnlessItFires) {
  const OpponentProfile& r = opponentRow();
  const BlastCase cases[] = {{true, -1}, {false, -1}, {true, ops().special1}};
  for (const BlastCase& c : cases) {
    const char* blast = side(formRow().blasts, c.right);
    SCOPED_TRACE(std::string(blast) + " " + std::to_string(c.stateBefore));
    sky::core::Opponent& o = opponent();
    bool fires = c.stateBefore == ops().special1;
    o.state = fires ? ops().special1 : r.inert;
    o.vida = 50;
    o.specialPower = 0;
    double x = o.x;
    Instance& b = spawnOn(blast, o);
    // The blast is destroyed in the step below, so its id is kept and the reference is not used
    // afterwards.
    int blastId = b.id();
    h.clearEvents();
    h.step();
    EXPECT_NEAR(o.vida, 50 - r.blastDamage, 1e-9);
    EXPECT_EQ(o.state, fires ? ops().special1 : ops().damage1);
    if (!fires) {
      EXPECT_EQ(o.timer(2), 5);  // 5.3 runs out after 5 steps
    }
    // The shove follows the flight of the blast, 1.5 px right or left, and not the way the
    // opponent faces.
    EXPECT_DOUBLE_EQ(o.x, x + (c.right ? 1.5 : -1.5));
    // Only the right-flying blast has a fallback: without a sprite of its own it uses the third
    // damage sprite.
    const char* rightHurt = r.rightBlastHurt ? r.rightBlastHurt : r.damage[2];
    EXPECT_TRUE(shows(o, c.right ? rightHurt : r.leftBlastHurt));
    EXPECT_FALSE(alive(blastId));
    EXPECT_TRUE(h.sawEvent("play soundKiExplotion"));
    const sky::Explosion* e = lastExplosion();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->color, kYellow);
    if (fires) {
      h.step();  // its fire script shows the fire pose again
      EXPECT_TRUE(shows(o, r.fire));
      EXPECT_EQ(o.state, ops().special1);
    }
    // The stun timer and the position are put back so that one case's stun and shove do not carry
    // over into the next.
    o.setTimer(2, 0);
    o.x = 2300;
  }
}

struct ProjectileHit {
  bool beam;   // a beam, else a special
  bool right;  // flying right
};

// A hit ends the opponent's beams in two stages. In the first step the oncoming one goes, the beam
// flying against the projectile, unless the profile spares it; the one flying the same way stays.
// In the second step the thrown-back sprite ends whichever is left, so the profile's exceptions
// only delay the end by a step.
TEST_P(StageOpponent, PlayerBeamsAndSpecialsThrowItBackAndEndItsOncomingBeamWithItsTrail) {
  const OpponentProfile& r = opponentRow();
  const ProjectileHit cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const ProjectileHit& c : cases) {
    const char* projectile = side(c.beam ? formRow().beams : formRow().specials, c.right);
    SCOPED_TRACE(projectile);
    sky::core::Opponent& o = opponent();
    o.vida = 100;
    o.state = r.inert;
    // The fire sprite is needed at the start: the thrown-back sprite ends beams by itself, and the
    // first step has to show the losses caused by the hit alone.
    show(o, r.fire);
    // These three start above 0 so that the zeros checked after the hit prove a reset of the
    // form's attack and clash.
    form().special = 1;
    form().specialPower = 40;
    form().clash = 1;
    const char* lostTrail = side(r.beamTrails, !c.right);
    const char* keptTrail = side(r.beamTrails, c.right);
    Instance& lost = spawn(side(r.beams, !c.right), o.x + 300, o.y - 500);
    // Some stages' beams have no trail, and their profile holds null here, so each use of a trail
    // name is guarded.
    if (lostTrail) spawn(lostTrail, lost.x, lost.y);
    Instance& kept = spawn(side(r.beams, c.right), o.x - 300, o.y - 500);
    if (keptTrail) spawn(keptTrail, kept.x, kept.y);
    int lostId = lost.id(), keptId = kept.id();
    spawnOn(projectile, o);
    h.clearEvents();
    h.step();
    // A beam costs 25 in every stage. A special's cost comes from the profile and depends on its
    // flight: entry 0 when it flies right, entry 1 when it flies left.
    double damage = c.beam ? 25 : r.specialDamage[c.right ? 0 : 1];
    EXPECT_DOUBLE_EQ(o.vida, 100 - damage);
    EXPECT_EQ(o.state, ops().damage);
    EXPECT_EQ(o.timer(2), 30);
    // The first flag spares the oncoming beam from beams and specials alike, the second only from
    // beams. A special still ends it where only the second is set.
    const bool lostLivesOn = r.keepsItsBeamWhenHit || (c.beam && r.keepsItsBeamWhenBeamHit);
    EXPECT_EQ(alive(lostId), lostLivesOn);
    if (lostTrail && !lostLivesOn) {
      EXPECT_EQ(count(lostTrail), 0);
    }
    EXPECT_TRUE(alive(keptId));
    EXPECT_EQ(count(projectile), 0);  // its own handler ends it
    EXPECT_EQ(form().special, 0);
    EXPECT_DOUBLE_EQ(form().specialPower, 0);
    EXPECT_EQ(form().clash, 0);
    EXPECT_TRUE(h.sawEvent("play soundQoruExplotion"));
    const sky::Explosion* e = lastExplosion();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->color, kCyan);
    EXPECT_DOUBLE_EQ(e->radius, burstRadius(15));
    h.step();  // the thrown-back sprite ends its beams in their next step
    EXPECT_FALSE(alive(lostId));
    EXPECT_FALSE(alive(keptId));
    if (keptTrail) {
      EXPECT_EQ(count(keptTrail), 0);
    }
    o.x = 2300;
    o.setTimer(2, 0);
  }
}

struct BlowCase {
  const char* formShows;
  const char* hurt;  // nullptr: its sprite unchanged
  int state;
  int stun;
};

// The hitbox does not say which blow it is; the reaction is chosen from the sprite the form shows
// at that moment. Only the third kick throws it back. A form in its idle sprite still stuns and
// hurts, but leaves the opponent's sprite as it was.
TEST_P(StageOpponent, ThePlayersBlowsStunOrThrowItBackByTheSpriteTheFormShows) {
  const FormProfile& f = formRow();
  const OpponentProfile& r = opponentRow();
  const int stun = ops().damage1;
  const int t = r.blowStun;
  // heavyBlowHurt can be null in a profile; the fourth punch and the third kick then expect an
  // unchanged sprite, just as the idle row does.
  const BlowCase cases[] = {{f.attack[0], r.damage[0], stun, t},
                            {f.kick[0], r.damage[0], stun, t},
                            {f.attack[1], r.damage[1], stun, t},
                            {f.kick[1], r.damage[1], stun, t},
                            {f.attack[2], r.damage[2], stun, t},
                            {f.attack[3], r.heavyBlowHurt, stun, t},
                            {f.kick[2], r.heavyBlowHurt, ops().damage, r.throwStun},
                            {f.idle, nullptr, stun, t}};
  for (const BlowCase& c : cases) {
    SCOPED_TRACE(c.formShows);
    sky::core::Opponent& o = opponent();
    o.state = r.inert;
    o.vida = 100;
    o.maxPower = 300;
    show(o, r.ki);
    form().state = 0;  // no script of any form: it keeps the sprite it is given
    show(form(), c.formShows);
    spawnOn("objHitbox", o);
    spawnOn("objHitbox", o);  // two in one step: one blow
    h.clearEvents();
    h.step();
    EXPECT_EQ(o.state, c.state);
    EXPECT_EQ(o.timer(2), c.stun);
    EXPECT_TRUE(shows(o, c.hurt ? c.hurt : r.ki));
    // Both hitboxes are used up but only one is paid for: with a blow damage of 2 the health is
    // 98, where counting both would give 96.
    EXPECT_NEAR(o.vida, 100 - r.blowDamage, 1e-9);
    EXPECT_NEAR(o.maxPower, 300.1, 1e-9);
    EXPECT_EQ(count("objHitbox"), 0);
    EXPECT_TRUE(h.sawEvent("play sPunch"));
    o.setTimer(2, 0);
    o.x = 2300;
  }
}

// blow is an index into the blows array of the test below, so the order of that array must stay
// punches first, then kicks.
struct BeamBlowCase {
  int blow;  // 0-3 the punches, 4-6 the kicks
  bool beamEnds;
  int state;  // after the blow
};

TEST_P(StageOpponent, ABlowThatChangesItsSpriteEndsItsFlyingBeam) {
  const FormProfile& f = formRow();
  // Without a heavy hurt sprite the fourth punch leaves the fire pose in place, and the beam then
  // lives on.
  const bool heavyBlowHurts = opponentRow().heavyBlowHurt != nullptr;  // the fourth punch changes its sprite
  const BeamBlowCase cases[] = {{0, true, ops().damage1}, {5, true, ops().damage1}, {6, true, ops().damage},
                                {3, heavyBlowHurts, ops().damage1}};
  const char* blows[] = {f.attack[0], f.attack[1], f.attack[2], f.attack[3], f.kick[0], f.kick[1], f.kick[2]};
  const char* beam = opponentRow().beams.right;
  const char* trail = opponentRow().beamTrails.right;
  for (const BeamBlowCase& c : cases) {
    SCOPED_TRACE(blows[c.blow]);
    sky::core::Opponent& o = opponent();
    o.state = ops().special1;
    o.specialPower = 0;  // it fires nothing more
    opponentFires();
    Instance& b = spawn(beam, 1000, 300, 35);
    int beamId = b.id();
    form().state = 0;
    show(form(), blows[c.blow]);
    spawnOn("objHitbox", o);
    h.step();
    // The blow changes the sprite in this step, but the beam reacts to it only in the next one.
    // The order matters: a beam already gone here would have ended for another reason.
    ASSERT_TRUE(alive(beamId));
    h.step();
    EXPECT_EQ(alive(beamId), !c.beamEnds);
    if (c.beamEnds) {
      // In some stages the end of the beam also puts the opponent into move, which cuts the stun
      // state short although its timer goes on counting.
      EXPECT_EQ(o.state, opponentRow().beamFadeToMove ? ops().move : c.state);
      if (trail) {
        EXPECT_EQ(count(trail), 0);
      }
      EXPECT_GT(o.timer(2), 0);  // the stun's own timer still runs
    }
    // A case whose beam survives would leave it to the next one, so both beam and trail are
    // removed, and the extra step runs before the next case sets up.
    removeAll(beam);
    if (trail) removeAll(trail);
    o.setTimer(2, 0);
    o.x = 2300;
    h.step();
  }
}

TEST_P(StageOpponent, TouchingAWallPutsItIntoMoveFromAnyState) {
  // The entrance is among the states tried, so contact with the wall ends even that one early.
  for (int state : {opponentRow().inert, ops().charge, opponentRow().entranceState}) {
    SCOPED_TRACE(state);
    opponent().x = 3990;
    opponent().state = state;
    h.step();
    EXPECT_EQ(opponent().state, ops().move);
  }
}

TEST_P(StageOpponent, EachBlowDropsAHitbox3PxBehindItsFacing) {
  startFight();
  for (double facing : {1.0, -1.0}) {
    SCOPED_TRACE(facing);
    standApart(0);
    sky::core::Opponent& o = opponent();
    // Straight above it, 3 px clear: within a blow's reach, out of the hitbox's.
    form().y = o.y - 200;
    // With the form straight above, each pixel down closes the gap by one. If the gap is 40 at a
    // height of 200, the form moves down 37 and 3 remain. The gap depends on the sprites shown, so
    // it is measured and then asserted, not written as a fixed height.
    form().y += sky::core::gapBetween(form(), o) - 3;
    ASSERT_DOUBLE_EQ(sky::core::gapBetween(form(), o), 3);
    o.state = ops().attack;
    show(o, opponentRow().ki);
    o.xscale = facing;
    double ox = o.x;
    h.step();
    EXPECT_TRUE(shows(o, opponentRow().combo[0]));
    EXPECT_EQ(count("objHitbox2"), 1);
    Instance* box = h.first("objHitbox2");
    ASSERT_NE(box, nullptr);
    // Behind means against the facing: facing right, the box is at ox - 3; facing left, at ox + 3.
    EXPECT_DOUBLE_EQ(box->x, ox - 3 * facing);
    EXPECT_DOUBLE_EQ(box->y, o.y);
    removeAll("objHitbox2");
  }
}

// --- its defeat --------------------------------------------------------------------------------

TEST_P(StageOpponent, ALethalStunFollowsItsStagesRule) {
  sky::core::Opponent& o = opponent();
  o.state = ops().damage1;
  o.vida = 0;
  h.step();
  EXPECT_EQ(o.state, ops().week);  // itself, or through the form's health test
  // Both routes end in week, so the state alone cannot tell them apart. The form's timer 0 can: it
  // is set to five seconds only under the rule that arms it, and otherwise stays at -1, not
  // running.
  bool armed = opponentRow().lethalStun == LethalStun::FallsArmingAdvert;
  EXPECT_EQ(form().timer(0), armed ? 5 * kRoomSpeed : -1);
  EXPECT_EQ(form().death, 0);
  // Asserted because the lines below dereference the banner, and because falling must create just
  // one.
  ASSERT_EQ(count(stage().end), 1);
  EXPECT_TRUE(shows(*banner(), "sWin"));
  EXPECT_DOUBLE_EQ(banner()->x, 640);
  EXPECT_DOUBLE_EQ(banner()->y, 320);
  h.step();
  EXPECT_TRUE(shows(o, opponentRow().damage[4]));
  h.step(5 * kRoomSpeed);
  EXPECT_TRUE(asked("Menu3"));
}

// With the form gone its health test cannot run, so a stage whose rule is Waits stays in the stun
// at 0 health for all five steps.
TEST_P(StageOpponent, WithoutTheFormOnlyAStunThatFallsEntersWeek) {
  removeAll(formRow().object);  // so only its own test can end it
  sky::core::Opponent& o = opponent();
  o.state = ops().damage1;
  o.vida = 0;
  h.step(5);
  EXPECT_EQ(o.state, opponentRow().lethalStun == LethalStun::Waits ? ops().damage1 : ops().week);
}

TEST_P(StageOpponent, AThrowBackThatEndsItsHealthFollowsItsStagesRule) {
  const LethalStun rule = opponentRow().lethalThrow;
  {
    // A second game is used because destroying the form would spoil the fixture's own, which the
    // latter half of the test needs with the form present. The block ends it before that half
    // begins.
    GameHarness alone(stage().room);
    alone.first(formRow().object)->destroy();  // its own test alone
    alone.step();
    auto& o = *alone.first<sky::core::Opponent>(opponentRow().object);
    o.state = ops().damage;
    o.vida = 0;
    alone.step(3);
    EXPECT_EQ(o.state, rule == LethalStun::Waits ? ops().damage : ops().week);
  }
  opponent().state = ops().damage;
  opponent().vida = 0;
  h.step();
  EXPECT_EQ(opponent().state, ops().week);  // itself, or through the form's health test
  // As with the stun, the armed timer is what separates a fall by its own rule from one brought
  // about by the form.
  EXPECT_EQ(form().timer(0), rule == LethalStun::FallsArmingAdvert ? 5 * kRoomSpeed : -1);
  EXPECT_EQ(form().death, 0);
}

TEST_P(StageOpponent, WeekShowsItsLastDamageSpriteAndTheWinBannerAt320) {
  opponent().vida = 0;
  h.step(2);
  EXPECT_EQ(opponent().state, ops().week);
  EXPECT_TRUE(shows(opponent(), opponentRow().damage[4]));
  opponent().hspeed = 15;  // the chase it fell from
  double x = opponent().x;
  h.step();
  // Either week clears the sideways speed and x stays, or the old speed is kept and carries it 15
  // px further in this step.
  EXPECT_DOUBLE_EQ(opponent().hspeed, opponentRow().weekStopsSideways ? 0 : 15);
  EXPECT_DOUBLE_EQ(opponent().x, opponentRow().weekStopsSideways ? x : x + 15);
  EXPECT_DOUBLE_EQ(opponent().vspeed, 50);  // set to 0, then the step's gravity
  ASSERT_EQ(count(stage().end), 1);
  EXPECT_TRUE(shows(*banner(), "sWin"));
  EXPECT_DOUBLE_EQ(banner()->x, 640);
  EXPECT_DOUBLE_EQ(banner()->y, 320);
}

// --- the clash ----------------------------------------------------------------------------------

struct CreepCase {
  bool special;     // a special clash, else a beam clash
  bool formRight;  // the form to its right
};

// The pair is the opponent's beam flying toward the form and the form's projectile flying against
// it. They are spawned 500 px apart, so the creep comes from the clash state and not from contact.
// With a creep of 2 and the form to the right, 2500 becomes 2502 and 3000 becomes 3002.
TEST_P(StageOpponent, InTheClashTheLockedPairCreepsTowardTheForm) {
  const CreepCase cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
  quietFight();
  for (const CreepCase& c : cases) {
    const Pair& kind = c.special ? formRow().specials : formRow().beams;
    const Pair& other = c.special ? formRow().beams : formRow().specials;
    const char* theirs = side(opponentRow().beams, c.formRight);
    const char* mine = side(kind, !c.formRight);
    SCOPED_TRACE(mine);
    standApart(c.formRight ? -600 : 600);
    opponent().state = ops().clash;
    opponentFires();
    form().state = 0;
    form().special = 1;
    form().specialPower = 40;
    Instance& t = spawn(theirs, 2500, 300);
    Instance& m = spawn(mine, 3000, 300);
    // A projectile of the same kind flying the other way is not part of the pair and has to stay
    // put.
    Instance& still = spawn(side(kind, c.formRight), 3300, 300);
    removeAll(other.right);  // one kind at a time
    removeAll(other.left);
    double by = c.formRight ? opponentRow().clashCreep : -opponentRow().clashCreep;
    h.step();
    EXPECT_DOUBLE_EQ(t.x, 2500 + by);
    EXPECT_DOUBLE_EQ(m.x, 3000 + by);
    EXPECT_DOUBLE_EQ(still.x, 3300);
    EXPECT_DOUBLE_EQ(form().specialPower, 0);
    // The next case counts on finding only its own projectiles, so all three are removed before
    // it.
    removeAll(theirs);
    removeAll(mine);
    removeAll(still.objectName());
    h.step();
  }
}

TEST_P(StageOpponent, AnOncomingLockPutsItInItsClashState) {
  quietFight();
  opponentFires();
  form().special = 1;
  // Both beams are spawned on one spot, flying against each other, so the first step makes the
  // lock by itself; no clash state is set by hand.
  Instance& theirs = spawn(opponentRow().beams.left, 2000, 600);
  Instance& mine = spawn(formRow().beams.right, 2000, 600);
  h.step();
  EXPECT_EQ(opponent().state, ops().clash);
  EXPECT_EQ(form().clash, 1);
  // The positions are read after the locking step, so the next one measures pure creep. The form
  // stands to the left, so both beams lose clashCreep from x.
  double tx = theirs.x, mx = mine.x;
  form().specialPower = 30;
  h.step();
  EXPECT_DOUBLE_EQ(theirs.x, tx - opponentRow().clashCreep);
  EXPECT_DOUBLE_EQ(mine.x, mx - opponentRow().clashCreep);
  EXPECT_DOUBLE_EQ(form().specialPower, 0);
}

SKY_BUILT_STAGES(StageOpponent);

}  // namespace
}  // namespace skystages
