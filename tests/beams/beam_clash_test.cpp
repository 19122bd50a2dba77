// The beam clash: the lock, the opponent's creep of 1 px per step, the
// push-back presses, and every way a clash ends.
#include <cmath>

#include "beam_fight.h"

namespace skybeams {
namespace {

using sky::key::C;
using sky::key::V;

struct ClashCase {
  const char* name;
  int key;
  double playerX;  // the opponent stands at 2300
  const char* mine;
  const char* myTrail;
  const char* theirs;
  const char* theirTrail;
  double towardPlayer;  // the creep's direction
  double push;          // px per press, toward the opponent
  double opponentHealthWon;
};
void PrintTo(const ClashCase& c, std::ostream* os) { *os << c.name; }

const ClashCase kClashes[] = {
    {"BeamFromTheLeft", V, 1700, "objQoru", "objAura", "objVeskQoru2", "objVeskAura2", -1, 8, 75},
    {"BeamFromTheRight", V, 2900, "objQoru2", "objAura1", "objVeskQoru", "objVeskAura", 1, 8, 75},
    {"SpecialFromTheLeft", C, 1700, "objSpecial1", "objSpecialAura", "objVeskQoru2", "objVeskAura2",
     -1, 12, 82},
    {"SpecialFromTheRight", C, 2900, "objSpecial2", "objSpecialAura1", "objVeskQoru", "objVeskAura",
     1, 12, 82},
};

class Clash : public BeamFight, public ::testing::WithParamInterface<ClashCase> {
 protected:
  void SetUp() override {
    const ClashCase& c = GetParam();
    place(c.playerX, kFightY, kOpponentX, kFightY);
    ASSERT_TRUE(lockClash(c.key));
    ASSERT_NE(mine(), nullptr);
    ASSERT_NE(theirs(), nullptr);
  }
  sky::Instance* mine() { return find(GetParam().mine); }
  sky::Instance* theirs() { return find(GetParam().theirs); }
  // How far both locked projectiles moved since `mineX`, `theirsX`; NaN
  // when they moved by different amounts.
  double moved(double mineX, double theirsX) {
    double a = mine()->x - mineX, b = theirs()->x - theirsX;
    return a == b ? a : std::nan("");
  }
};

TEST_P(Clash, LocksBothProjectilesAndPutsTheOpponentIntoItsClashState) {
  EXPECT_EQ(player().clash, 1);
  EXPECT_EQ(player().special, 1);
  EXPECT_EQ(opponent().state, kOpponentClash);
  EXPECT_DOUBLE_EQ(mine()->hspeed, 0);
  EXPECT_DOUBLE_EQ(theirs()->hspeed, 0);
}

TEST_P(Clash, WithoutPressesThePairCreepsOnePixelPerStepTowardThePlayerForm) {
  double m = mine()->x, t = theirs()->x;
  h.step(10);
  EXPECT_DOUBLE_EQ(moved(m, t), 10 * GetParam().towardPlayer);
  EXPECT_EQ(player().clash, 1);
}

TEST_P(Clash, HoldsTheChargeLevelAtZeroWhateverKeysAreHeld) {
  h.down(GetParam().key);
  h.down(sky::key::H);
  h.step();
  player().specialPower = 40;
  h.step();
  EXPECT_DOUBLE_EQ(player().specialPower, 0);
  h.step(20);
  EXPECT_DOUBLE_EQ(player().specialPower, 0);
}

TEST_P(Clash, APressOfItsKeyPushesThePairTowardTheOpponent) {
  const ClashCase& c = GetParam();
  double m = mine()->x, t = theirs()->x;
  h.clearEvents();
  tap(c.key);  // two steps: one press, two creeps
  EXPECT_DOUBLE_EQ(moved(m, t), -c.towardPlayer * c.push + 2 * c.towardPlayer);
  EXPECT_FALSE(h.sawEvent("play soundSpecialCharge"));
  EXPECT_FALSE(h.sawEvent("play soundQoruCharge"));
}

TEST_P(Clash, IsWonByPressingFastEnough) {
  const ClashCase& c = GetParam();
  ASSERT_TRUE(stepUntil(
      [&] {
        if (opponent().vida < 100) return true;
        tap(c.key);
        return false;
      },
      400));
  EXPECT_DOUBLE_EQ(opponent().vida, c.opponentHealthWon);
  EXPECT_EQ(opponent().state, kOpponentDamage);
  EXPECT_DOUBLE_EQ(player().vida, 100);
  EXPECT_EQ(player().special, 0);
  EXPECT_EQ(player().clash, 0);
  EXPECT_DOUBLE_EQ(player().specialPower, 0);
  for (const char* o : {c.mine, c.myTrail, c.theirs, c.theirTrail}) EXPECT_EQ(count(o), 0) << o;
}

TEST_P(Clash, IsLostWithoutPressesAndThePlayerFormMovesAgainAfterItsKnockBack) {
  const ClashCase& c = GetParam();
  ASSERT_TRUE(stepUntil([&] { return player().vida < 100; }, 1000));
  EXPECT_DOUBLE_EQ(player().vida, 80);
  EXPECT_EQ(player().state, kPlayerDamage1);
  EXPECT_EQ(player().special, 0);
  EXPECT_EQ(player().clash, 0);
  EXPECT_DOUBLE_EQ(opponent().vida, 100);
  EXPECT_EQ(opponent().state, kOpponentMove);
  EXPECT_EQ(count(c.theirs), 0);
  EXPECT_EQ(count(c.theirTrail), 0);
  h.step();
  // A beam went with the hit, a special goes in its next step; nothing locks again.
  EXPECT_EQ(count(c.mine), 0);
  EXPECT_EQ(count(c.myTrail), 0);
  EXPECT_EQ(player().clash, 0);

  opponent().state = kOpponentIdle;  // keep it from walking in
  h.step(20);
  EXPECT_EQ(player().state, kPlayerNormal);
  double x = player().x;
  h.down(sky::key::W);
  h.step(2);
  EXPECT_LT(player().y, kFightY);
  EXPECT_DOUBLE_EQ(player().x, x);
}

INSTANTIATE_TEST_SUITE_P(Clash, Clash, ::testing::ValuesIn(kClashes),
                         [](const auto& info) { return std::string(info.param.name); });

class ClashOfBeams : public Clash {};

TEST_P(ClashOfBeams, PressingVEveryFourStepsGainsOnePixelPerStep) {
  const ClashCase& c = GetParam();
  double m = mine()->x, t = theirs()->x;
  for (int i = 0; i < 10; ++i) {
    h.down(V);
    h.step();
    h.up(V);
    h.step(3);
  }
  EXPECT_DOUBLE_EQ(moved(m, t), -40 * c.towardPlayer);
}

TEST_P(ClashOfBeams, PressingCDoesNothing) {
  const ClashCase& c = GetParam();
  double m = mine()->x, t = theirs()->x;
  tap(C);
  EXPECT_DOUBLE_EQ(moved(m, t), 2 * c.towardPlayer);
  EXPECT_EQ(player().clash, 1);
  EXPECT_EQ(player().special, 1);
}

// At equal x a press moves nothing, and the opponent's step counts the player
// form as to the left: it moves objVeskQoru2 and objQoru left. In a clash
// from the right neither exists, so then nothing moves at all.
TEST_P(ClashOfBeams, AtEqualXAPressMovesNothingAndTheCreepMovesOnlyTheLeftHandPair) {
  const ClashCase& c = GetParam();
  double m = mine()->x, t = theirs()->x;
  player().x = opponent().x;
  tap(V);
  EXPECT_DOUBLE_EQ(moved(m, t), c.towardPlayer < 0 ? -2 : 0);
}

TEST_P(ClashOfBeams, TheTrailOfABeamPushedBackNeverLiesAheadOfIt) {
  const ClashCase& c = GetParam();
  auto behind = [&](const char* trail, const sky::Instance* beam, double forward) {
    bool ok = true;
    h.world().each(h.objectIndex(trail), [&](sky::Instance& seg) {
      ok = ok && (seg.x - beam->x) * forward <= 0;
    });
    return ok;
  };
  int segments = count(c.myTrail);
  // No presses: the player's beam is pushed back, its trail shrinks behind it.
  for (int i = 0; i < 20; ++i) {
    h.step();
    ASSERT_TRUE(behind(c.myTrail, mine(), -c.towardPlayer)) << "step " << i;
  }
  EXPECT_LE(count(c.myTrail), segments + 1);
  // Presses: now the opponent's beam is pushed back.
  for (int i = 0; i < 10; ++i) {
    tap(V);
    ASSERT_TRUE(behind(c.theirTrail, theirs(), c.towardPlayer)) << "press " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Clash, ClashOfBeams, ::testing::Values(kClashes[0], kClashes[1]),
                         [](const auto& info) { return std::string(info.param.name); });

// Ends that leave one side locked.
using ClashEnd = BeamFight;

TEST_F(ClashEnd, ThePlayersBeamAtAWallEndsWithoutDamageAndTheOpponentBeamCreepsOn) {
  ASSERT_TRUE(lockClash(V));
  player().y = kOutOfLineY;
  find("objQoru")->x = 40;
  find("objVeskQoru2")->x = 90;
  ASSERT_TRUE(stepUntil([&] { return count("objQoru") == 0; }, 30));
  EXPECT_EQ(count("objAura"), 0);
  EXPECT_EQ(player().special, 0);
  EXPECT_EQ(player().clash, 0);
  EXPECT_DOUBLE_EQ(opponent().vida, 100);
  EXPECT_EQ(opponent().state, kOpponentClash);
  double x = find("objVeskQoru2")->x;
  h.step(3);
  ASSERT_NE(find("objVeskQoru2"), nullptr);
  EXPECT_DOUBLE_EQ(find("objVeskQoru2")->x, x - 3);
}

TEST_F(ClashEnd, AfterTheOpponentBeamHitsAWallPressesStillPushThePlayersBeam) {
  ASSERT_TRUE(lockClash(V));
  opponent().y = kOutOfLineY;
  find("objQoru")->x = 3850;
  find("objVeskQoru2")->x = 3880;
  ASSERT_TRUE(stepUntil(
      [&] {
        if (count("objVeskQoru2") == 0) return true;
        tap(V);
        return false;
      },
      20));
  EXPECT_EQ(count("objVeskAura2"), 0);
  EXPECT_EQ(opponent().state, kOpponentMove);
  opponent().state = kOpponentIdle;
  EXPECT_EQ(player().clash, 1);
  sky::Instance* beam = find("objQoru");
  ASSERT_NE(beam, nullptr);
  double x = beam->x;
  h.step(3);
  EXPECT_DOUBLE_EQ(beam->x, x);  // stopped, and nothing creeps any more
  tap(V);
  EXPECT_DOUBLE_EQ(beam->x, x + 8);
  ASSERT_TRUE(stepUntil(
      [&] {
        if (count("objQoru") == 0) return true;
        tap(V);
        return false;
      },
      20));
  EXPECT_EQ(player().special, 0);
  EXPECT_EQ(player().clash, 0);
}

TEST_F(ClashEnd, AfterTheOpponentStopsFiringPressesPushThePlayersBeamOnToIt) {
  ASSERT_TRUE(lockClash(V));
  opponent().state = kOpponentIdle;
  opponent().sprite = h.sprite("sEnemigoDamage1");
  h.step();
  EXPECT_EQ(count("objVeskQoru2"), 0);
  EXPECT_EQ(count("objVeskAura2"), 0);
  EXPECT_EQ(player().clash, 1);
  sky::Instance* beam = find("objQoru");
  ASSERT_NE(beam, nullptr);
  double x = beam->x;
  h.step(3);
  EXPECT_DOUBLE_EQ(beam->x, x);
  tap(V);
  EXPECT_DOUBLE_EQ(beam->x, x + 8);
  ASSERT_TRUE(stepUntil(
      [&] {
        if (opponent().vida < 100) return true;
        tap(V);
        return false;
      },
      100));
  EXPECT_DOUBLE_EQ(opponent().vida, 75);
  EXPECT_EQ(player().clash, 0);
  EXPECT_EQ(player().special, 0);
}

// The lock handler of a player projectile: it sets `clash` only while
// `special` is 1. In a fight a hit on the player form clears both in the
// same collision phase; whichever handler runs first, `clash` must not be
// left at 1. The handlers are called here in the harmful order.
using ClashLock = BeamFight;

TEST_F(ClashLock, ALockAfterAHitThatClearedSpecialLeavesClashAtZero) {
  place(kPlayerX, kFightY, kOpponentX, kOutOfLineY);
  holdAndRelease(C, kSpecialHoldSteps);
  sky::Instance* special = find("objSpecial1");
  ASSERT_NE(special, nullptr);
  sky::Ref<> beam = h.world().create(h.objectIndex("objVeskQoru2"), special->x + 20, special->y);
  ASSERT_TRUE(beam);

  player().special = 0;  // what the beam's hit on the player form did
  player().clash = 0;
  special->onCollision(*beam.get());
  EXPECT_DOUBLE_EQ(special->hspeed, 0);
  EXPECT_EQ(player().clash, 0);

  player().special = 1;
  special->onCollision(*beam.get());
  EXPECT_EQ(player().clash, 1);
}

}  // namespace
}  // namespace skybeams
