// The cost of a real mixture: its curve built from the bubble points (for each bundled pair at
// one atmosphere, and for a pair the user composes), and a design and its text report on a built
// curve.
#include <benchmark/benchmark.h>

#include "design/column.h"
#include "report/text_report.h"
#include "thermo/mixtures.h"

namespace {

using mt::thermo::atmosphere;

void BundledMixtureCurve(benchmark::State& state) {
  const auto infos = mt::thermo::list_mixtures();
  const std::string name = infos.at(static_cast<std::size_t>(state.range(0))).name;
  state.SetLabel(name);
  for (auto _ : state) benchmark::DoNotOptimize(mt::thermo::bundled_mixture(name, atmosphere));
}
BENCHMARK(BundledMixtureCurve)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void CustomMixtureCurve(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(mt::thermo::custom_mixture(
        "ethanol,water", "nrtl", "b12=-55.17,b21=1340.0,alpha=0.3", atmosphere));
  }
}
BENCHMARK(CustomMixtureCurve)->Unit(benchmark::kMicrosecond);

/// Ethanol–water from saturated liquid, whose minimum reflux is a tangent pinch.
mt::design::DesignSpec tangent_pinched() {
  mt::design::DesignSpec in;
  in.xf = 0.2;
  in.xd = 0.8;
  in.xb = 0.02;
  in.reflux = 2;
  return in;
}

void DesignOnMixture(benchmark::State& state) {
  const auto curve = mt::thermo::bundled_mixture("ethanol-water", atmosphere);
  const mt::design::DesignSpec in = tangent_pinched();
  for (auto _ : state) benchmark::DoNotOptimize(mt::design::design_column(in, *curve));
}
BENCHMARK(DesignOnMixture)->Unit(benchmark::kMicrosecond);

/// The same design written as the text report, as `design --mixture` prints it.
void DesignReportOnMixture(benchmark::State& state) {
  const auto curve = mt::thermo::bundled_mixture("ethanol-water", atmosphere);
  mt::report::CurveInput input;
  input.mixture = curve->info().name;
  input.description = curve->describe();
  input.source = curve->info().source;
  const mt::design::DesignSpec in = tangent_pinched();
  for (auto _ : state) benchmark::DoNotOptimize(mt::report::text_report(mt::design::design_column(in, *curve), input));
}
BENCHMARK(DesignReportOnMixture)->Unit(benchmark::kMicrosecond);

}  // namespace
