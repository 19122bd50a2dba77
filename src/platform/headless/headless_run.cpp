/*
 * Input for step n goes in before the step; the trace, then afterStep, see its result under the
 * same zero-based n.
 */
#include "headless_run.h"

namespace sky::headless {

long run(World& world, const RunOptions& o) {
  long n = 0;
  while (!world.ended() && (o.steps < 0 || n < o.steps)) {
    if (o.input) o.input->feed(n, world.input());
    world.step();
    if (o.trace) o.trace->write(world, n);
    if (o.afterStep) o.afterStep(world, n);
    ++n;
  }
  return n;
}

}  // namespace sky::headless
