// The twelve countdown timers of an instance.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fixture.h"

namespace skytest {
namespace {

using ::testing::ElementsAre;
using TimersTest = WorldTest;

// Steps run (1-based) until each "timer" line appears in the journal.
std::vector<int> firingSteps(sky::World& w, const std::string& line, int maxSteps) {
  std::vector<int> out;
  for (int n = 1; n <= maxSteps; ++n) {
    // Comparing the count before and after the step leaves out lines that were in the journal
    // already. A step in which the line appears twice still gives one entry.
    int before = journalCount(line);
    w.step();
    if (journalCount(line) > before) out.push_back(n);
  }
  return out;
}

struct CountCase {
  double count;
  int armed;       // timer() right after setting; -1 when not armed
  int firesAfter;  // steps; 0 when it never fires
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << "count " << c.count; }

class TimerCounts : public WorldTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(TimerCounts, CountIsInWholeStepsWithTheFractionDropped) {
  const CountCase c = GetParam();
  Actor& a = make<Actor>("a");
  a.setTimer(4, c.count);
  EXPECT_EQ(a.timer(4), c.armed);
  // Ten steps go past the largest count in the table, 7, so an empty result means that the timer
  // never fires.
  std::vector<int> fired = firingSteps(world, "a timer 4", 10);
  if (c.firesAfter == 0)
    EXPECT_TRUE(fired.empty());
  else
    EXPECT_THAT(fired, ElementsAre(c.firesAfter));
}

// The fraction is dropped with a small tolerance: 5.3 gives 5, but 2.9999999 counts as 3. Anything
// that comes out below one step, such as 0.9, leaves the timer unarmed and reading -1.
INSTANTIATE_TEST_SUITE_P(Counts, TimerCounts,
                         ::testing::Values(CountCase{1, 1, 1}, CountCase{1.4, 1, 1}, CountCase{5.3, 5, 5},
                                           CountCase{2.9999999, 3, 3}, CountCase{7, 7, 7},
                                           CountCase{0.9, -1, 0}, CountCase{0, -1, 0},
                                           CountCase{-4, -1, 0}));

TEST_F(TimersTest, TheCountGoesDownOncePerStep) {
  Actor& a = make<Actor>("a");
  a.setTimer(0, 4);
  std::vector<int> left;
  for (int n = 0; n < 5; ++n) {
    world.step();
    left.push_back(a.timer(0));
  }
  // The timer fires in the fourth step and from then on reads -1, the unarmed value. It never
  // shows 0.
  EXPECT_THAT(left, ElementsAre(3, 2, 1, -1, -1));
}

TEST_F(TimersTest, SettingAgainRestartsTheCount) {
  Actor& a = make<Actor>("a");
  a.setTimer(2, 3);
  steps(2);
  // One step was left on the old count. The new count replaces it, so the timer fires three steps
  // from here and not in the next one.
  a.setTimer(2, 3);
  std::vector<int> fired = firingSteps(world, "a timer 2", 8);
  EXPECT_THAT(fired, ElementsAre(3));
}

TEST_F(TimersTest, SettingBelowOneDisarms) {
  Actor& a = make<Actor>("a");
  a.setTimer(1, 2);
  world.step();
  // One step was left here as well, so without this call the timer would fire in the first of the
  // four steps below.
  a.setTimer(1, 0);
  steps(4);
  EXPECT_TRUE(journalWith("a timer").empty());
}

TEST_F(TimersTest, EachArmedTimerFiresExactlyOnce) {
  Actor& a = make<Actor>("a");
  // The counts run 1, 2, 3, 1 and so on, so several timers fall due in the same step. Ten steps
  // leave ample time for a second firing to show.
  for (int t = 0; t < sky::kTimerCount; ++t) a.setTimer(t, 1 + t % 3);
  steps(10);
  for (int t = 0; t < sky::kTimerCount; ++t)
    EXPECT_EQ(journalCount("a timer " + std::to_string(t)), 1) << "timer " << t;
}

TEST_F(TimersTest, TimersRunOutInIndexOrderAndInstanceOrder) {
  Actor& a = make<Actor>("a");
  Actor& b = make<Actor>("b");
  // The timers are armed out of index order, and b's before a's, so the expected order cannot
  // simply be the order of arming.
  for (int t : {11, 5, 0, 3}) b.setTimer(t, 1);
  for (int t : {7, 2}) a.setTimer(t, 1);
  world.step();
  EXPECT_THAT(journalWith(" timer "),
              ElementsAre("a timer 2", "a timer 7", "b timer 0", "b timer 3", "b timer 5", "b timer 11"));
}

TEST_F(TimersTest, AHandlerReArmingItsOwnTimerRepeatsIt) {
  Actor& a = make<Actor>("a");
  a.setTimer(0, 2);
  // The count set inside the handler must survive the end of the timer's own firing. If the timer
  // were cleared after the handler returned, it would fire once and stop.
  Actor::timerHook = [](Actor& self, int t) { self.setTimer(t, 2); };
  EXPECT_THAT(firingSteps(world, "a timer 0", 7), ElementsAre(2, 4, 6));
}

TEST_F(TimersTest, ATimerArmedByATimerHandlerCountsFromTheNextStep) {
  // Timer 0 arms timer 1 of the same instance, and timer 0 of a later one, for one step:
  // both run out one step later, not in the step that armed them.
  Actor& a = make<Actor>("a");
  Actor& b = make<Actor>("b");
  a.setTimer(0, 1);
  Actor::timerHook = [&](Actor& self, int t) {
    // Only the first firing arms others. Without this check the two newly armed timers would arm
    // timers again when they fire.
    if (&self == &a && t == 0) {
      a.setTimer(1, 1);
      b.setTimer(0, 1);
    }
  };
  world.step();
  EXPECT_THAT(journalWith(" timer "), ElementsAre("a timer 0"));
  // Still the full count of 1: the step that armed these timers has not counted them down,
  // although their turn comes after timer 0 of a.
  EXPECT_EQ(a.timer(1), 1);
  EXPECT_EQ(b.timer(0), 1);
  journal().clear();
  world.step();
  EXPECT_THAT(journalWith(" timer "), ElementsAre("a timer 1", "b timer 0"));
}

TEST_F(TimersTest, AHandlerCanDisarmOrRestartATimerDueInTheSameStep) {
  Actor& a = make<Actor>("a");
  a.setTimer(0, 1);
  a.setTimer(1, 1);
  a.setTimer(2, 1);
  Actor::timerHook = [](Actor& self, int t) {
    if (t == 0) {
      self.setTimer(1, 0);  // disarmed before its turn: it does not fire
      self.setTimer(2, 3);  // restarted: it fires three steps later
    }
  };
  // Timer 0 fires in step 1 and gives timer 2 a fresh count of 3, so timer 2 fires in step 1 + 3 =
  // 4. The journal must show no line for timer 1 in all six steps.
  std::vector<int> fired2 = firingSteps(world, "a timer 2", 6);
  EXPECT_EQ(journalCount("a timer 0"), 1);
  EXPECT_EQ(journalCount("a timer 1"), 0);
  EXPECT_THAT(fired2, ElementsAre(4));
}

TEST_F(TimersTest, TimerSetInAStepHandlerRunsOutThatManyStepsLater) {
  make<Actor>("a");
  Actor::stepHook = [this](Actor& self) {
    // 2.5 is cut to 2. Step handlers run after the timers, so the count goes down in the second
    // and third steps and the timer fires in the third.
    if (world.stepNumber() == 0) self.setTimer(6, 2.5);
  };
  EXPECT_THAT(firingSteps(world, "a timer 6", 6), ElementsAre(3));  // armed in the first step
}

}  // namespace
}  // namespace skytest
