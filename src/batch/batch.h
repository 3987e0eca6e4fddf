// A batch of designs: a CSV of inputs in, one result row per input row out (CSV or a JSON
// array), in input order whatever the number of threads, streamed in bounded memory so that the
// output begins before the input ends. A bad row is reported in its place; it stops nothing.
#pragma once

#include <cstddef>

#include "tty/streams.h"

namespace mt::batch {

enum class BatchFormat { csv, json };

struct BatchOptions {
  BatchFormat format = BatchFormat::csv;
  int jobs = 1;  ///< worker threads
};

struct BatchSummary {
  std::size_t rows = 0;
  std::size_t failed = 0;  ///< rows with status error
};

/// The input is read `input_block` bytes at a time; a row longer than `row_limit` is not read.
constexpr std::size_t input_block = std::size_t{64} * 1024;
constexpr std::size_t row_limit = std::size_t{1} << 20;

/// Chunks in the pipeline at once for `jobs` workers: enough to keep them busy while one is
/// written, few enough to bound the memory.
constexpr std::size_t chunks_in_flight(int jobs) { return 4 * static_cast<std::size_t>(jobs) + 4; }

/// The cores this process may run on.
int available_cores();

/// Reads the batch from descriptor `in` and writes the results to `out`, drawing the progress
/// on descriptor `progress` when that is a terminal. Throws HeaderError for a header that does
/// not name the columns a design needs (nothing is written then), InputError when the input
/// cannot be read and OutputError when the output cannot be written.
BatchSummary run_batch(int in, ByteSink& out, int progress, const BatchOptions& options);

}  // namespace mt::batch
