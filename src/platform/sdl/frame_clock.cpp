/*
 * Turns a running tick counter into whole steps. stepsDue() counts the periods passed since next_
 * and moves next_ on, while sleepUntilNextStep() only reads it, so a loop asks for steps first and
 * sleeps after.
 */
#include "frame_clock.h"

#include <algorithm>

namespace sky::sdl {

namespace {
constexpr std::uint64_t kMillisPerSecond = 1000;
}

FrameClock::FrameClock(int stepsPerSecond, TimeSource time)
    : time_(std::move(time)),
      period_(std::max<std::uint64_t>(1, time_.frequency / std::max(1, stepsPerSecond))),
      next_(time_.counter()) {}

int FrameClock::stepsDue() {
  std::uint64_t now = time_.counter();
  if (now < next_) return 0;
  // With period_ 100 and next_ 1000, a counter of 1250 gives 250 / 100 + 1 = 3 steps, and next_
  // becomes 1300.
  std::uint64_t due = (now - next_) / period_ + 1;
  if (due > static_cast<std::uint64_t>(kMaxCatchUp)) {
    next_ = now + period_;  // the steps beyond the catch-up are dropped
    return kMaxCatchUp;
  }
  next_ += due * period_;
  return static_cast<int>(due);
}

void FrameClock::sleepUntilNextStep() {
  std::uint64_t now = time_.counter();
  if (now >= next_) return;
  std::uint64_t ms = (next_ - now) * kMillisPerSecond / time_.frequency;
  if (ms > 0) time_.delay(static_cast<std::uint32_t>(ms));
}

}  // namespace sky::sdl
