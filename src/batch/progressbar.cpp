#include "batch/progressbar.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tty/escapes.h"
#include "tty/streams.h"

namespace mt::batch {
namespace {

constexpr int barwidth = 20;
constexpr auto redrawevery = std::chrono::milliseconds(100);

std::string minutesandseconds(double seconds) {
  const long whole = std::lround(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
  return text;
}

}  // namespace

std::string progressline(std::size_t rows, double seconds, std::optional<double> done) {
  std::string line;
  if (done) {
    const double share = std::clamp(*done, 0.0, 1.0);
    const int filled = static_cast<int>(share * barwidth);
    line += "[" + std::string(static_cast<std::size_t>(filled), '#') +
            std::string(static_cast<std::size_t>(barwidth - filled), '.') + "] ";
    char percent[8];
    std::snprintf(percent, sizeof percent, "%3d%%  ", static_cast<int>(share * 100));
    line += percent;
  }
  line += std::to_string(rows) + " rows";
  if (seconds > 0) line += "  " + std::to_string(std::llround(static_cast<double>(rows) / seconds)) + " rows/s";
  if (done && *done > 0 && seconds > 0) line += "  " + minutesandseconds(seconds * (1 - *done) / *done) + " left";
  return line;
}

ProgressBar::ProgressBar(int fd, std::optional<std::size_t> totalbytes)
    : fd_(fd), shown_(isatty(fd) == 1), totalbytes_(totalbytes) {}

ProgressBar::~ProgressBar() {
  if (drawnonce_) writeall(fd_, std::string("\r") + std::string(escapes::erasetoend));
}

void ProgressBar::advance(std::size_t rows, std::size_t inputbytes) {
  rows_ += rows;
  bytes_ += inputbytes;
  if (!shown_) return;
  const Clock::time_point now = Clock::now();
  if (now - drawn_ < redrawevery) return;
  drawn_ = now;
  drawnonce_ = true;
  std::optional<double> done;
  if (totalbytes_ && *totalbytes_ > 0) done = static_cast<double>(bytes_) / static_cast<double>(*totalbytes_);
  const double seconds = std::chrono::duration<double>(now - start_).count();
  // The error stream is only told; a failure to draw there must not end the batch.
  writeall(fd_, "\r" + progressline(rows_, seconds, done) + std::string(escapes::erasetoend));
}

}  // namespace mt::batch
