// The stage-1 player form sPersonaje: keys and their priority in Normal,
// movement and wall probes, combos, the kick cycle, Ki, Charge, the damage
// states, Dead, the clamp and the result banner.
#include <map>

#include "stage1_fixture.h"

namespace skyduel_fighters {
namespace {

class PlayerFormTest : public Stage1 {
 protected:
  void SetUp() override {
    Stage1::SetUp();
    placeBoth(1700, 1000, 600);  // far from the opponent, which stays still
  }
};

// --- keys pressed from Normal --------------------------------------------------------

struct PressCase {
  const char* name;
  std::vector<int> keys;
  int state;
};
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class PlayerFormPressTest : public PlayerFormTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PlayerFormPressTest, FirstStartingPressWins) {
  std::vector<int> keys = GetParam().keys;
  // All keys go down before the one step, so their order in the list does not matter and the form
  // alone decides. The cases put H before F and X, F before G and X, and G before X.
  for (int k : keys) h.down(k);
  h.step();
  EXPECT_EQ(player().state, GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerFormKeys, PlayerFormPressTest,
    ::testing::Values(PressCase{"HBeforeF", {key::H, key::F}, 19},
                      PressCase{"FBeforeX", {key::F, key::X}, 21},
                      PressCase{"FBeforeG", {key::F, key::G}, 21},
                      PressCase{"GBeforeX", {key::G, key::X}, 25},
                      PressCase{"HBeforeX", {key::H, key::X}, 19},
                      PressCase{"XAlone", {key::X}, 20},
                      PressCase{"GAlone", {key::G}, 25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerFormTest, PressesAndMovementWaitWhileThrown) {
  player().thrown = 1;
  player().hspeed = 7;  // the drift of a knock-back
  hold({key::A});
  // press takes a step of its own, while hold does not: the form has moved exactly once, from 1700
  // to 1707, with no other step in this test.
  press({key::F, key::H, key::X});
  EXPECT_EQ(player().state, ps::kNormal);
  EXPECT_DOUBLE_EQ(player().hspeed, 7);  // neither the idle line nor A touched it
  EXPECT_DOUBLE_EQ(player().x, 1707);
}

// --- movement ------------------------------------------------------------------------

struct MoveCase {
  const char* name;
  std::vector<int> held;
  bool opponentRight;
  // In the A and D cases this is the opposite of the expected facing, so a missing turn shows. For
  // W and S alone it equals the expected one, as they must not turn the form.
  double startFacing;
  double hspeed, vspeed;
  const char* sprite;
  double facing;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class PlayerFormMoveTest : public PlayerFormTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PlayerFormMoveTest, HeldKeysSetSpeedSpriteAndFacing) {
  const MoveCase& c = GetParam();
  placeBoth(1700, 1000, c.opponentRight ? 600 : -600);
  player().xscale = c.startFacing;
  for (int k : c.held) h.down(k);
  h.step();
  EXPECT_DOUBLE_EQ(player().hspeed, c.hspeed);
  EXPECT_DOUBLE_EQ(player().vspeed, c.vspeed);
  EXPECT_DOUBLE_EQ(player().x, 1700 + c.hspeed);
  EXPECT_DOUBLE_EQ(player().y, 1000 + c.vspeed);
  EXPECT_EQ(spriteOf(player()), c.sprite);
  EXPECT_EQ(player().xscale, c.facing);
  EXPECT_EQ(player().state, ps::kNormal);
}

// A and D turn the form toward the opponent, and the sprite goes by the move relative to that
// facing: A toward an opponent on the left shows sPersonajeRight with xscale -1. A and D together
// add up to -30 + 30 = 0, yet D's look stays; S likewise wins over W and over D. J zeroes both
// speeds whatever else is held.
INSTANTIATE_TEST_SUITE_P(
    PlayerFormKeys, PlayerFormMoveTest,
    ::testing::Values(
        MoveCase{"None", {}, true, 1, 0, 0, "sPersonajeIDLE", 1},
        MoveCase{"ALeftOfOpponent", {key::A}, true, -1, -30, 0, "sPersonajeLeft", 1},
        MoveCase{"ARightOfOpponent", {key::A}, false, 1, -30, 0, "sPersonajeRight", -1},
        MoveCase{"DLeftOfOpponent", {key::D}, true, -1, 30, 0, "sPersonajeRight", 1},
        MoveCase{"DRightOfOpponent", {key::D}, false, 1, 30, 0, "sPersonajeLeft", -1},
        MoveCase{"WKeepsFacing", {key::W}, true, -1, 0, -30, "sPersonajeUp", -1},
        MoveCase{"SKeepsFacing", {key::S}, false, 1, 0, 30, "sPersonajeDown", 1},
        MoveCase{"AAndDCancelWithDsLook", {key::A, key::D}, true, -1, 0, 0, "sPersonajeRight", 1},
        MoveCase{"AAndDCancelOpponentLeft", {key::A, key::D}, false, 1, 0, 0, "sPersonajeLeft", -1},
        MoveCase{"WAndSCancel", {key::W, key::S}, true, 1, 0, 0, "sPersonajeDown", 1},
        MoveCase{"DiagonalFlight", {key::D, key::S}, true, 1, 30, 30, "sPersonajeDown", 1},
        MoveCase{"GuardStops", {key::D, key::W, key::J}, true, 1, 0, 0, "sPersonajeGuard", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerFormTest, OpponentAtTheSameXCountsAsLeft) {
  placeBoth(1700, 1000, 0, 600);
  // With the opponent counted as left, D moves the form away from it, so it faces -1 and shows the
  // same sprite as in DRightOfOpponent.
  hold({key::D});
  h.step();
  EXPECT_EQ(spriteOf(player()), "sPersonajeLeft");
  EXPECT_EQ(player().xscale, -1);
}

// Walls: the left arena wall ends at x 4, the right one begins at 3996.
struct ProbeCase {
  const char* name;
  int key;
  double x;
  bool blocked;
};
void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class PlayerFormWallTest : public PlayerFormTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(PlayerFormWallTest, ProbesAheadStopTheMove) {
  const ProbeCase& c = GetParam();
  bool opponentRight = c.x < 2000;
  placeBoth(c.x, 1000, opponentRight ? 600 : -600);
  player().xscale = opponentRight ? -1 : 1;  // an unblocked move would turn it
  double facing = player().xscale;
  hold({c.key});
  h.step();
  double speed = c.key == key::A ? -30 : 30;
  if (c.blocked) {
    EXPECT_DOUBLE_EQ(player().hspeed, 0);
    EXPECT_DOUBLE_EQ(player().x, c.x);
    EXPECT_EQ(spriteOf(player()), "sPersonajeIDLE");
    EXPECT_EQ(player().xscale, facing);
  } else {
    EXPECT_DOUBLE_EQ(player().hspeed, speed);
    // The start at 31 ends at 1 and the one at 3966 ends at 3996, both outside the 20 to 3980 of
    // ArenaClampHoldsTheForm. So the clamp must act before the speed is applied; a clamp after the
    // move would give 20 and 3980 here.
    EXPECT_DOUBLE_EQ(player().x, c.x + speed);
  }
}

// The box reaches 16 px to each side of x. Going left from 29, its edge at 13 less the 10 px probe
// gives 3, inside the wall that ends at 4; from 31 it gives 5, which is clear. Going right, 3969 +
// 16 + 13 = 3998 lies past 3996, while 3966 gives 3995.
INSTANTIATE_TEST_SUITE_P(
    PlayerFormProbes, PlayerFormWallTest,
    ::testing::Values(ProbeCase{"ALeftWallWithinTen", key::A, 29, true},
                      ProbeCase{"ALeftWallBeyondTen", key::A, 31, false},
                      ProbeCase{"DRightWallWithinThirteen", key::D, 3969, true},
                      ProbeCase{"DRightWallBeyondThirteen", key::D, 3966, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerFormTest, VerticalProbesLookThirtyPixelsAhead) {
  // A wall ending 60 px above the form's centre (16 px above its box), then one
  // starting 60 px below it.
  Instance* above = make("objPared", 1680, 1000 - 60 - 2000);
  // The box reaches 44 px up and down from the centre, so its top edge is at 956 and the wall's
  // lower edge at 940. Looking 30 px ahead reaches 926 and finds the wall; a probe of 16 px or
  // less would not.
  hold({key::W});
  h.step();
  EXPECT_DOUBLE_EQ(player().vspeed, 0);
  EXPECT_DOUBLE_EQ(player().y, 1000);
  EXPECT_EQ(spriteOf(player()), "sPersonajeIDLE");
  release({key::W});
  // The upper wall goes before the lower one is tried, so each block has one cause. The last W,
  // which reaches 970, shows that the way up is free again while the lower wall is still there.
  above->destroy();
  make("objPared", 1680, 1000 + 60);
  hold({key::S});
  h.step();
  EXPECT_DOUBLE_EQ(player().vspeed, 0);
  EXPECT_DOUBLE_EQ(player().y, 1000);
  release({key::S});
  hold({key::W});
  h.step();
  EXPECT_DOUBLE_EQ(player().y, 970);
}

// --- combos ----------------------------------------------------------------------

// The states a combo passes through, started by `first` from Normal; in the
// n-th state visited the key groups of presses[n] are pressed, each group in a
// step of its own (steps 1, 3, 5 ... after the state was entered).
std::vector<int> comboPath(Stage1& t, sky::testing::GameHarness& h, PlayerForm& p, int first,
                           const std::vector<std::vector<std::vector<int>>>& presses) {
  std::vector<int> path;
  for (int k : {first}) h.down(k);
  h.step();
  // Let go after a single step, so that the presses a state can buffer are only those listed for
  // it.
  h.up(first);
  path.push_back(p.state);
  int inState = 0;
  // The limit of 400 steps ends a combo that never returns to Normal. If the first press started
  // nothing, the loop does not run and the path is just the Normal state.
  for (int guard = 0; guard < 400 && p.state != ps::kNormal; ++guard) {
    ++inState;
    size_t n = path.size() - 1;
    std::vector<int> keys;
    // n is the position of the current state in the path. Groups go out in odd steps, and inState
    // / 2 turns steps 1, 3, 5 into groups 0, 1, 2. The step between two groups has no key down, so
    // the same key can be pressed anew.
    if (n < presses.size() && inState % 2 == 1 && size_t(inState / 2) < presses[n].size())
      keys = presses[n][inState / 2];
    for (int k : keys) h.down(k);
    h.step();
    for (int k : keys) h.up(k);
    if (p.state != path.back()) {
      path.push_back(p.state);
      inState = 0;
    }
  }
  (void)t;
  return path;
}

struct ComboCase {
  const char* name;
  int first;
  // Three levels: the outer list has one entry per state visited, the next one the groups pressed
  // in turn, the inner one the keys pressed together. {{{F}, {G}}} is F, then two steps later G,
  // both during the first blow.
  std::vector<std::vector<std::vector<int>>> presses;
  std::vector<int> path;
};
void PrintTo(const ComboCase& c, std::ostream* os) { *os << c.name; }

class PlayerFormComboTest : public PlayerFormTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(PlayerFormComboTest, BufferedPressesChooseTheNextBlow) {
  const ComboCase& c = GetParam();
  EXPECT_EQ(comboPath(*this, h, player(), c.first, c.presses), c.path);
  // However the chain went, it must leave the cool-down flag up and canAttack at 0, so that no
  // press from this combo is left to act on the next.
  EXPECT_EQ(player().waitAttack, 1);
  EXPECT_EQ(player().canAttack, 0);
}

const int F = key::F, G = key::G, X = key::X, H = key::H;

// Together the paths give the transitions. From 21 or 25, F leads to 22 and G to 26; from 22 or
// 26, F leads to 23 and G to 27; from 23 or 27, F leads to 24 and G does nothing; 24 takes no
// press. With no accepted press a blow ends in 18. Of several presses in one blow the last one
// counts, and in the same step G counts over F. MixedToAttack4 runs 21, G to 26, F to 23, F to 24.
INSTANTIATE_TEST_SUITE_P(
    PlayerFormChains, PlayerFormComboTest,
    ::testing::Values(
        ComboCase{"PunchAlone", F, {}, {21, 18}},
        ComboCase{"FThenFGivesAttack2", F, {{{F}}}, {21, 22, 18}},
        ComboCase{"FAndGTogetherGiveKick2", F, {{{F, G}}}, {21, 26, 18}},
        ComboCase{"FThenLaterGGiveKick2", F, {{{F}, {G}}}, {21, 26, 18}},
        ComboCase{"GThenLaterFGiveAttack2", F, {{{G}, {F}}}, {21, 22, 18}},
        ComboCase{"FourPunches", F, {{{F}}, {{F}}, {{F}}}, {21, 22, 23, 24, 18}},
        ComboCase{"GIgnoredInAttack3", F, {{{F}}, {{F}}, {{G}}}, {21, 22, 23, 18}},
        ComboCase{"PressesIgnoredInAttack4", F, {{{F}}, {{F}}, {{F}}, {{F}, {G}, {F, G}}},
                  {21, 22, 23, 24, 18}},
        ComboCase{"KickChainToKick3", G, {{{G}}, {{G}}}, {25, 26, 27, 18}},
        ComboCase{"GIgnoredInKick3", G, {{{G}}, {{G}}, {{G}, {G}}}, {25, 26, 27, 18}},
        ComboCase{"FAfterKick3GivesAttack4", G, {{{G}}, {{G}}, {{F}}}, {25, 26, 27, 24, 18}},
        ComboCase{"Kick1ThenPunch", G, {{{F}}, {{G}}}, {25, 22, 27, 18}},
        ComboCase{"MixedToAttack4", F, {{{G}}, {{F}}, {{F}}}, {21, 26, 23, 24, 18}},
        ComboCase{"OtherKeysDoNotBuffer", F, {{{X}, {H}}}, {21, 18}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerFormTest, ComboStatesHoldStillAndLayAHitboxEveryStep) {
  player().xscale = -1;
  player().hspeed = 12;
  press(key::F);
  int steps = 0, frames = 0;
  while (player().state == ps::kAttack1 && steps < 100) {
    int before = count("objHitbox");
    h.step();
    ++steps;
    // The step that leaves the state is counted but not checked, since its speed, sprite and
    // hitboxes no longer belong to the first blow.
    if (player().state != ps::kAttack1) break;
    frames = player().frameCount();
    EXPECT_DOUBLE_EQ(player().hspeed, 0);
    EXPECT_EQ(spriteOf(player()), "sCombo1Attack1");
    std::vector<Instance*> boxes = all("objHitbox");
    ASSERT_FALSE(boxes.empty());
    EXPECT_DOUBLE_EQ(boxes.back()->x, 1700 - 10);  // 10 px ahead of a form facing left
    EXPECT_DOUBLE_EQ(boxes.back()->y, 1000);
    // One hitbox is added per step and each lives five steps, so the count climbs 1, 2, 3, 4, 5
    // and then holds. The opponent is 600 px away, so no hitbox is used up by a hit.
    EXPECT_GE(count("objHitbox"), std::min(before + 1, 5));
  }
  // From frame 0 at 1/3 frame per step, the last frame is reached after
  // 3 x (frame count - 1) steps, and the state moves on in the step after.
  EXPECT_EQ(steps, 3 * (frames - 1) + 1);
}

TEST_F(PlayerFormTest, HitboxesLiveFiveSteps) {
  press(key::F);
  h.step();
  ASSERT_EQ(count("objHitbox"), 1);
  // The blow goes on laying hitboxes, so the first one is followed by its id; a plain count would
  // not tell when it left. It counts as alive in the step that made it, which leaves four of the
  // eight steps below.
  int id = all("objHitbox").front()->id();
  int alive = 1;
  for (int i = 0; i < 8; ++i) {
    h.step();
    alive += world().find(id) != nullptr;
  }
  EXPECT_EQ(alive, 5);
}

TEST_F(PlayerFormTest, CoolDownIgnoresPunchesForTenStepsButNotKi) {
  comboPath(*this, h, player(), F, {});
  ASSERT_EQ(player().waitAttack, 1);
  press(key::F);  // step 1 of the cool-down
  EXPECT_EQ(player().state, ps::kNormal);
  // In a free Normal state G would win over X, as in GBeforeX. Here the cool-down drops the kick
  // and X gets its turn in the same step, so the flag blocks blows only.
  press({key::G, key::X});  // step 2: the kick is ignored, X still starts Ki
  EXPECT_EQ(player().state, ps::kKi);
  EXPECT_EQ(player().attack, 1);  // the ignored kick did not advance the cycle
}

TEST_F(PlayerFormTest, CoolDownEndsTenStepsAfterTheCombo) {
  comboPath(*this, h, player(), F, {});
  h.step(8);
  press(key::F);  // the ninth step after the combo ended
  EXPECT_EQ(player().state, ps::kNormal);
  EXPECT_EQ(player().waitAttack, 1);
  // The flag is cleared before the keys are read, so a press in the tenth step already starts a
  // punch: 8 steps, the ignored press and this one make ten.
  press(key::F);  // the tenth
  EXPECT_EQ(player().waitAttack, 0);
  EXPECT_EQ(player().state, ps::kAttack1);
}

TEST_F(PlayerFormTest, KickPressesFromNormalCycleThroughThreeKicks) {
  std::vector<int> starts, cycle;
  for (int i = 0; i < 4; ++i) {
    std::vector<int> path = comboPath(*this, h, player(), G, {});
    starts.push_back(path.front());
    // The cycle field tells which kick the next G from Normal starts: 1 gives 25, 2 gives 26, 3
    // gives 27. It moves on as the kick starts and goes from 3 back to 1.
    cycle.push_back(player().attack);
    h.step(10);  // the cool-down
  }
  EXPECT_EQ(starts, (std::vector<int>{25, 26, 27, 25}));
  EXPECT_EQ(cycle, (std::vector<int>{2, 3, 1, 2}));
}

TEST_F(PlayerFormTest, ChainsDoNotAdvanceTheKickCycle) {
  EXPECT_EQ(comboPath(*this, h, player(), F, {{{G}}, {{G}}}), (std::vector<int>{21, 26, 27, 18}));
  // The chain went through 26 and 27, yet the cycle still stands at 1: only a kick started from
  // Normal moves it, so the next G gives Kick1.
  EXPECT_EQ(player().attack, 1);
  h.step(10);
  EXPECT_EQ(comboPath(*this, h, player(), G, {}).front(), ps::kKick1);
}

// --- Ki ----------------------------------------------------------------------------

TEST_F(PlayerFormTest, KiWithTwelveEnergyFiresTwiceThenReturnsToNormal) {
  // Far enough that no blast arrives during the test: the first flies at most 29 steps of 45 px,
  // 1305 px of the 2000. With none removed, a rise in the count marks a shot.
  placeBoth(1700, 1000, 2000);
  player().maxPower = 12;
  hold({key::X});
  std::vector<long> shots;
  std::vector<double> energy;
  int seen = 0;
  long start = world().stepNumber();
  for (int i = 0; i < 30; ++i) {
    h.step();
    int n = count("objBullet");
    if (n > seen) {
      shots.push_back(world().stepNumber() - start);
      energy.push_back(player().maxPower);
      seen = n;
    }
    if (i == 0) {
      EXPECT_EQ(player().state, ps::kKi);
    }
  }
  // Entered in step 1, first blast in step 2, the second when the 10-step
  // cool-down has run out; the energy left (2) ends Ki in that same step.
  EXPECT_EQ(shots, (std::vector<long>{2, 12}));
  EXPECT_EQ(energy, (std::vector<double>{7, 2}));
  EXPECT_EQ(player().state, ps::kNormal);
  EXPECT_DOUBLE_EQ(player().maxPower, 2);
}

TEST_F(PlayerFormTest, KiEndsAtOnceBelowFiveEnergy) {
  player().maxPower = 4.5;
  hold({key::X});
  h.step(2);
  EXPECT_EQ(player().state, ps::kNormal);
  EXPECT_EQ(count("objBullet") + count("objBullet1"), 0);
  EXPECT_DOUBLE_EQ(player().maxPower, 4.5);
}

TEST_F(PlayerFormTest, ReleasingXLeavesKiAndTheCoolDownCarriesOver) {
  placeBoth(1700, 1000, 2000);
  hold({key::X});
  h.step(2);  // Ki, then the first blast
  EXPECT_EQ(count("objBullet"), 1);
  release({key::X});
  h.step();
  EXPECT_EQ(player().state, ps::kNormal);
  EXPECT_EQ(player().canShoot, 0);
  hold({key::X});
  h.step(4);
  EXPECT_EQ(player().state, ps::kKi);
  EXPECT_EQ(count("objBullet"), 1);  // still cooling down
  h.step(4);
  EXPECT_EQ(count("objBullet"), 1);
  // The cool-down goes on through Normal: one step after the release, four and four more in Ki,
  // and this one make ten since the first blast. Leaving and re-entering Ki therefore cannot speed
  // up the fire.
  h.step();  // the tenth step after the first blast
  EXPECT_EQ(count("objBullet"), 2);
}

struct BlastCase {
  const char* name;
  double opponentDx;
  const char* object;
  double spawnDx, speed;
};
void PrintTo(const BlastCase& c, std::ostream* os) { *os << c.name; }

class PlayerFormBlastTest : public PlayerFormTest, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(PlayerFormBlastTest, BlastLeavesTowardTheOpponent) {
  const BlastCase& c = GetParam();
  placeBoth(1700, 1000, c.opponentDx);
  player().xscale = 1;
  hold({key::X});
  h.step(2);
  std::vector<Instance*> blasts = all(c.object);
  ASSERT_EQ(blasts.size(), 1u);
  const Instance& b = *blasts.front();
  EXPECT_DOUBLE_EQ(b.hspeed, c.speed);
  EXPECT_DOUBLE_EQ(b.x - b.hspeed, 1700 + c.spawnDx);  // it has flown one step
  EXPECT_DOUBLE_EQ(b.y, 995);
  EXPECT_EQ(b.xscale, 1);  // a left blast is not mirrored
  EXPECT_EQ(player().xscale, 1);  // nor does the form turn
  EXPECT_EQ(spriteOf(player()), "sPersonajeKi");
  EXPECT_DOUBLE_EQ(player().maxPower, 95);
  EXPECT_EQ(player().b, b.id());
  EXPECT_TRUE(h.sawEvent("play soundKi"));
}

// The starting points are not mirrored: a blast to the right starts 10 px behind the form, at
// 1690, and is at 1735 when checked; one to the left starts at 1700 and is at 1655.
INSTANTIATE_TEST_SUITE_P(
    PlayerFormSides, PlayerFormBlastTest,
    ::testing::Values(BlastCase{"Right", 600, "objBullet", -10, 45},
                      BlastCase{"Left", -600, "objBullet1", 0, -45},
                      BlastCase{"SameXIsLeft", 0, "objBullet1", 0, -45}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerFormTest, BlastsThatMissLeaveOnceOutsideTheRoom) {
  placeBoth(3000, 1000, 0, -600);  // the opponent straight above: blasts fly left
  hold({key::X});
  h.step(2);
  ASSERT_EQ(count("objBullet1"), 1);
  // Released before the cool-down ends, so no second blast can be in flight when the count is
  // taken.
  h.up(key::X);
  h.step(75);  // 3000 px at 45 px per step, and a few more
  EXPECT_EQ(count("objBullet1"), 0);
}

// --- Charge ---------------------------------------------------------------------------

struct ChargeCase {
  double from;
  double after;
};
void PrintTo(const ChargeCase& c, std::ostream* os) { *os << "energy " << c.from; }

class PlayerFormChargeTest : public PlayerFormTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(PlayerFormChargeTest, ChargingStopsAtOrJustAboveAHundred) {
  chargeCloudRunning();
  player().maxPower = GetParam().from;
  hold({key::H});
  // The first step only enters Charge; the other five add 1 each while the energy is below 100.
  // The test comes before the addition, so 99.5 becomes 100.5 and then stops, 96 stops at 100
  // after four, and -3 gets all five and ends at 2. Energy already above 100 is not cut back.
  h.step(6);
  EXPECT_EQ(player().state, ps::kCharge);
  EXPECT_EQ(player().charge, 1);
  EXPECT_NEAR(player().maxPower, GetParam().after, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerFormEnergy, PlayerFormChargeTest,
                         ::testing::Values(ChargeCase{99.5, 100.5}, ChargeCase{100, 100},
                                           ChargeCase{96, 100}, ChargeCase{120, 120},
                                           ChargeCase{-3, 2}));

TEST_F(PlayerFormTest, ReleasingHEndsTheCharge) {
  chargeCloudRunning();
  player().maxPower = 50;
  player().hspeed = 9;
  hold({key::H});
  h.step();
  EXPECT_EQ(player().state, ps::kCharge);
  h.step();
  EXPECT_DOUBLE_EQ(player().hspeed, 0);
  EXPECT_EQ(spriteOf(player()), "sPersonajeCharge");
  EXPECT_TRUE(h.sawEvent("play soundAura"));
  release({key::H});
  // Clears what was recorded so far, so the stop of soundAura can only come from the release step.
  // That step still adds its 1: 50, then 51 in the second step, then 52.
  h.clearEvents();
  h.step();
  EXPECT_EQ(player().state, ps::kNormal);
  EXPECT_EQ(player().charge, 0);
  EXPECT_TRUE(h.sawEvent("stop soundAura"));
  EXPECT_DOUBLE_EQ(player().maxPower, 52);  // the release step still charged
  h.step();
  EXPECT_EQ(player().charge, 0);
  EXPECT_EQ(spriteOf(player()), "sPersonajeIDLE");
}

TEST_F(PlayerFormTest, OneChargeMakesOneCloud) {
  // Holding H for 20 steps must not make a cloud per step. The count means nothing until the
  // object is registered, hence the skip.
  if (!registered("objParticulasCarga")) GTEST_SKIP() << "the charge cloud object is not in the game yet";
  hold({key::H});
  h.step(20);
  EXPECT_EQ(count("objParticulasCarga"), 1);
}

// --- damage states, Dead -----------------------------------------------------------------

struct DamageLookCase {
  const char* opponentShows;
  const char* formShows;
};
void PrintTo(const DamageLookCase& c, std::ostream* os) { *os << c.opponentShows << " shows " << c.formShows; }

class PlayerFormDamageLookTest : public PlayerFormTest,
                                 public ::testing::WithParamInterface<DamageLookCase> {};

TEST_P(PlayerFormDamageLookTest, LightStunShowsTheBlowTaken) {
  show(opponent(), GetParam().opponentShows);
  // A sprite that no known blow leads to. If it is still there after the step, the opponent's
  // sprite was not one of the first three blows and the form's look was left alone, though its
  // frame speed is set all the same.
  show(player(), "sPersonajeGuard");
  player().state = ps::kDamage;
  h.step();
  EXPECT_EQ(spriteOf(player()), GetParam().formShows);
  EXPECT_DOUBLE_EQ(player().frameSpeed, 1.0 / 3);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerFormBlows, PlayerFormDamageLookTest,
    ::testing::Values(DamageLookCase{"sEnemigoCombo1Attack1", "sPersonajeDamage1"},
                      DamageLookCase{"sEnemigoCombo1Attack2", "sPersonajeDamage2"},
                      DamageLookCase{"sEnemigoCombo1Attack3", "sPersonajeDamage3"},
                      DamageLookCase{"sEnemigoCombo1Attack4", "sPersonajeGuard"},
                      DamageLookCase{"sEnemigoKi", "sPersonajeGuard"}));

struct PushCase {
  const char* name;
  int state;
  double x;
  double opponentDx;
  double facing;
  double dxPerStep;
};
void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }

class PlayerFormPushTest : public PlayerFormTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PlayerFormPushTest, DamageStatesPushAwayUnlessAWallIsBehind) {
  const PushCase& c = GetParam();
  placeBoth(c.x, 1000, c.opponentDx, c.opponentDx == 0 ? -600 : 0);
  player().xscale = c.facing;
  player().state = c.state;
  // Both are given values here so that the zeroes expected below prove a reset: being hit cancels
  // a special in progress and its charge.
  player().special = 1;
  player().specialPower = 40;
  player().hspeed = 2;  // left as it was
  h.step(3);
  // The push comes on top of the kept speed of 2. DamageOpponentRight: 1700 + 3 x (-0.9 + 2) =
  // 1703.3. Damage1OpponentRight: 1700 + 3 x (-10 + 2) = 1676. With a wall behind only the speed
  // is left: 25 + 6 = 31.
  EXPECT_NEAR(player().x, c.x + 3 * (c.dxPerStep + 2), 1e-9);
  EXPECT_EQ(player().special, 0);
  EXPECT_DOUBLE_EQ(player().specialPower, 0);
  EXPECT_EQ(player().charge, 0);
  EXPECT_EQ(player().state, c.state);
}

// At x 25 the left wall is close behind a form facing right, so the push is dropped in either
// direction. Facing left, the probe looks into open space and the push of -0.9 goes ahead, toward
// the wall.
INSTANTIATE_TEST_SUITE_P(
    PlayerFormStates, PlayerFormPushTest,
    ::testing::Values(PushCase{"DamageOpponentRight", ps::kDamage, 1700, 600, 1, -0.9},
                      PushCase{"DamageOpponentLeft", ps::kDamage, 1700, -600, -1, 0.9},
                      PushCase{"Damage1OpponentRight", ps::kDamage1, 1700, 600, 1, -10},
                      PushCase{"Damage1OpponentLeft", ps::kDamage1, 1700, -600, 1, 10},
                      // The probe looks behind the facing, not along the push.
                      PushCase{"DamageWallBehindFacing", ps::kDamage, 25, 600, 1, 0},
                      // Pushed away from the wall, yet held by it: the opponent at the
                      // same x counts as to the left.
                      PushCase{"Damage1WallBehindFacingPushingOut", ps::kDamage1, 25, 0, 1, 0},
                      PushCase{"DamageFacingAwayFromWall", ps::kDamage, 25, 600, -1, -0.9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerFormTest, KnockBackShowsItsOwnSprite) {
  player().state = ps::kDamage1;
  h.step();
  EXPECT_EQ(spriteOf(player()), "sPersonajeDamage4");
}

TEST_F(PlayerFormTest, DeadFallsFasterEachStepUntilTheFloorHoldsIt) {
  if (!registered("objEnd1")) GTEST_SKIP() << "the result banner is not in the game yet";
  placeBoth(1700, 1000, 600);
  player().vida = 0;
  std::vector<double> ys;
  for (int i = 0; i < 3; ++i) {
    h.step();
    ys.push_back(player().y);
  }
  // The fall begins in the same step in which the empty health is noticed, and gains 5 px per
  // step: 5, 10, 15. The 980 px down to 1980 are covered in the 20th step, so the 33 steps taken
  // before the next loop are ample.
  EXPECT_EQ(ys, (std::vector<double>{1005, 1015, 1030}));
  h.step(30);
  for (int i = 0; i < 60; ++i) {  // held at the bottom for the rest of the fight
    h.step();
    ASSERT_DOUBLE_EQ(player().y, 1980) << "step " << i;
    EXPECT_DOUBLE_EQ(player().hspeed, 0);
  }
  EXPECT_EQ(player().state, ps::kDead);
  EXPECT_EQ(spriteOf(player()), "sPersonajeDamage5");
}

TEST_F(PlayerFormTest, NothingTakesTheFormOutOfDead) {
  if (!registered("objEnd1")) GTEST_SKIP() << "the result banner is not in the game yet";
  player().vida = -3;
  h.step();
  player().setTimer(6, 1);
  hold({key::F, key::H});
  h.step(3);
  EXPECT_EQ(player().state, ps::kDead);
}

TEST_F(PlayerFormTest, EntranceHoldsItsLastFrame) {
  player().state = ps::kEntrance;
  player().frame = 0;
  h.step(200);
  EXPECT_EQ(player().state, ps::kEntrance);
  EXPECT_DOUBLE_EQ(player().frameSpeed, 0);
  // The frame may stop at a fraction, so only its whole part is compared. Unlike the opponent's
  // entrance, which loops from frame 22, this one stops with a frame speed of 0.
  EXPECT_EQ(static_cast<int>(player().frame), player().frameCount() - 1);
}

// --- clamp, result banner ------------------------------------------------------------------

struct ClampCase {
  double x, y, clampedX, clampedY;
};
void PrintTo(const ClampCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }

class PlayerFormClampTest : public PlayerFormTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(PlayerFormClampTest, ArenaClampHoldsTheForm) {
  const ClampCase& c = GetParam();
  place(player(), c.x, c.y);
  h.step();
  EXPECT_DOUBLE_EQ(player().x, c.clampedX);
  EXPECT_DOUBLE_EQ(player().y, c.clampedY);
}

// The form is held within 20 to 3980 and 20 to 1980. The last case lies on both limits and must
// not move.
INSTANTIATE_TEST_SUITE_P(
    PlayerFormEdges, PlayerFormClampTest,
                         ::testing::Values(ClampCase{3990, 1000, 3980, 1000},
                                           ClampCase{5, 1000, 20, 1000},
                                           ClampCase{1700, 1995, 1700, 1980},
                                           ClampCase{1700, -40, 1700, 20},
                                           ClampCase{3980, 1980, 3980, 1980}));

TEST_F(PlayerFormTest, OneResultBannerOnly) {
  if (!registered("objEnd1")) GTEST_SKIP() << "the result banner is not in the game yet";
  opponent().vida = 0;
  h.step();
  EXPECT_EQ(opponent().state, os::kWeek);
  ASSERT_EQ(count("objEnd1"), 1);
  EXPECT_DOUBLE_EQ(h.first("objEnd1")->x, 640);
  EXPECT_DOUBLE_EQ(h.first("objEnd1")->y, 320);
  player().vida = -1;
  // The player form goes down after the fight is already decided. It still enters Dead, but no
  // second banner appears and the first keeps the height of a won fight, 320.
  h.step(5);
  EXPECT_EQ(player().state, ps::kDead);
  EXPECT_EQ(count("objEnd1"), 1);
  EXPECT_DOUBLE_EQ(h.first("objEnd1")->y, 320);
}

TEST_F(PlayerFormTest, LostFightBannerStandsHigher) {
  if (!registered("objEnd1")) GTEST_SKIP() << "the result banner is not in the game yet";
  player().vida = 0;
  opponent().vida = 0;  // both out in the same step: the player's own test comes first
  h.step(3);
  ASSERT_EQ(count("objEnd1"), 1);
  // The height tells which defeat made the banner: 310 for the player form's, 320 for the
  // opponent's. With one banner at 310, the opponent's defeat in the same fight added none, though
  // its state still changes.
  EXPECT_DOUBLE_EQ(h.first("objEnd1")->y, 310);
  EXPECT_EQ(player().state, ps::kDead);
  EXPECT_EQ(opponent().state, os::kWeek);
}

TEST_F(PlayerFormTest, TimersEndTheirFlags) {
  player().thrown = 1;
  player().canShoot = 0;
  player().waitAttack = 1;
  // Timer 2 ends thrown, timer 4 allows the next blast and timer 7 ends the attack cool-down. They
  // are set to 3, 4 and 5 so that each runs out in a step of its own, and the checks in between
  // would show a timer that clears the wrong flag.
  player().setTimer(2, 3);
  player().setTimer(4, 4);
  player().setTimer(7, 5);
  h.step(2);
  EXPECT_EQ(player().thrown, 1);
  h.step();
  EXPECT_EQ(player().thrown, 0);
  EXPECT_EQ(player().canShoot, 0);
  h.step();
  EXPECT_EQ(player().canShoot, 1);
  EXPECT_EQ(player().waitAttack, 1);
  h.step();
  EXPECT_EQ(player().waitAttack, 0);
}

TEST_F(PlayerFormTest, RecordOnCreation) {
  sky::testing::GameHarness fresh("StageVesk1");
  auto& p = *fresh.first<PlayerForm>("sPersonaje");
  // Collected by name in a map, so that one comparison covers the whole record and a failure
  // prints both sides with their names. A fresh game is used because SetUp has already moved and
  // changed the fixture's own form.
  std::map<std::string, double> got{{"vida", p.vida}, {"maxPower", p.maxPower},
                                    {"specialPower", p.specialPower}, {"state", p.state},
                                    {"special", p.special}, {"clash", p.clash},
                                    {"thrown", p.thrown}, {"death", p.death},
                                    {"canAttack", p.canAttack}, {"waitAttack", p.waitAttack},
                                    {"canShoot", p.canShoot}, {"attack", p.attack},
                                    {"b", p.b}, {"shake", p.shake}};
  std::map<std::string, double> want{{"vida", 100}, {"maxPower", 100}, {"specialPower", 0},
                                     {"state", 17}, {"special", 0}, {"clash", 0},
                                     {"thrown", 0}, {"death", 0}, {"canAttack", 0},
                                     {"waitAttack", 0}, {"canShoot", 1}, {"attack", 1},
                                     {"b", 1}, {"shake", 0}};
  EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace skyduel_fighters
