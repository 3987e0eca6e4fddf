// The construction's cost: a whole design drawn into the framebuffer, and the stepping alone.
#include <benchmark/benchmark.h>

#include "construction/diagram.h"
#include "construction/operatinglines.h"
#include "construction/stepping.h"
#include "raster/surface.h"

namespace {

class Headless : public mt::Presenter {
 public:
  bool open(std::string&) override { return true; }
  mt::KeyCodes showandwait(const mt::Framebuffer&) override { return {}; }
  void close() override {}
};

const mt::DesignInputs typical{0.5f, 0.9f, 0.1f, 1, 2.0f, 2.5f};

void WholeConstruction(benchmark::State& state) {
  Headless presenter;
  mt::Surface surface(presenter);
  for (auto _ : state) {
    std::int16_t driver = 9, mode = 2;
    surface.initgraph(driver, mode, "");
    benchmark::DoNotOptimize(mt::drawdiagram(surface, typical));
    benchmark::DoNotOptimize(surface.framebuffer().pixels.data());
  }
}
BENCHMARK(WholeConstruction);

void StepStages(benchmark::State& state) {
  Headless presenter;
  mt::Surface surface(presenter);
  std::int16_t driver = 9, mode = 2;
  surface.initgraph(driver, mode, "");
  const mt::OperatingLines lines = mt::drawoperatinglines(surface, typical);
  std::size_t runs = 0;
  for (auto _ : state) {
    if (++runs % 4096 == 0) {
      state.PauseTiming();
      surface.initgraph(driver, mode, "");  // empties the log now and then, so it stays small
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(mt::stepstages(surface, typical.xd, typical.xb, typical.a, lines));
  }
}
BENCHMARK(StepStages);

}  // namespace
