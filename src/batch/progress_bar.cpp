#include "batch/progress_bar.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tty/escapes.h"
#include "tty/streams.h"

namespace mt::batch {
namespace {

constexpr int bar_width = 20;
constexpr auto redraw_every = std::chrono::milliseconds(100);

std::string minutes_and_seconds(double seconds) {
  const long whole = std::lround(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
  return text;
}

}  // namespace

std::string progress_line(std::size_t rows, double seconds, std::optional<double> done) {
  std::string line;
  if (done) {
    const double share = std::clamp(*done, 0.0, 1.0);
    const int filled = static_cast<int>(share * bar_width);
    line += "[" + std::string(static_cast<std::size_t>(filled), '#') +
            std::string(static_cast<std::size_t>(bar_width - filled), '.') + "] ";
    char percent[8];
    std::snprintf(percent, sizeof percent, "%3d%%  ", static_cast<int>(share * 100));
    line += percent;
  }
  line += std::to_string(rows);
  // The total where the input's size is known: as many rows a byte as so far.
  if (done && *done > 0) line += " of about " + std::to_string(std::llround(static_cast<double>(rows) / *done));
  line += " rows";
  if (seconds > 0) line += "  " + std::to_string(std::llround(static_cast<double>(rows) / seconds)) + " rows/s";
  if (done && *done > 0 && seconds > 0) line += "  " + minutes_and_seconds(seconds * (1 - *done) / *done) + " left";
  return line;
}

ProgressBar::ProgressBar(int fd, std::optional<std::size_t> total_bytes)
    : fd_(fd), shown_(isatty(fd) == 1), total_bytes_(total_bytes) {}

ProgressBar::~ProgressBar() {
  if (drawn_once_) write_all(fd_, std::string("\r") + std::string(escapes::erase_to_end));
}

void ProgressBar::advance(std::size_t rows, std::size_t input_bytes) {
  rows_ += rows;
  bytes_ += input_bytes;
  if (!shown_) return;
  const Clock::time_point now = Clock::now();
  if (now - drawn_ < redraw_every) return;
  drawn_ = now;
  drawn_once_ = true;
  std::optional<double> done;
  if (total_bytes_ && *total_bytes_ > 0) done = static_cast<double>(bytes_) / static_cast<double>(*total_bytes_);
  const double seconds = std::chrono::duration<double>(now - start_).count();
  // The error stream is only told; a failure to draw there must not end the batch.
  write_all(fd_, "\r" + progress_line(rows_, seconds, done) + std::string(escapes::erase_to_end));
}

}  // namespace mt::batch
