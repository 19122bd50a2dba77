// Countdown timers: every armed timer of every eligible instance counts
// down by one step, then the handlers of those that ran out run, in instance
// and index order.
#include <cmath>

#include "compare.h"
#include "world.h"

namespace sky {

void Instance::setTimer(int index, double count) {
  if (index < 0 || index >= kTimerCount) return;
  double steps = std::floor(count + kEpsilon);  // 1.4 -> 1, 5.3 -> 5, 2.9999999 -> 3
  timers_[index] = steps >= 1 ? static_cast<int>(steps) : 0;
}

int Instance::timer(int index) const {
  if (index < 0 || index >= kTimerCount || timers_[index] <= 0) return -1;
  return timers_[index];
}

void World::runTimers() {
  // Count every timer down first, then run the handlers of those that ran out, so
  // a timer armed by a timer handler counts from the next step like any other.
  constexpr int kDue = -1;  // ran out, handler not run yet (setTimer overrides it)
  std::vector<Instance*> due;
  for (Instance* i : snapshot()) {
    if (!eligible(*i)) continue;
    bool any = false;
    for (int& t : i->timers_) {
      if (t > 0 && --t == 0) t = kDue;
      any = any || t == kDue;
    }
    if (any) due.push_back(i);
  }
  for (Instance* i : due)
    for (int t = 0; t < kTimerCount && eligible(*i); ++t)
      if (i->timers_[t] == kDue) {
        i->timers_[t] = 0;
        i->onTimer(t);
      }
}

}  // namespace sky
