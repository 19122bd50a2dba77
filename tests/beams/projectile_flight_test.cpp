// The player's specials and beams in flight: direction, spawn point, speed,
// trail, and their ends on the opponent and on a wall.
#include "beam_fight.h"

namespace skybeams {
namespace {

using sky::key::C;
using sky::key::V;

// One shot by the player form: the key and position that produce it and the projectile expected.
// Direction is part of the object, so left and right have separate names for the projectile and
// for its trail.
struct FireCase {
  const char* name;
  int key;
  double playerX;
  const char* object;
  const char* trail;
  double spawnX;
  double speed;
  double scale;  // the projectile's and the player form's facing
  const char* pose;
};
void PrintTo(const FireCase& c, std::ostream* os) { *os << c.name; }

// The opponent stands at x 2300, off the line of fire.
const FireCase kFires[] = {
    {"SpecialToTheRight", C, 1700, "objSpecial1", "objSpecialAura", 1690, 35, 1, "sDakroDovSpecial2"},
    {"SpecialToTheLeft", C, 2900, "objSpecial2", "objSpecialAura1", 2910, -35, -1, "sDakroDovSpecial2"},
    {"SpecialAtEqualXGoesLeft", C, 2300, "objSpecial2", "objSpecialAura1", 2310, -35, -1,
     "sDakroDovSpecial2"},
    {"BeamToTheRight", V, 1700, "objQoru", "objAura", 1690, 35, 1, "sCombo2Attack1"},
    {"BeamToTheLeft", V, 2900, "objQoru2", "objAura1", 2910, -35, -1, "sCombo2Attack1"},
};

class SpecialFire : public BeamFight, public ::testing::WithParamInterface<FireCase> {};

// The opponent is placed off the line of fire so that no hit can end the flight during the checks.
// Its x still decides the direction, and with equal x the shot goes left.
TEST_P(SpecialFire, FliesTowardTheOpponentFromItsSpawnPointMirroredToTheLeft) {
  const FireCase& c = GetParam();
  place(c.playerX, kFightY, kOpponentX, kOutOfLineY);
  player().xscale = -c.scale;  // facing away: firing turns it
  // The special and the beam need different charges, so the hold is chosen by key. The release is
  // part of the helper, and the projectile exists when it returns.
  holdAndRelease(c.key, c.key == C ? kSpecialHoldSteps : kBeamHoldSteps);

  sky::Instance* p = find(c.object);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(spriteOf(player()), c.pose);
  EXPECT_DOUBLE_EQ(player().xscale, c.scale);
  EXPECT_DOUBLE_EQ(p->xscale, c.scale);
  EXPECT_DOUBLE_EQ(p->hspeed, c.speed);
  EXPECT_DOUBLE_EQ(p->vspeed, 0);
  EXPECT_DOUBLE_EQ(p->y, kFightY);
  // It moves by its speed in every step, the step it is made included.
  EXPECT_DOUBLE_EQ(p->x, c.spawnX + c.speed);
  h.step(3);
  // From the left the special starts at 1690, is at 1725 after the step that made it and at 1690 +
  // 4 * 35 = 1830 now. The pointer p stays usable because nothing has ended the projectile.
  EXPECT_DOUBLE_EQ(p->x, c.spawnX + 4 * c.speed);

  // The trail lies behind it, one segment per step.
  ASSERT_GE(count(c.trail), 3);
  sky::ObjectId trail = h.objectIndex(c.trail);
  // Every segment is checked, not just the newest: none may be ahead of the projectile in its
  // direction of flight, and all lie on its line.
  h.world().each(trail, [&](sky::Instance& seg) {
    EXPECT_DOUBLE_EQ(seg.y, kFightY);
    if (c.speed > 0) {
      EXPECT_LE(seg.x, p->x);
    } else {
      EXPECT_GE(seg.x, p->x);
    }
  });
  // The player form stays rooted.
  EXPECT_DOUBLE_EQ(player().x, c.playerX);
  // The flag stays set for as long as the projectile flies; the hit and wall tests below see it
  // return to 0.
  EXPECT_EQ(player().special, 1);
}

INSTANTIATE_TEST_SUITE_P(Special, SpecialFire, ::testing::ValuesIn(kFires),
                         [](const auto& info) { return std::string(info.param.name); });

struct HitCase {
  const char* name;
  int key;
  double playerX;
  const char* object;
  const char* trail;
  double healthAfter;
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

// A special takes 18 of the opponent's 100 health and a beam 25, the same from either side.
const HitCase kHits[] = {
    {"SpecialFromTheLeft", C, 1700, "objSpecial1", "objSpecialAura", 82},
    {"SpecialFromTheRight", C, 2900, "objSpecial2", "objSpecialAura1", 82},
    {"BeamFromTheLeft", V, 1700, "objQoru", "objAura", 75},
    {"BeamFromTheRight", V, 2900, "objQoru2", "objAura1", 75},
};

class SpecialHit : public BeamFight, public ::testing::WithParamInterface<HitCase> {};

TEST_P(SpecialHit, HurtsAndThrowsTheOpponentBackAndFreesThePlayerForm) {
  const HitCase& c = GetParam();
  place(c.playerX, kFightY, kOpponentX, kFightY);
  holdAndRelease(c.key, c.key == C ? kSpecialHoldSteps : kBeamHoldSteps);
  // Makes sure the shot was really fired; otherwise the wait below would only run out without
  // telling why.
  ASSERT_EQ(count(c.object), 1);
  // The projectile needs about 18 steps for the 600 px, well within 40. The wait stops in the step
  // of the hit, which matters for the timer below: it must still hold its full 30, and each later
  // step would count it down.
  ASSERT_TRUE(stepUntil([&] { return opponent().vida < 100; }, 40));

  EXPECT_DOUBLE_EQ(opponent().vida, c.healthAfter);
  EXPECT_EQ(opponent().state, kOpponentDamage);
  EXPECT_EQ(opponent().timer(2), 30);
  EXPECT_EQ(count(c.object), 0);
  EXPECT_EQ(count(c.trail), 0);
  EXPECT_EQ(player().special, 0);
  EXPECT_EQ(player().clash, 0);
  EXPECT_DOUBLE_EQ(player().specialPower, 0);
  // One hit: nothing is left to hit again.
  h.step(5);
  EXPECT_DOUBLE_EQ(opponent().vida, c.healthAfter);
}

INSTANTIATE_TEST_SUITE_P(Special, SpecialHit, ::testing::ValuesIn(kHits),
                         [](const auto& info) { return std::string(info.param.name); });

struct WallCase {
  const char* name;
  int key;
  double playerX;
  const char* object;
  const char* trail;
};
void PrintTo(const WallCase& c, std::ostream* os) { *os << c.name; }

const WallCase kWalls[] = {
    {"BeamToTheRightWall", V, 1700, "objQoru", "objAura"},
    {"BeamToTheLeftWall", V, 2900, "objQoru2", "objAura1"},
    {"SpecialToTheRightWall", C, 1700, "objSpecial1", "objSpecialAura"},
    {"SpecialToTheLeftWall", C, 2900, "objSpecial2", "objSpecialAura1"},
};

// Both kinds of projectile are flown in both directions here, with the opponent out of line so
// that only a wall can end them.
class BeamWall : public BeamFight, public ::testing::WithParamInterface<WallCase> {};

TEST_P(BeamWall, AMissFliesToTheWallAndThenThePlayerFormIsFree) {
  const WallCase& c = GetParam();
  place(c.playerX, kFightY, kOpponentX, kOutOfLineY);
  holdAndRelease(c.key, c.key == C ? kSpecialHoldSteps : kBeamHoldSteps);
  ASSERT_EQ(count(c.object), 1);
  // Keeps the last position seen, because the projectile is gone by the time the wait ends. At 35
  // px a step that position lies short of the wall, hence the wide margin of about 200 px in the
  // check.
  double lastX = 0;
  // The projectile is looked up anew in each step, so no pointer to it outlives it. The 200 steps
  // allow 7000 px of flight, more than the distance between the walls.
  ASSERT_TRUE(stepUntil(
      [&] {
        if (sky::Instance* p = find(c.object)) lastX = p->x;
        return count(c.object) == 0;
      },
      200));
  // It ended at the wall (the walls end at x 4 and begin at 3996).
  EXPECT_TRUE(lastX < 200 || lastX > 3800) << lastX;
  EXPECT_EQ(count(c.trail), 0);
  EXPECT_EQ(player().special, 0);
  EXPECT_EQ(player().clash, 0);
  EXPECT_DOUBLE_EQ(player().specialPower, 0);
  EXPECT_DOUBLE_EQ(opponent().vida, 100);

  // Cleared fields alone would not prove that the player form can act again, so it has to walk. D
  // moves it right in all the cases, whichever way it fired.
  h.down(sky::key::D);
  h.step(2);
  EXPECT_GT(player().x, c.playerX);
}

INSTANTIATE_TEST_SUITE_P(Beam, BeamWall, ::testing::ValuesIn(kWalls),
                         [](const auto& info) { return std::string(info.param.name); });

using SpecialEnd = BeamFight;

// What a release of C does depends on the pose it finds. In the fire pose it leaves the special
// flying, as the special key tests show; in the damage pose it clears the special flag, and the
// projectile then goes too.
TEST_F(SpecialEnd, AReleaseAfterABlastHitClearsSpecialAndTheSpecialGoesWithItsTrail) {
  place(kPlayerX, kFightY, kOpponentX, kOutOfLineY);
  holdAndRelease(C, kSpecialHoldSteps);
  ASSERT_EQ(count("objSpecial1"), 1);
  // C has to be down before the blast lands, so that the later release comes while the damage
  // sprite shows.
  h.down(C);
  h.step();
  // The opponent's energy blast lands on the player form.
  h.world().create(h.objectIndex("objBullet2"), player().x, player().y);
  h.step();
  EXPECT_EQ(spriteOf(player()), "sPersonajeDamage4");
  // The blast by itself does not end the special. It takes the release that follows.
  EXPECT_EQ(count("objSpecial1"), 1);
  h.up(C);
  h.step();
  EXPECT_EQ(player().special, 0);
  // The flag is cleared in the step of the release; the projectile and its trail are gone by the
  // end of the next one.
  h.step();
  EXPECT_EQ(count("objSpecial1"), 0);
  EXPECT_EQ(count("objSpecialAura"), 0);
}

TEST_F(SpecialEnd, AnOpponentBlastDiesOnASpecialOrBeamWhichFliesOn) {
  place(kPlayerX, kFightY, kOpponentX, kOutOfLineY);
  holdAndRelease(V, kBeamHoldSteps);
  sky::Instance* beam = find("objQoru");
  ASSERT_NE(beam, nullptr);
  // Placed 60 px ahead on the beam's own line, within reach of a beam that moves 35 px in the
  // step.
  h.world().create(h.objectIndex("objBullet2"), beam->x + 60, beam->y);
  h.step();
  EXPECT_EQ(count("objBullet2"), 0);
  EXPECT_EQ(count("objQoru"), 1);
  // An unchanged speed shows that the beam was neither stopped nor slowed by the blast it
  // destroyed.
  EXPECT_DOUBLE_EQ(find("objQoru")->hspeed, 35);
}

TEST_F(SpecialEnd, TheClashSoundIsPlayedWhileAProjectileFliesAndNotAfterItEnds) {
  place(kPlayerX, kFightY, kOpponentX, kOutOfLineY);
  holdAndRelease(V, kBeamHoldSteps);
  // Drops what the charge and the shot logged, so that the sound seen next comes from a step of
  // the flight.
  h.clearEvents();
  h.step();
  EXPECT_TRUE(h.sawEvent("play soundClash"));
  ASSERT_TRUE(stepUntil([&] { return count("objQoru") == 0; }, 200));
  // Silences voices still running from the flight before the log is cleared. Any play of the sound
  // logged in the following 30 steps would then be a new one, made without a projectile.
  h.world().audio().stopAll();
  h.clearEvents();
  h.step(30);
  EXPECT_FALSE(h.sawEvent("play soundClash"));
}

}  // namespace
}  // namespace skybeams
