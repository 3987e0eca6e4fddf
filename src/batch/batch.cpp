#include "batch/batch.h"

#include <sched.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "batch/columns.h"
#include "batch/csv_rows.h"
#include "batch/input_chunks.h"
#include "batch/ordered_pipeline.h"
#include "batch/progress_bar.h"
#include "batch/row_design.h"
#include "batch/row_format.h"
#include "curves/table_cache.h"
#include "tty/streams.h"

namespace mt::batch {
namespace {

/// The input's size where it is a regular file, for the share done.
std::optional<std::size_t> input_size(int fd) {
  struct stat s {};
  if (fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) return std::nullopt;
  return static_cast<std::size_t>(s.st_size);
}

Columns header(InputChunks& input) {
  CsvParser parser;
  std::optional<Columns> columns;
  while (!columns) {
    std::optional<Chunk> chunk = input.next();
    if (!chunk) throw HeaderError("the input is empty: its first row must name the columns");
    if (chunk->overlong) throw HeaderError("the header is longer than 1 MiB");
    parser.parse(chunk->text, [&](const Fields& f) { columns = read_header(f); });
  }
  return *columns;
}

/// One worker: parses a chunk's rows, designs each and formats it.
class RowWorker {
 public:
  RowWorker(const Columns& columns, curves::TableCache& tables, BatchFormat format)
      : columns_(columns), tables_(tables), format_(format) {}

  void operator()(const Chunk& chunk, Output& out) {
    // Room for the rows as they come out: several times their input.
    out.text.reserve(4 * chunk.text.size() + 256);
    if (chunk.overlong) {
      add(Fields(), failed_row("row: longer than 1 MiB; not read"), out);
      return;
    }
    parser_.parse(chunk.text, [&](const Fields& f) { add(f, design_row(f, columns_, tables_), out); });
  }

 private:
  void add(const Fields& f, const RowResult& r, Output& out) {
    ++out.rows;
    if (r.status == RowResult::Status::error) ++out.failed;
    if (format_ == BatchFormat::csv) {
      append_csv_row(out.text, f, columns_, r);
    } else {
      out.text += ",\n";
      // A carried column need not be UTF-8: replace what is not, rather than fail.
      out.text += row_json(f, columns_, r).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
  }

  const Columns& columns_;
  curves::TableCache& tables_;
  BatchFormat format_;
  CsvParser parser_;
};

}  // namespace

int available_cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

BatchSummary run_batch(int in, ByteSink& out, int progress, const BatchOptions& options) {
  InputChunks input(in, input_block, row_limit, true);
  const Columns columns = header(input);
  std::string start;
  if (options.format == BatchFormat::csv) append_csv_header(start, columns);
  else start = "[";
  out.write_flushed(start);

  curves::TableCache tables;
  ProgressBar bar(progress, input_size(in));
  BatchSummary summary;
  PipelineParts parts;
  parts.read = [&] { return input.next(); };
  parts.interrupt = [&] { input.interrupt(); };
  parts.make_worker = [&]() -> std::function<void(const Chunk&, Output&)> {
    auto worker = std::make_shared<RowWorker>(columns, tables, options.format);
    return [worker](const Chunk& c, Output& o) { (*worker)(c, o); };
  };
  parts.write = [&](Output& o) {
    std::string_view text(o.text);
    // The first JSON object has no comma before it.
    if (options.format == BatchFormat::json && summary.rows == 0 && !text.empty()) text.remove_prefix(1);
    out.write_flushed(text);
    summary.rows += o.rows;
    summary.failed += o.failed;
    bar.advance(o.rows, o.input_bytes);
  };
  run_pipeline(parts, options.jobs, chunks_in_flight(options.jobs));
  if (options.format == BatchFormat::json) out.write_flushed("\n]\n");
  return summary;
}

}  // namespace mt::batch
