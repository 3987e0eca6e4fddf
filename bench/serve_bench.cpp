// The explorer's answers without the network: a design's JSON (target: well under 1 ms at the
// 99th percentile with the HTTP round trip, which bench/serve_load.sh measures with wrk) and
// the SVG plot (target: within 10 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "serve/api.h"

namespace {

void answer_of(benchmark::State& state, const std::string& target) {
  for (auto _ : state) {
    auto response = mt::serve::answer({"GET", target, "", ""});
    if (response.status != 200) state.SkipWithError(response.body.c_str());
    benchmark::DoNotOptimize(response);
  }
}

void BM_ExplorerDesign(benchmark::State& state) {
  answer_of(state, "/api/design?xf=0.5&xd=0.9&xb=0.1&reflux=2&alpha=2.5");
}
BENCHMARK(BM_ExplorerDesign);

void BM_ExplorerDesignMixture(benchmark::State& state) {
  answer_of(state, "/api/design?xf=0.3&xd=0.8&xb=0.05&reflux=3&mixture=ethanol-water");
}
BENCHMARK(BM_ExplorerDesignMixture);

void BM_ExplorerPlotSvg(benchmark::State& state) {
  answer_of(state, "/api/plot.svg?xf=0.5&xd=0.9&xb=0.1&reflux=2&alpha=2.5");
}
BENCHMARK(BM_ExplorerPlotSvg)->Unit(benchmark::kMillisecond);

}  // namespace
