// A reflux sweep of 1000 points over the typical column, R/Rmin from 1.05 to 4 (aim: under
// 5 ms), and the reflux for a given number of stages, bracketed and bisected.
#include <benchmark/benchmark.h>

#include "design/constant_alpha.h"
#include "design/sweep.h"

namespace {

using mt::design::DesignSpec;
using mt::design::RefluxRange;

const DesignSpec typical{0.5, 0.9, 0.1, 1, std::nullopt, std::nullopt, 1, {}};

void Sweep1000(benchmark::State& state) {
  const mt::design::ConstantAlpha curve(2.5);
  const RefluxRange range{RefluxRange::Of::reflux_factor, 1.05, 4, 1000, false};
  for (auto _ : state) benchmark::DoNotOptimize(mt::design::sweep_reflux(typical, curve, range));
}
BENCHMARK(Sweep1000)->Unit(benchmark::kMillisecond);

void RefluxForStages(benchmark::State& state) {
  const mt::design::ConstantAlpha curve(2.5);
  for (auto _ : state) benchmark::DoNotOptimize(mt::design::reflux_for_stages(typical, curve, 12));
}
BENCHMARK(RefluxForStages)->Unit(benchmark::kMicrosecond);

}  // namespace
