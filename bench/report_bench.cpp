// The writers' cost for the typical column: each report format from a finished design, and
// the diagram drawn into each plot format in memory (no file).
//
// Notes on the shape of the code measured here:
// - The shortest writer (design/decimal.cpp): Dragonbox's digits in the standard's layout take
//   two thirds of std::to_chars's time.
// - The plot's PNG goes through the program's own encoder at zlib's fastest level: Cairo's own
//   writer deflates at the default level, four times slower for a few tenths smaller a file.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "design/column.h"
#include "design/constant_alpha.h"
#include "report/design_json.h"
#include "report/plot/mccabe_thiele_plot.h"
#include "report/stage_csv.h"
#include "report/text_report.h"

namespace {

struct Typical {
  mt::design::ConstantAlpha curve{2.5};
  mt::report::CurveInput input{2.5, "", ""};
  mt::design::DesignResult result =
      mt::design::design_column({0.5, 0.9, 0.1, 1, 2.0, std::nullopt, 1, {}}, curve);
};

void TextReport(benchmark::State& state) {
  const Typical t;
  for (auto _ : state) benchmark::DoNotOptimize(mt::report::text_report(t.result, t.input));
}
BENCHMARK(TextReport);

void JsonReport(benchmark::State& state) {
  const Typical t;
  for (auto _ : state) benchmark::DoNotOptimize(mt::report::design_json(t.result, t.input).dump(2));
}
BENCHMARK(JsonReport);

void CsvReport(benchmark::State& state) {
  const Typical t;
  for (auto _ : state) benchmark::DoNotOptimize(mt::report::stage_csv(t.result));
}
BENCHMARK(CsvReport);

void Diagram(benchmark::State& state) {
  const Typical t;
  const auto format = static_cast<mt::report::PlotFormat>(state.range(0));
  const mt::report::Plot plot = mt::report::mccabe_thiele_plot(t.result, t.input, t.curve);
  for (auto _ : state) benchmark::DoNotOptimize(mt::report::render_plot(format, plot));
}
BENCHMARK(Diagram)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
