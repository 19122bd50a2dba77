// Cost of one step of the runtime, without drawing and with drawing into
// the null canvas (the handlers still run).
#include <benchmark/benchmark.h>

#include "bench_world.h"

namespace {

void stepOnly(benchmark::State& state, bench::BenchRoom room) {
  bench::BenchWorld b(room);
  b.world->setDrawing(false);
  for (auto _ : state) b.world->step();
  state.counters["instances"] = static_cast<double>(b.world->instances().size());
}

void stepWithNullDraw(benchmark::State& state, bench::BenchRoom room) {
  bench::BenchWorld b(room);
  for (auto _ : state) b.world->step();
}

BENCHMARK_CAPTURE(stepOnly, fight, bench::BenchRoom::Fight)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stepOnly, stress, bench::BenchRoom::Stress)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stepWithNullDraw, fight, bench::BenchRoom::Fight)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stepWithNullDraw, stress, bench::BenchRoom::Stress)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
