// A batch of one million constant-α designs from a CSV in memory to a CSV in memory, at 1, 2, 4
// and 8 worker threads, beside two floors through the same threads that design nothing:
// BatchFloor reads the same CSV (rows cut, fields parsed, numbers converted) and writes the
// same CSV (the fields, then results designed before the timing, formatted as the batch formats
// them); BatchTextFloor only cuts, parses and copies the fields. Aims: a million designs a second
// on one worker, 0.7·N times that on N, and the whole batch within twice BatchFloor. On a shared
// machine compare the medians of repetitions taken in turn:
//   --benchmark_filter=Batch --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
//
// Notes on the shape of the batch's reading and writing (batch/):
// - A chunk with no quote in it is split by csvrows' own loop, in a fifth of libcsv's
//   instructions (libcsv's state machine and its call for every byte are for quotes).
// - A row's numbers are parsed to plain doubles, NaN where there is none: a design reads six a
//   row, and packing each into an optional through memory cost as much as parsing it.
// - A result row is written in place into room sized for its longest line: it has twenty-two
//   pieces, and an append's checks cost as much as the piece.
// - Whether a field needs quotes is one pass over it: most fields are short numbers, where four
//   searches would cost more than the field.
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "batch/csv_field.h"
#include "batch/csv_rows.h"
#include "batch/input_chunks.h"
#include "batch/ordered_pipeline.h"
#include "batch/row_design.h"
#include "batch/row_format.h"
#include "curves/table_cache.h"
#include "tty/streams.h"

namespace {

constexpr std::size_t designs = 1'000'000;

/// `rows` columns spread over the usual ranges: feeds of every quality, products from rough to
/// sharp, α 1.5 to 4, the reflux 1.1 to 2 times its minimum. The first rows are the same
/// whatever the count.
std::string designs_file(std::size_t rows = designs) {
  std::mt19937_64 random(20261222);
  const auto uniform = [&](double from, double to) { return std::uniform_real_distribution(from, to)(random); };
  const double qualities[] = {1, 0.5, 1.2, 0.8};
  std::string csv = "xf,xd,xb,q,reflux_factor,alpha\n";
  char line[160];
  for (std::size_t i = 0; i < rows; ++i) {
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
    const std::string csv = designs_file();
    mt::write_all(in, csv);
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

/// 1, 2, 4 and 8 workers, timed by the clock: the work is in other threads.
void each_worker_count(benchmark::internal::Benchmark* b) {
  b->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);
}

void BatchDesigns(benchmark::State& state) {
  const MemoryFiles& f = files();
  mt::batch::BatchOptions options;
  options.jobs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    f.rewind();
    mt::FdSink out(f.out, false);
    const mt::batch::BatchSummary s = mt::batch::run_batch(f.in, out, -1, options);
    if (s.rows != designs || s.failed != 0) state.SkipWithError("rows lost or failed");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * designs));
}
BENCHMARK(BatchDesigns)->Apply(each_worker_count);

/// The pipeline of a batch with `work` in place of its rows' design and formatting.
template <class MakeWork>
void run_floor(benchmark::State& state, MakeWork make_work) {
  using namespace mt::batch;
  const MemoryFiles& f = files();
  const int jobs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    f.rewind();
    InputChunks input(f.in, input_block, row_limit, false);
    PipelineParts parts;
    parts.read = [&] { return input.next(); };
    parts.interrupt = [&] { input.interrupt(); };
    parts.make_worker = [&] {
      auto parser = std::make_shared<CsvParser>();
      auto work = make_work();
      return [parser, work](const Chunk& c, Output& o) {
        parser->parse(c.text, [&](const Fields& fields) {
          work(fields, o.text);
          ++o.rows;
        });
      };
    };
    std::size_t rows = 0;
    parts.write = [&](Output& o) {
      mt::write_all(f.out, o.text);
      rows += o.rows;
    };
    run_pipeline(parts, jobs, chunks_in_flight(jobs));
    if (rows != designs + 1) state.SkipWithError("rows lost");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * designs));
}

/// The header's columns and the results of the file's first rows, designed once.
struct Designed {
  mt::batch::Columns columns;
  std::vector<mt::batch::RowResult> results;
};

const Designed& designed() {
  static const Designed d = [] {
    using namespace mt::batch;
    Designed out;
    CsvParser parser;
    mt::curves::TableCache tables;
    bool header = true;
    parser.parse(designs_file(1600), [&](const Fields& fields) {
      if (header) out.columns = read_header(fields);
      else out.results.push_back(design_row(fields, out.columns, tables));
      header = false;
    });
    return out;
  }();
  return d;
}

/// The floor: the same CSV read and written, the designs' results taken from a table.
void BatchFloor(benchmark::State& state) {
  using namespace mt::batch;
  const Designed& d = designed();
  run_floor(state, [&] {
    return [&d, next = std::make_shared<std::size_t>(0)](const Fields& fields, std::string& out) {
      for (const auto& column : {d.columns.xf, d.columns.xd, d.columns.xb, d.columns.q,
                                 d.columns.reflux_factor, d.columns.alpha})
        if (column && *column < fields.size()) benchmark::DoNotOptimize(read_number(fields[*column]));
      append_csv_row(out, fields, d.columns, d.results[(*next)++ % d.results.size()]);
    };
  });
}
BENCHMARK(BatchFloor)->Apply(each_worker_count);

/// The bare text: rows cut, fields parsed and copied back, nothing converted.
void BatchTextFloor(benchmark::State& state) {
  run_floor(state, [] {
    return [](const mt::batch::Fields& fields, std::string& out) {
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        mt::batch::append_field(out, fields[i]);
      }
      out += '\n';
    };
  });
}
BENCHMARK(BatchTextFloor)->Apply(each_worker_count);

}  // namespace
