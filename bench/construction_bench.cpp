// The construction's cost: a whole design drawn into the framebuffer, and the stepping alone.
// Note: check_faults (construction/arithmetic.h) is inline, reading the x87 status word in place:
// a formula's check is on the hot path of both.
#include <benchmark/benchmark.h>

#include "construction/diagram.h"
#include "construction/operating_lines.h"
#include "construction/stepping.h"
#include "raster/headless_surface.h"

namespace {

const mt::DesignInputs typical{0.5f, 0.9f, 0.1f, 1, 2.0f, 2.5f};

void WholeConstruction(benchmark::State& state) {
  mt::HeadlessSurface s;
  for (auto _ : state) {
    s.reopen();
    benchmark::DoNotOptimize(mt::draw_diagram(s.surface, typical));
    benchmark::DoNotOptimize(s.surface.framebuffer().pixels.data());
  }
}
BENCHMARK(WholeConstruction);

void StepStages(benchmark::State& state) {
  mt::HeadlessSurface s;
  const mt::OperatingLines lines = mt::drawoperatinglines(s.surface, typical);
  std::size_t runs = 0;
  for (auto _ : state) {
    if (++runs % 4096 == 0) {
      state.PauseTiming();
      s.reopen();  // empties the log now and then, so it stays small
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(mt::stepstages(s.surface, typical.xd, typical.xb, typical.a, lines));
  }
}
BENCHMARK(StepStages);

}  // namespace
