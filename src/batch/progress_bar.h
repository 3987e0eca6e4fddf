// The progress of a batch on the error stream while it runs: a bar, the share done and the rows
// in all (where the input's size is known), the rows so far, their rate and the time left. Drawn over one
// terminal line, only where the stream is a terminal; nothing is written anywhere else.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace mt::batch {

/// The line for `rows` rows done in `seconds`, `done` the share of the input read (0 to 1)
/// where the input's size is known.
std::string progress_line(std::size_t rows, double seconds, std::optional<double> done);

class ProgressBar {
 public:
  /// Draws on `fd` if it is a terminal; `total_bytes` is the input's size where known.
  ProgressBar(int fd, std::optional<std::size_t> total_bytes);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  /// Counts `rows` more rows from `input_bytes` more bytes; redraws at most ten times a second.
  void advance(std::size_t rows, std::size_t input_bytes);

 private:
  using Clock = std::chrono::steady_clock;
  int fd_;
  bool shown_;
  std::optional<std::size_t> total_bytes_;
  std::size_t rows_ = 0, bytes_ = 0;
  Clock::time_point start_ = Clock::now(), drawn_ = start_;
  bool drawn_once_ = false;
};

}  // namespace mt::batch
