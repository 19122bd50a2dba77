// The fixed-step clock, on a counter the test moves by hand.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/frame_clock.h"

namespace skytest {
namespace {

// 3000 ticks a second: one step of a 30-step clock is 100 ticks.
struct FakeTime {
  std::uint64_t now = 1000;
  std::vector<std::uint32_t> sleeps;
  sky::sdl::TimeSource source() {
    return sky::sdl::TimeSource{[this] { return now; }, 3000,
                                [this](std::uint32_t ms) { sleeps.push_back(ms); }};
  }
};

TEST(SdlFrameClock, RunsThirtyStepsASecond) {
  FakeTime t;
  sky::sdl::FrameClock clock(30, t.source());
  EXPECT_EQ(clock.stepsDue(), 1);  // the first step at once
  EXPECT_EQ(clock.stepsDue(), 0);
  t.now += 99;
  EXPECT_EQ(clock.stepsDue(), 0);
  t.now += 1;
  EXPECT_EQ(clock.stepsDue(), 1);
  t.now += 250;  // 2.5 steps later
  EXPECT_EQ(clock.stepsDue(), 2);
  t.now += 50;   // the half step completes the third
  EXPECT_EQ(clock.stepsDue(), 1);
}

TEST(SdlFrameClock, PolledOftenItGivesThirtyStepsInASecond) {
  FakeTime t;
  sky::sdl::FrameClock clock(30, t.source());
  int total = 0;
  for (int tick = 0; tick < 3000; ++tick, ++t.now) total += clock.stepsDue();
  EXPECT_EQ(total, 30);
}

TEST(SdlFrameClock, CatchesUpByAtMostFourSteps) {
  FakeTime t;
  sky::sdl::FrameClock clock(30, t.source());
  clock.stepsDue();
  t.now += 100 * 50;  // a long stall
  EXPECT_EQ(clock.stepsDue(), 4);
  EXPECT_EQ(clock.stepsDue(), 0);  // the rest are dropped
  t.now += 100;
  EXPECT_EQ(clock.stepsDue(), 1);
  t.now += 400;  // exactly four behind is still caught up in full
  EXPECT_EQ(clock.stepsDue(), 4);
  EXPECT_EQ(clock.stepsDue(), 0);
}

TEST(SdlFrameClock, SleepsUntilTheNextStep) {
  FakeTime t;
  sky::sdl::FrameClock clock(30, t.source());
  clock.stepsDue();
  clock.sleepUntilNextStep();  // 100 ticks = 33 ms
  t.now += 70;
  clock.sleepUntilNextStep();  // 30 ticks = 10 ms
  t.now += 30;
  clock.sleepUntilNextStep();  // due now: no sleep
  EXPECT_EQ(t.sleeps, (std::vector<std::uint32_t>{33, 10}));
}

}  // namespace
}  // namespace skytest
