// The same room, seed and input give the same game, step for step.
#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/fixture.h"
#include "engine/input_script.h"
#include "engine/trace.h"
#include "platform/headless/headless_run.h"

namespace skytest {
namespace {

const char* kScript =
    "2 tap A\n"
    "5 down D\n"
    "9 click 320 200\n"
    "14 up D\n"
    "20 touch 1 down 10 10\n"
    "23 touch 1 move 400 300\n"
    "25 touch 1 up\n"
    "40 tap Enter\n";

// Each call builds its own Rig, so no world or generator state carries over between two runs. The
// fixture's hooks and journal are static and shared, which is why the tests call resetFixture
// first.
std::string tracedRun(std::uint64_t seed, long steps = 90) {
  Rig rig(seed);
  rig.world.start("rmDice");
  sky::InputScript script = sky::InputScript::parse(kScript, "dice.txt");
  std::ostringstream out;
  sky::TraceWriter trace(out);
  sky::headless::RunOptions options;
  options.steps = steps;
  options.input = &script;
  options.trace = &trace;
  EXPECT_EQ(sky::headless::run(rig.world, options), steps);
  return out.str();
}

TEST(Determinism, TheSameSeedAndInputGiveByteIdenticalTraces) {
  resetFixture();
  const std::string first = tracedRun(2024);
  const std::string second = tracedRun(2024);
  ASSERT_FALSE(first.empty());
  // One line for each of the 90 steps, so the comparison below cannot pass on two runs that both
  // broke off early.
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 90);
  EXPECT_EQ(first, second);
}

TEST(Determinism, ADifferentSeedGivesADifferentTrace) {
  resetFixture();
  EXPECT_NE(tracedRun(2024), tracedRun(2025));
}

TEST(Determinism, TheRunStopsWhenTheGameEnds) {
  resetFixture();
  Rig rig(1);
  rig.world.start("rmEmpty");
  sky::headless::RunOptions options;
  options.afterStep = [](sky::World& w, long step) {
    if (step == 4) w.endGame();
  };
  // Steps count from 0 and the one that ends the game is counted too: steps 0 to 4 make five.
  EXPECT_EQ(sky::headless::run(rig.world, options), 5);
}

}  // namespace
}  // namespace skytest
