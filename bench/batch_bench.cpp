// A batch of one million constant-α designs from a CSV in memory to a CSV in memory, at 1, 2, 4
// and 8 worker threads, beside its floor: the same CSV read, cut, parsed and written back
// through the same threads without designing anything. Aims: a million designs a second on one
// worker, 0.7·N times that on N, and the whole batch within twice its floor.
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "batch/batch.h"
#include "batch/csvfield.h"
#include "batch/csvrows.h"
#include "batch/inputchunks.h"
#include "batch/orderedpipeline.h"
#include "tty/streams.h"

namespace {

constexpr std::size_t designs = 1'000'000;

/// A million columns spread over the usual ranges: feeds of every quality, products from rough
/// to sharp, α 1.5 to 4, the reflux 1.1 to 2 times its minimum.
std::string designsfile() {
  std::mt19937_64 random(20261222);
  const auto uniform = [&](double from, double to) { return std::uniform_real_distribution(from, to)(random); };
  const double qualities[] = {1, 0.5, 1.2, 0.8};
  std::string csv = "xf,xd,xb,q,reflux_factor,alpha\n";
  char line[160];
  for (std::size_t i = 0; i < designs; ++i) {
    const int n = std::snprintf(line, sizeof line, "%.4f,%.4f,%.4f,%g,%.3f,%.3f\n", uniform(0.3, 0.6),
                                uniform(0.9, 0.99), uniform(0.01, 0.15), qualities[i % 4], uniform(1.1, 2),
                                uniform(1.5, 4));
    csv.append(line, static_cast<std::size_t>(n));
  }
  return csv;
}

/// A file in memory: the input read from its start, the output emptied, for each run.
struct MemoryFiles {
  int in = memfd_create("designs", 0);
  int out = memfd_create("results", 0);
  MemoryFiles() {
    const std::string csv = designsfile();
    mt::writeall(in, csv);
  }
  ~MemoryFiles() {
    close(in);
    close(out);
  }
  void rewind() const {
    lseek(in, 0, SEEK_SET);
    lseek(out, 0, SEEK_SET);
    if (ftruncate(out, 0) != 0) std::abort();
  }
};

const MemoryFiles& files() {
  static const MemoryFiles f;
  return f;
}

void BatchDesigns(benchmark::State& state) {
  const MemoryFiles& f = files();
  mt::batch::BatchOptions options;
  options.jobs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    f.rewind();
    mt::FdSink out(f.out, false);
    const mt::batch::BatchSummary s = mt::batch::runbatch(f.in, out, -1, options);
    if (s.rows != designs || s.failed != 0) state.SkipWithError("rows lost or failed");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * designs));
}
BENCHMARK(BatchDesigns)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The floor: the same reading, cutting, parsing and CSV writing of every field, no design.
void BatchFloor(benchmark::State& state) {
  using namespace mt::batch;
  const MemoryFiles& f = files();
  const int jobs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    f.rewind();
    InputChunks input(f.in, std::size_t{64} * 1024, std::size_t{1} << 20, false);
    PipelineParts parts;
    parts.read = [&] { return input.next(); };
    parts.interrupt = [&] { input.interrupt(); };
    parts.makeworker = [] {
      auto parser = std::make_shared<CsvParser>();
      return [parser](const Chunk& c, Output& o) {
        parser->parse(c.text, [&](const Fields& fields) {
          for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) o.text += ',';
            appendfield(o.text, fields[i]);
          }
          o.text += '\n';
          ++o.rows;
        });
      };
    };
    std::size_t rows = 0;
    parts.write = [&](Output& o) {
      mt::writeall(f.out, o.text);
      rows += o.rows;
    };
    runpipeline(parts, jobs, 4 * static_cast<std::size_t>(jobs) + 4);
    if (rows != designs + 1) state.SkipWithError("rows lost");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * designs));
}
BENCHMARK(BatchFloor)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
