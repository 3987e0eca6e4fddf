// Chunks of a stream turned into outputs on several threads and written in the order of their
// chunks: one reader, `jobs` workers, the writer on the calling thread. At most a fixed number
// of chunks are in flight between reading and writing, so memory stays bounded however long the
// stream is. Knows nothing of CSV or designs: an output's counts are its worker's, passed on.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "batch/row_cutter.h"

namespace mt::batch {

/// What a worker makes of one chunk.
struct Output {
  std::string text;
  std::size_t rows = 0;
  std::size_t failed = 0;      ///< of them, those the worker counts as failed
  std::size_t input_bytes = 0;  ///< of the chunk it came from
};

struct PipelineParts {
  /// The next chunk, or none at the end; called on the reader thread only.
  std::function<std::optional<Chunk>()> read;
  /// Makes a blocked `read` return soon (called from another thread when the run stops early).
  std::function<void()> interrupt;
  /// Makes one worker's transform; each worker thread calls it once and keeps its own.
  std::function<std::function<void(const Chunk&, Output&)>()> make_worker;
  /// Takes the outputs in order, on the calling thread.
  std::function<void(Output&)> write;
};

/// Runs the pipeline to the end of the stream with `jobs` workers and at most `in_flight`
/// chunks between reading and writing. The first exception of any part stops the others and
/// is rethrown here once every thread has ended.
void run_pipeline(const PipelineParts& parts, int jobs, std::size_t in_flight);

}  // namespace mt::batch
