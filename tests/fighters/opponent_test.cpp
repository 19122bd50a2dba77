// The stage-1 opponent sPrueba: each state's entry and exit, the volley, the
// beam charge and fire, the teleport, the reels and the fall, the clamp and
// the entrance loop.
#include <set>

#include "stage1_fixture.h"

namespace skyduel_fighters {
namespace {

// The helpers put the opponent straight into a state, pick out objects that have just appeared and
// record the states passed through, so a test can check one transition without playing up to it.
class OpponentTest : public Stage1 {
 protected:
  // Player form at (1500, 1000); the opponent `dx` px to its right (negative: left).
  void start(int state, double dx, double dy = 0) {
    // The state is written directly, so no transition into it is played. A test that depends on a
    // facing, a speed or a timer which an earlier state would have left behind has to set it
    // itself.
    placeBoth(1500, 1000, dx, dy);
    opponent().state = state;
  }
  // New instances of an object that appeared in the last step.
  std::vector<Instance*> fresh(const std::string& object) {
    // insert reports whether the id was new, so an instance is returned once per test and not
    // again. Called after each step, this gives that step's arrivals; a first call made late also
    // returns everything still alive from before.
    std::vector<Instance*> out;
    for (Instance* i : all(object))
      if (seen_.insert(i->id()).second) out.push_back(i);
    return out;
  }
  // The states visited from the current one until `until` is reached.
  std::vector<int> pathUntil(int until, int limit = 300) {
    // The starting state is the first entry, and a state is added only when it differs from the
    // last one, so {3, 4, 5, 6, 2} says nothing about how many steps each lasted. A state entered
    // and left within one step would not show.
    std::vector<int> path{opponent().state};
    for (int i = 0; i < limit; ++i) {
      // The step comes before the test, so at least one step is taken even when the opponent is
      // already in `until`. If the limit runs out, the path ends without `until` and the caller's
      // comparison fails.
      h.step();
      if (opponent().state != path.back()) path.push_back(opponent().state);
      if (opponent().state == until) break;
    }
    return path;
  }

 private:
  std::set<int> seen_;
};

TEST_F(OpponentTest, TakesItsTurnBeforeThePlayerForm) {
  std::vector<std::string> order;
  for (Instance* i : world().instances())
    if (i->objectName() == "sPrueba" || i->objectName() == "sPersonaje") order.push_back(i->objectName());
  EXPECT_EQ(order, (std::vector<std::string>{"sPrueba", "sPersonaje"}));
}

TEST_F(OpponentTest, RecordOnCreation) {
  // A game of its own, read before the test asks for any step, so that nothing the fixture did to
  // its own opponent can colour the values.
  sky::testing::GameHarness fresh("StageVesk1");
  auto& o = *fresh.first<Opponent>("sPrueba");
  EXPECT_EQ(o.state, 0);
  EXPECT_DOUBLE_EQ(o.vida, 100);
  EXPECT_DOUBLE_EQ(o.maxPower, 300);
  EXPECT_DOUBLE_EQ(o.specialPower, 0);
  EXPECT_EQ(o.b, 1);
}

// --- Move --------------------------------------------------------------------------

struct ChaseCase {
  const char* name;
  double dx, dy;  // opponent minus player form
  double hspeed, vspeed;
  int dir;
  double facing;
};
// GoogleTest finds PrintTo by argument-dependent lookup and prints the parameter with it, so it
// must stay in the namespace of its type. Without it a failing case would be shown as raw bytes.
void PrintTo(const ChaseCase& c, std::ostream* os) { *os << c.name; }

class OpponentChaseTest : public OpponentTest, public ::testing::WithParamInterface<ChaseCase> {};

TEST_P(OpponentChaseTest, ApproachesAtEighteenLevelOrFourteenStraight) {
  const ChaseCase& c = GetParam();
  start(os::kMove, c.dx, c.dy);
  double x0 = opponent().x, y0 = opponent().y;
  h.step();
  EXPECT_NEAR(opponent().hspeed, c.hspeed, 1e-9);
  EXPECT_NEAR(opponent().vspeed, c.vspeed, 1e-9);
  EXPECT_NEAR(opponent().x, x0 + c.hspeed, 1e-9);
  EXPECT_NEAR(opponent().y, y0 + c.vspeed, 1e-9);
  EXPECT_EQ(opponent().dir, c.dir);
  EXPECT_EQ(opponent().xscale, c.facing);
  EXPECT_EQ(opponent().state, os::kMove);
  EXPECT_EQ(spriteOf(opponent()), c.hspeed != 0 ? "sEnemigoRight" : "sEnemigoEntrance");
}

// 18 applies only when both y are equal. With dx -300 and dy 1 the opponent is at 1001 and the
// form at 1000, so the 14 px are shared out along (300, -1): about 13.99992 across and -0.0467 up.
// In JustInsideVolleyRange, 831 px between centres less a 32 px body leaves a gap of 799, just
// short of the volley.
INSTANTIATE_TEST_SUITE_P(
    OpponentSides, OpponentChaseTest,
    ::testing::Values(
        ChaseCase{"PlayerRightLevel", -300, 0, 18, 0, 1, 1},
        ChaseCase{"PlayerLeftLevel", 300, 0, -18, 0, -1, -1},
        // The player form 1 px higher: straight toward it at 14 px per step.
        ChaseCase{"PlayerOnePixelHigher", -300, 1, 14 * 300 / std::hypot(300.0, 1.0),
                  -14 / std::hypot(300.0, 1.0), 1, 1},
        ChaseCase{"PlayerOnePixelLower", 300, -1, -14 * 300 / std::hypot(300.0, 1.0),
                  14 / std::hypot(300.0, 1.0), -1, -1},
        ChaseCase{"PlayerStraightBelow", 0, -300, 0, 14, 0, -1},
        ChaseCase{"JustInsideVolleyRange", -831, 0, 18, 0, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpponentTest, AtAGapOfExactlyFiveItNeitherChasesNorStrikes) {
  start(os::kMove, 37);  // boxes 5 px apart
  // Speeds that a level chase would replace with 18 or -18 and 0. They survive because the chase
  // needs a gap above 5 and the blow one below 5, so at 37 - 32 = 5 neither happens and timer 3
  // stays at -1.
  opponent().hspeed = 3;
  opponent().vspeed = -2;
  h.step();
  EXPECT_DOUBLE_EQ(opponent().hspeed, 3);
  EXPECT_DOUBLE_EQ(opponent().vspeed, -2);
  EXPECT_EQ(opponent().timer(3), -1);
  EXPECT_EQ(opponent().state, os::kMove);
}

TEST_F(OpponentTest, CloserThanFiveTheFirstBlowStartsNextStep) {
  start(os::kMove, 36);  // boxes 4 px apart
  opponent().hspeed = 0.5;  // kept: only the chase line sets speeds
  h.step();
  EXPECT_DOUBLE_EQ(opponent().hspeed, 0.5);
  // The first step only sets timer 3 and leaves the state alone; the timer runs out in the second
  // step and starts the blow. The drift of 0.5 widens the gap from 4 to 4.5, still under 5.
  EXPECT_EQ(opponent().timer(3), 1);
  EXPECT_EQ(opponent().state, os::kMove);
  h.step();
  EXPECT_EQ(opponent().state, os::kAttack);
}

struct RangeCase {
  const char* name;
  double gap;
  int state;
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class OpponentRangeTest : public OpponentTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(OpponentRangeTest, DistanceChoosesTheNextAction) {
  // The form stands far to the right so that the widest case still fits: a gap of 1700 puts the
  // opponent at 3500 - 1732 = 1768. From the usual 1500 it would lie at -232 and be clamped to 0,
  // which would shorten the gap.
  placeBoth(3500, 1000, -(GetParam().gap + kBodyWidth));
  opponent().state = os::kMove;
  opponent().maxPower = 300;
  opponent().hspeed = 2;  // neither the volley nor the teleport line touches it
  h.step();
  EXPECT_EQ(opponent().state, GetParam().state);
  EXPECT_DOUBLE_EQ(opponent().hspeed, 2);
}

// Both limits are strict: a volley needs a gap above 800 and below 1600, a teleport one above
// 1600. At exactly 800 and 1600 nothing is chosen and even the chase leaves the speed alone.
INSTANTIATE_TEST_SUITE_P(
    OpponentGaps, OpponentRangeTest,
                         ::testing::Values(RangeCase{"Volley", 900, os::kKi},
                                           RangeCase{"ExactlyEightHundred", 800, os::kMove},
                                           RangeCase{"NearTeleportRange", 1599, os::kKi},
                                           RangeCase{"ExactlySixteenHundred", 1600, os::kMove},
                                           RangeCase{"Teleport", 1700, os::kTeleport}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the combo -------------------------------------------------------------------------

struct ComboCase {
  const char* name;
  double gap;
  std::vector<int> path;
  // Hitboxes still alive when Move is reached, one for each blow struck, as none of them touches
  // the form.
  int hitboxesLeft;
};
void PrintTo(const ComboCase& c, std::ostream* os) { *os << c.name; }

class OpponentComboTest : public OpponentTest, public ::testing::WithParamInterface<ComboCase> {};

// The opponent straight above the form, its box `gap` px above the form's:
// its hitboxes, laid at its own height, do not reach the form.

TEST_P(OpponentComboTest, BlowsChainWhileWithinSeven) {
  start(os::kAttack, 0, -(GetParam().gap + kBodyHeight));
  opponent().xscale = 1;
  double x0 = opponent().x;
  EXPECT_EQ(pathUntil(os::kMove), GetParam().path);
  std::vector<Instance*> boxes = all("objHitbox2");
  ASSERT_EQ(static_cast<int>(boxes.size()), GetParam().hitboxesLeft);
  EXPECT_DOUBLE_EQ(boxes.front()->x, x0 - 3);
  EXPECT_DOUBLE_EQ(boxes.front()->y, 1000 - GetParam().gap - kBodyHeight);
  EXPECT_DOUBLE_EQ(opponent().x, x0);  // blows hold it still
}

// At the end of a blow a gap of 7 still chains, through all four; 8 lets the first blow finish and
// then goes back to Move.
INSTANTIATE_TEST_SUITE_P(
    OpponentGaps, OpponentComboTest,
                         ::testing::Values(ComboCase{"ExactlySeven", 7, {3, 4, 5, 6, 2}, 4},
                                           ComboCase{"Eight", 8, {3, 2}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpponentTest, FourthBlowReturnsToMoveEvenWhenTouching) {
  start(os::kAttack, 10);
  hold({key::J});  // the guarded form stays put
  std::vector<int> path = pathUntil(os::kMove);
  EXPECT_EQ(path, (std::vector<int>{3, 4, 5, 6, 2}));
  EXPECT_EQ(player().state, ps::kNormal);
  EXPECT_NEAR(player().vida, 98, 1e-9);  // four blows of 0.5
  EXPECT_NEAR(player().maxPower, 100.4, 1e-9);
  // A hitbox that connects is used up, unlike the ones that miss in BlowsChainWhileWithinSeven,
  // which are still there when Move is reached.
  EXPECT_EQ(count("objHitbox2"), 0);
  h.step(2);
  EXPECT_EQ(opponent().state, os::kAttack);  // and strikes again from Move
}

TEST_F(OpponentTest, EachBlowTakesThreeStepsPerFrame) {
  start(os::kAttack, 0, -(7 + kBodyHeight));
  int steps = 0, frames = 0;
  while (opponent().state == os::kAttack && steps < 100) {
    h.step();
    ++steps;
    // Read only while the first blow lasts, so that the count cannot come from another blow's
    // sprite.
    if (opponent().state == os::kAttack) frames = opponent().frameCount();
    // This must also hold in the step that moves on to kAttack2: the sprite follows the new state
    // later than the state itself changes.
    EXPECT_EQ(spriteOf(opponent()), "sEnemigoCombo1Attack1");
  }
  EXPECT_EQ(steps, 3 * (frames - 1) + 1);
  EXPECT_EQ(opponent().state, os::kAttack2);
}

// --- the volley ------------------------------------------------------------------------

struct VolleyCase {
  const char* name;
  double energy;
  int blasts;
  // Energy when the volley ends. It can go below zero, since a blast costs 30 but is fired with
  // less: 25 becomes -5.
  double left;
};
void PrintTo(const VolleyCase& c, std::ostream* os) { *os << c.name; }

class OpponentVolleyTest : public OpponentTest, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(OpponentVolleyTest, OneBlastEveryStepWhileTheEnergyLasts) {
  const VolleyCase& c = GetParam();
  start(os::kMove, -(900 + kBodyWidth));
  opponent().maxPower = c.energy;
  std::vector<long> steps;
  for (int i = 1; i <= 20; ++i) {
    h.step();
    if (!fresh("objBullet2").empty()) steps.push_back(i);
  }
  std::vector<long> want;
  for (int i = 0; i < c.blasts; ++i) want.push_back(3 + i);  // Move, Ki, then a blast each step
  EXPECT_EQ(steps, want);
  // Of the 20 steps, two go to Move and Ki and one to each blast; the rest add 1 each. Full: 0 +
  // (20 - 2 - 10) = 8. Hundred: 10 + 15 = 25. TwentyFive: -5 + 17 = 12. The max keeps a step for a
  // volley that ends without firing.
  EXPECT_NEAR(opponent().maxPower, c.left + (20 - 2 - std::max(c.blasts, 1)), 1e-9)
      << "then Charge adds 1 per step";
  EXPECT_EQ(opponent().state, os::kCharge);
}

INSTANTIATE_TEST_SUITE_P(
    OpponentEnergy, OpponentVolleyTest,
                         ::testing::Values(VolleyCase{"Full", 300, 10, 0},
                                           VolleyCase{"Hundred", 100, 3, 10},
                                           VolleyCase{"TwentyFive", 25, 1, -5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpponentTest, VolleyBelowTwentyGoesStraightToCharge) {
  start(os::kKi, -(900 + kBodyWidth));
  opponent().maxPower = 19;
  h.step(2);
  EXPECT_EQ(opponent().state, os::kCharge);
  EXPECT_EQ(count("objBullet2"), 0);
}

struct BlastSideCase {
  const char* name;
  double dx;
  double speed, facing;
};
void PrintTo(const BlastSideCase& c, std::ostream* os) { *os << c.name; }

class OpponentBlastTest : public OpponentTest, public ::testing::WithParamInterface<BlastSideCase> {};

TEST_P(OpponentBlastTest, BlastsLeaveTenPixelsLeftEitherWay) {
  const BlastSideCase& c = GetParam();
  start(os::kKi, c.dx);
  double x0 = opponent().x;
  h.step();
  EXPECT_EQ(opponent().xscale, c.facing);
  EXPECT_EQ(spriteOf(opponent()), "sEnemigoKi");
  EXPECT_TRUE(h.sawEvent("play soundKi"));
  h.step();
  std::vector<Instance*> blasts = all("objBullet2");
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_DOUBLE_EQ(blasts[0]->hspeed, c.speed);
  // The blast has already flown one step, so its speed is taken off to get back to where it was
  // made. PlayerRight: the opponent is at 568, the blast starts at 558 and is now at 603.
  EXPECT_DOUBLE_EQ(blasts[0]->x - blasts[0]->hspeed, x0 - 10);
  EXPECT_DOUBLE_EQ(blasts[0]->y, 995);
  EXPECT_EQ(blasts[0]->xscale, c.facing);
  EXPECT_EQ(opponent().b, blasts[0]->id());
  EXPECT_DOUBLE_EQ(opponent().maxPower, 270);
}

INSTANTIATE_TEST_SUITE_P(
    OpponentSides, OpponentBlastTest,
                         ::testing::Values(BlastSideCase{"PlayerRight", -932, 45, 1},
                                           BlastSideCase{"PlayerLeft", 932, -45, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Charge -----------------------------------------------------------------------------

struct ChargeCase {
  const char* name;
  double gap, energy;
  int state;
};
void PrintTo(const ChargeCase& c, std::ostream* os) { *os << c.name; }

class OpponentChargeTest : public OpponentTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(OpponentChargeTest, ChargesUntilAHundredOrThePlayerComesNear) {
  const ChargeCase& c = GetParam();
  start(os::kCharge, c.gap + kBodyWidth);
  opponent().maxPower = c.energy;
  opponent().hspeed = 4;
  h.step();
  EXPECT_DOUBLE_EQ(opponent().maxPower, c.energy + 1);
  EXPECT_DOUBLE_EQ(opponent().hspeed, 0);
  EXPECT_EQ(opponent().state, c.state);
  EXPECT_EQ(opponent().xscale, -1);  // faces the form on its left
  EXPECT_EQ(spriteOf(opponent()), "sEnemigoCharge");
  EXPECT_EQ(h.sawEvent("stop soundVeskAura"), c.state != os::kCharge);
}

// Nearness is decided first: at a gap of 150 an energy of 99 + 1 = 100 still leads to Move. Near
// means under 200, so 200 itself keeps charging. Once the energy is at 100 or more the gap
// chooses: the beam at 1000 and 1500, a teleport at 1600. 250 becomes 251, so Charge does not cap
// the energy.
INSTANTIATE_TEST_SUITE_P(
    OpponentGaps, OpponentChargeTest,
    ::testing::Values(ChargeCase{"NearBreaksOff", 150, 0, os::kMove},
                      ChargeCase{"NearWinsOverFull", 150, 99, os::kMove},
                      ChargeCase{"ExactlyTwoHundredKeepsCharging", 200, 50, os::kCharge},
                      ChargeCase{"FullStartsTheBeam", 1000, 99, os::kSpecial},
                      ChargeCase{"FullAtExactlyFifteenHundred", 1500, 99, os::kSpecial},
                      ChargeCase{"FullAndFarTeleports", 1600, 99, os::kTeleport},
                      ChargeCase{"NoUpperLimit", 1000, 250, os::kSpecial}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the beam ----------------------------------------------------------------------------

struct BeamCase {
  const char* name;
  double dx;
  const char* beam;
  double spawnDx, speed, facing;
};
void PrintTo(const BeamCase& c, std::ostream* os) { *os << c.name; }

class OpponentBeamTest : public OpponentTest, public ::testing::WithParamInterface<BeamCase> {};

TEST_P(OpponentBeamTest, ChargesFiftyStepsThenFiresOnce) {
  const BeamCase& c = GetParam();
  start(os::kSpecial, c.dx);
  player().y = 900;  // it keeps level with the form while charging
  std::vector<std::string> sprites;
  int fireStep = 0;
  for (int i = 1; i <= 60; ++i) {
    h.step();
    // Recorded after the step and only while still in kSpecial, so step 50, which already ends in
    // kSpecial1, is left out: 49 entries.
    if (opponent().state == os::kSpecial) sprites.push_back(spriteOf(opponent()));
    if (!fireStep && !fresh(c.beam).empty()) fireStep = i;
  }
  ASSERT_EQ(sprites.size(), 49u);  // level 100 in step 50 ends the charge
  // The charge rises by 2 per step, so the first look lasts up to a specialPower of 30 and the
  // second begins at 32.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(sprites[i], "sEnemigoSpecial") << "step " << i + 1;
  for (int i = 15; i < 49; ++i) EXPECT_EQ(sprites[i], "sEnemigoSpecial1") << "step " << i + 1;
  EXPECT_EQ(fireStep, 51);
  EXPECT_DOUBLE_EQ(opponent().y, 900);
  EXPECT_EQ(opponent().state, os::kSpecial1);
  EXPECT_EQ(spriteOf(opponent()), "sEnemigoSpecial2");
  // Firing empties the charge. That puts it below the 80 of BeamFireWaitsBelowEighty, which keeps
  // the beam from leaving a second time.
  EXPECT_DOUBLE_EQ(opponent().specialPower, 0);
  EXPECT_EQ(opponent().xscale, c.facing);
  std::vector<Instance*> beams = all(c.beam);
  ASSERT_EQ(beams.size(), 1u);  // it left once
  EXPECT_DOUBLE_EQ(beams[0]->hspeed, c.speed);
  EXPECT_DOUBLE_EQ(beams[0]->xscale, c.facing);
  EXPECT_DOUBLE_EQ(beams[0]->y, 900);
  // Made in step 51 and moved in that same step, the beam has flown ten steps by step 60.
  // PlayerRight: the opponent is at 300, the beam starts at 290 and is now at 290 + 10 x 35 = 640.
  EXPECT_DOUBLE_EQ(beams[0]->x - 10 * beams[0]->hspeed, opponent().x + c.spawnDx);
}

INSTANTIATE_TEST_SUITE_P(
    OpponentSides, OpponentBeamTest,
    ::testing::Values(BeamCase{"PlayerRight", -1200, "objVeskQoru", -10, 35, 1},
                      BeamCase{"PlayerLeft", 1200, "objVeskQoru2", 10, -35, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpponentTest, BeamChargeSoundStopsWhenFull) {
  start(os::kSpecial, -1200);
  opponent().specialPower = 96;
  h.step();
  EXPECT_TRUE(h.sawEvent("play soundVeskQoruCharge"));
  EXPECT_EQ(opponent().state, os::kSpecial);
  h.step();
  EXPECT_TRUE(h.sawEvent("stop soundVeskQoruCharge"));
  EXPECT_EQ(opponent().state, os::kSpecial1);
}

TEST_F(OpponentTest, BeamFireWaitsBelowEighty) {
  start(os::kSpecial1, -1200);
  opponent().specialPower = 79;
  h.step(3);
  EXPECT_EQ(count("objVeskQoru"), 0);
  EXPECT_EQ(opponent().state, os::kSpecial1);
  EXPECT_EQ(spriteOf(opponent()), "sEnemigoSpecial2");
}

// --- Teleport ----------------------------------------------------------------------------

struct TeleportCase {
  const char* name;
  double playerX;
  double landsAt;
};
void PrintTo(const TeleportCase& c, std::ostream* os) { *os << c.name; }

class OpponentTeleportTest : public OpponentTest, public ::testing::WithParamInterface<TeleportCase> {};

TEST_P(OpponentTeleportTest, LandsFiftyPixelsBesideTheForm) {
  const TeleportCase& c = GetParam();
  place(player(), c.playerX, 700);
  place(opponent(), 1000, 1000);
  opponent().state = os::kMove;
  h.step();
  ASSERT_EQ(opponent().state, os::kTeleport);
  // Move only chooses the teleport; the jump, the sound and the return to Move all come one step
  // later, with the teleport sprite still showing.
  h.step();
  EXPECT_DOUBLE_EQ(opponent().x, c.landsAt);
  EXPECT_DOUBLE_EQ(opponent().y, 700);
  EXPECT_EQ(opponent().state, os::kMove);
  EXPECT_EQ(spriteOf(opponent()), "sEnemigoTeleport2");
  EXPECT_TRUE(h.sawEvent("play soundTeleport2"));
}

// The opponent lands 50 px right of the form unless a body 100 px to its right would meet the
// wall; then it lands 50 px left. At 3910 that body spans 3994 to 4026 and touches, giving 3860;
// at 3870 it ends at 3986, giving 3920.
INSTANTIATE_TEST_SUITE_P(
    OpponentWalls, OpponentTeleportTest,
    ::testing::Values(TeleportCase{"OpenSpaceRight", 3000, 3050},
                      // The right wall starts at 3996: a box at x + 100 would touch it.
                      TeleportCase{"WallToTheRight", 3910, 3860},
                      TeleportCase{"WallJustOutOfReach", 3870, 3920}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpponentTest, TeleportKeepsItsSpeeds) {
  start(os::kTeleport, 800);
  opponent().hspeed = 5;
  opponent().vspeed = -1;
  h.step();
  EXPECT_DOUBLE_EQ(opponent().hspeed, 5);
  EXPECT_DOUBLE_EQ(opponent().vspeed, -1);
  EXPECT_DOUBLE_EQ(opponent().x, 1550 + 5);
}

// --- reels and the fall --------------------------------------------------------------------

struct ReelCase {
  const char* name;
  int state;
  double x, playerX;
  double dxPerStep, facing;
};
void PrintTo(const ReelCase& c, std::ostream* os) { *os << c.name; }

class OpponentReelTest : public OpponentTest, public ::testing::WithParamInterface<ReelCase> {};

TEST_P(OpponentReelTest, ReelsAwayFromTheForm) {
  const ReelCase& c = GetParam();
  place(player(), c.playerX, 1000);
  place(opponent(), c.x, 1000);
  opponent().state = c.state;
  opponent().hspeed = 4;  // Damage keeps it, Damage1 zeroes it
  opponent().vspeed = 6;
  h.step();
  double keep = c.state == os::kDamage ? 4 : 0;
  // ThrownPlayerRight: 1500 - 20 + 4 = 1484. StunnedPlayerRight: 1500 - 0.2 + 0 = 1499.8. Against
  // the wall the push is dropped and only the 4 is left, giving 24.
  EXPECT_NEAR(opponent().x, c.x + c.dxPerStep + keep, 1e-9);
  EXPECT_DOUBLE_EQ(opponent().vspeed, 0);
  EXPECT_EQ(opponent().xscale, c.facing);
  EXPECT_EQ(opponent().state, c.state);
}

INSTANTIATE_TEST_SUITE_P(
    OpponentStates, OpponentReelTest,
    ::testing::Values(ReelCase{"ThrownPlayerRight", os::kDamage, 1500, 1800, -20, 1},
                      ReelCase{"ThrownPlayerLeft", os::kDamage, 1500, 1200, 20, -1},
                      ReelCase{"ThrownSameXCountsAsLeft", os::kDamage, 1500, 1500, 20, -1},
                      // The point 20 px behind lies in the left wall: no push.
                      ReelCase{"ThrownAgainstTheWall", os::kDamage, 20, 1000, 0, 1},
                      ReelCase{"StunnedPlayerRight", os::kDamage1, 1500, 1800, -0.2, 1},
                      ReelCase{"StunnedPlayerLeft", os::kDamage1, 1500, 1200, 0.2, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpponentTest, ThrownShowsItsKnockBackSprite) {
  start(os::kDamage, 600);
  h.step();
  EXPECT_EQ(spriteOf(opponent()), "sEnemigoDamage4");
}

struct RecoverCase {
  int state;
};

class OpponentRecoverTest : public OpponentTest, public ::testing::WithParamInterface<int> {};

TEST_P(OpponentRecoverTest, TimerTwoEndsTheReel) {
  start(GetParam(), 600);
  // A timer set to 4 runs out in the fourth step, so three steps still show the reel. The pushes
  // add at most 80 px to a gap of 568, which stays under 800, so Move does not go on to a volley
  // in the last step.
  opponent().setTimer(2, 4);
  std::vector<int> states;
  for (int i = 0; i < 5; ++i) {
    h.step();
    states.push_back(opponent().state);
  }
  EXPECT_EQ(states, (std::vector<int>{GetParam(), GetParam(), GetParam(), os::kMove, os::kMove}));
}

INSTANTIATE_TEST_SUITE_P(
    OpponentStates, OpponentRecoverTest, ::testing::Values(os::kDamage, os::kDamage1));

TEST_F(OpponentTest, ThrownWithNoHealthLeftFalls) {
  if (!registered("objEnd1")) GTEST_SKIP() << "the result banner is not in the game yet";
  start(os::kDamage, 600);
  opponent().vida = -0.1;
  h.step();
  EXPECT_EQ(opponent().state, os::kWeek);
  EXPECT_EQ(player().timer(0), -1);  // only the stun state arms the advert timer
}

TEST_F(OpponentTest, StunnedWithNoHealthLeftArmsThePlayersAdvertTimer) {
  if (!registered("objEnd1")) GTEST_SKIP() << "the result banner is not in the game yet";
  start(os::kDamage1, 600);
  opponent().vida = 0;
  h.step();
  EXPECT_EQ(opponent().state, os::kWeek);
  EXPECT_EQ(player().timer(0), 5 * 30);
  EXPECT_EQ(count("objEnd1"), 1);
}

TEST_F(OpponentTest, WeekFallsFiftyPixelsAStepUntilTheFloorHoldsIt) {
  start(os::kWeek, 600);
  opponent().hspeed = 3;  // left as it was
  std::vector<double> ys;
  for (int i = 0; i < 3; ++i) {
    h.step();
    ys.push_back(opponent().y);
  }
  EXPECT_EQ(ys, (std::vector<double>{1050, 1100, 1150}));
  EXPECT_NEAR(opponent().hspeed, 3, 1e-9);
  EXPECT_EQ(spriteOf(opponent()), "sEnemigoDamage5");
  // From 1150 the remaining 850 px take 17 steps; 20 leave a margin. After that 2000, the lower
  // limit of the clamp, must hold in every step.
  h.step(20);
  for (int i = 0; i < 30; ++i) {
    h.step();
    ASSERT_DOUBLE_EQ(opponent().y, 2000) << "step " << i;
  }
  EXPECT_EQ(opponent().state, os::kWeek);
}

// --- Entrance, Idle, unknown states, clamp ------------------------------------------------

TEST_F(OpponentTest, EntranceLoopsFromFrameTwentyTwo) {
  opponent().state = os::kEntrance;
  opponent().frame = 0;
  double highest = 0;
  bool looped = false;
  double last = 0;
  for (int i = 0; i < 300; ++i) {
    h.step();
    double f = opponent().frame;
    highest = std::max(highest, f);
    // Between loops the frame only rises, so a drop marks the jump back. It goes to 22 and still
    // gets that step's 0.4, hence 22.4.
    if (f < last) {
      looped = true;
      EXPECT_NEAR(f, 22 + 0.4, 1e-6) << "step " << i;
    }
    if (looped) {
      EXPECT_GE(f, 22);
    }
    last = f;
  }
  EXPECT_TRUE(looped);
  EXPECT_LT(highest, opponent().frameCount());
  EXPECT_GE(highest, opponent().frameCount() - 1);
  EXPECT_DOUBLE_EQ(opponent().frameSpeed, 0.4);
  EXPECT_EQ(opponent().xscale, -1);  // faces the form on its left
  EXPECT_EQ(opponent().state, os::kEntrance);
}

class OpponentInertTest : public OpponentTest, public ::testing::WithParamInterface<int> {};

TEST_P(OpponentInertTest, StatesWithoutAScriptLeaveItDrifting) {
  start(GetParam(), 600);
  opponent().hspeed = 5;
  show(opponent(), "sEnemigoKi");
  h.step(3);
  EXPECT_EQ(opponent().state, GetParam());
  EXPECT_DOUBLE_EQ(opponent().x, 2100 + 15);
  EXPECT_EQ(spriteOf(opponent()), "sEnemigoKi");
}

// Besides kIdle these are bare state numbers, one of them negative. They must fall through
// quietly: no default action, no new sprite and no change of state, while hspeed goes on moving
// the opponent.
INSTANTIATE_TEST_SUITE_P(
    OpponentStates, OpponentInertTest, ::testing::Values(os::kIdle, 16, -1, 99));

struct ClampCase {
  double x, y, clampedX, clampedY;
};
void PrintTo(const ClampCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }

class OpponentClampTest : public OpponentTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(OpponentClampTest, ClampIsWiderThanThePlayerForms) {
  const ClampCase& c = GetParam();
  place(opponent(), c.x, c.y);
  h.step();
  EXPECT_DOUBLE_EQ(opponent().x, c.clampedX);
  EXPECT_DOUBLE_EQ(opponent().y, c.clampedY);
}

// The limits are 0 to 4000 and 0 to 2000. 3990 and 1995 stay put here, whereas the player form's
// clamp would pull them in to 3980 and 1980.
INSTANTIATE_TEST_SUITE_P(
    OpponentEdges, OpponentClampTest,
                         ::testing::Values(ClampCase{-50, 1000, 0, 1000},
                                           ClampCase{4100, 1000, 4000, 1000},
                                           ClampCase{3990, 1000, 3990, 1000},
                                           ClampCase{2000, 2100, 2000, 2000},
                                           ClampCase{2000, 1995, 2000, 1995},
                                           ClampCase{2000, -30, 2000, 0}));

}  // namespace
}  // namespace skyduel_fighters
