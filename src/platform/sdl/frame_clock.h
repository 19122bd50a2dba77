#pragma once
// The fixed-step clock of the game loop: 30 steps a second by default. When
// the loop falls behind it catches up by at most four steps at a time and
// forgets the rest, so a stall never turns into a burst of fast play.
#include <SDL.h>

#include <cstdint>
#include <functional>

namespace sky::sdl {

// Where the clock reads the time and how it waits; SDL's by default.
struct TimeSource {
  std::function<std::uint64_t()> counter = [] { return SDL_GetPerformanceCounter(); };
  std::uint64_t frequency = SDL_GetPerformanceFrequency();
  std::function<void(std::uint32_t)> delay = [](std::uint32_t ms) { SDL_Delay(ms); };
};

class FrameClock {
 public:
  static constexpr int kStepsPerSecond = 30;
  static constexpr int kMaxCatchUp = 4;

  explicit FrameClock(int stepsPerSecond = kStepsPerSecond, TimeSource time = {});

  // How many steps to run now (0..kMaxCatchUp); the first call gives 1.
  int stepsDue();
  // Waits until the next step is due (at once when it already is).
  void sleepUntilNextStep();

 private:
  TimeSource time_;
  std::uint64_t period_;  // counter ticks per step
  std::uint64_t next_;    // counter value the next step is due at
};

}  // namespace sky::sdl
