// The chunks of whole CSV rows read from a file descriptor: blocks as they arrive (a pipe's
// rows are passed on at once, not held until a block fills), cut at row ends. A read blocked on
// a slow input can be interrupted from another thread.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>

#include "batch/row_cutter.h"

namespace mt::batch {

/// Input that could not be read; the run reports it and fails.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InputChunks {
 public:
  /// Reads `fd` (not owned) `block_size` bytes at a time; rows above `longest_row` bytes are
  /// dropped as overlong chunks; with `header_apart` the first row comes in a chunk of its own.
  InputChunks(int fd, std::size_t block_size, std::size_t longest_row, bool header_apart);
  ~InputChunks();
  InputChunks(const InputChunks&) = delete;
  InputChunks& operator=(const InputChunks&) = delete;

  /// The next chunk, or none at the end of the input or after `interrupt`. Throws InputError.
  std::optional<Chunk> next();
  /// Makes `next` return none soon; safe from any thread.
  void interrupt();

 private:
  /// Reads one block into the cutter; false at the end of the input or when interrupted.
  bool read_block();

  int fd_;
  int wake_;  // an eventfd that `interrupt` signals
  std::string block_;
  RowCutter cutter_;
  std::deque<Chunk> ready_;
  bool ended_ = false;
  bool interrupted_ = false;
};

}  // namespace mt::batch
