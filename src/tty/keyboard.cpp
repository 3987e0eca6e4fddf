#include "tty/keyboard.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <chrono>

#include "tty/streams.h"
#include "tty/terminal_modes.h"
#include "tty/terminal_replies.h"

namespace mt {
namespace {
// How long to wait after an Escape for the rest of a sequence: a terminal sends it at once.
constexpr int sequence_wait_ms = 50;
}  // namespace

Keyboard::Keyboard(bool interactive) {
  if (!interactive) return;
  fd_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd_ >= 0) terminal::remember(fd_);
}

Keyboard::~Keyboard() {
  if (fd_ >= 0) ::close(fd_);
}

void Keyboard::capture() {
  if (fd_ >= 0) terminal::enter_raw();
}

bool Keyboard::fill(int timeout_ms) {
  pollfd p{fd_, POLLIN, 0};
  int ready;
  do ready = ::poll(&p, 1, timeout_ms);
  while (ready < 0 && errno == EINTR);
  if (ready <= 0) return false;
  char bytes[256];
  ssize_t n;
  do n = ::read(fd_, bytes, sizeof bytes);
  while (n < 0 && errno == EINTR);
  if (n <= 0) {
    // The terminal has gone (hang-up): there will be no key, so stop waiting for one.
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  pending_.append(bytes, static_cast<std::size_t>(n));
  return true;
}

std::optional<std::string> Keyboard::ask(std::string_view question, int timeout_ms) {
  if (fd_ < 0) return std::nullopt;
  capture();  // the answer must neither echo nor wait for a line's end
  if (!write_all(fd_, question)) return std::nullopt;
  using clock = std::chrono::steady_clock;
  const auto deadline = clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    if (auto answers = take_answers(pending_)) return answers;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
    if (left <= 0 || !fill(static_cast<int>(left))) {
      unanswered_ = fd_ >= 0;
      return std::nullopt;
    }
  }
}

void Keyboard::drop_answers() {
  if (unanswered_ && take_answers(pending_)) unanswered_ = false;
}

std::optional<KeyCodes> Keyboard::poll_key(int timeout_ms) {
  if (fd_ < 0) return KeyCodes{};
  capture();
  drop_answers();
  if (pending_.empty() && !fill(timeout_ms)) {
    if (fd_ < 0) return KeyCodes{};
    return std::nullopt;
  }
  for (;;) {
    drop_answers();
    if (pending_.empty()) return std::nullopt;  // what came was a late answer
    DecodedKey d = decode_key(pending_, false);
    if (!d.complete) {
      if (fill(sequence_wait_ms)) continue;
      d = decode_key(pending_, true);
    }
    pending_.erase(0, d.used);
    return d.key;
  }
}

KeyCodes Keyboard::read_key() {
  for (;;)
    if (auto key = poll_key(-1)) return *key;
}

}  // namespace mt
