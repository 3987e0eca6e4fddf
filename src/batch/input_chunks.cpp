#include "batch/input_chunks.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace mt::batch {
namespace {

InputError read_error(int error) {
  return InputError(std::string("cannot read the input: ") + std::strerror(error));
}

}  // namespace

InputChunks::InputChunks(int fd, std::size_t block_size, std::size_t longest_row, bool header_apart)
    : fd_(fd),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      block_(block_size, '\0'),
      cutter_(longest_row, header_apart) {
  if (wake_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

InputChunks::~InputChunks() { ::close(wake_); }

void InputChunks::interrupt() {
  const std::uint64_t one = 1;
  ssize_t ignored = ::write(wake_, &one, sizeof one);  // a full counter is as good as a wake
  (void)ignored;
}

bool InputChunks::read_block() {
  pollfd fds[2] = {{fd_, POLLIN, 0}, {wake_, POLLIN, 0}};
  while (::poll(fds, 2, -1) < 0)
    if (errno != EINTR) throw read_error(errno);
  if (fds[1].revents != 0) {
    interrupted_ = true;
    return false;
  }
  ssize_t n;
  do n = ::read(fd_, block_.data(), block_.size());
  while (n < 0 && errno == EINTR);
  if (n < 0) throw read_error(errno);
  if (n == 0) return false;
  for (Chunk& c : cutter_.take(std::string_view(block_).substr(0, static_cast<std::size_t>(n))))
    ready_.push_back(std::move(c));
  return true;
}

std::optional<Chunk> InputChunks::next() {
  while (ready_.empty() && !ended_) {
    if (read_block()) continue;
    ended_ = true;
    if (interrupted_) return std::nullopt;
    if (std::optional<Chunk> last = cutter_.finish()) ready_.push_back(std::move(*last));
  }
  if (ready_.empty()) return std::nullopt;
  Chunk c = std::move(ready_.front());
  ready_.pop_front();
  return c;
}

}  // namespace mt::batch
