#include "pty.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace mt::testing {
namespace {

using clock = std::chrono::steady_clock;

int milliseconds_to(clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now());
  return static_cast<int>(std::max<long>(0, left.count()));
}

}  // namespace

Pty::Pty(const std::vector<std::string>& args, const std::vector<std::string>& env,
         PtySize size) {
  winsize ws{};
  ws.ws_col = static_cast<unsigned short>(size.columns);
  ws.ws_row = static_cast<unsigned short>(size.rows);
  ws.ws_xpixel = static_cast<unsigned short>(size.width);
  ws.ws_ypixel = static_cast<unsigned short>(size.height);
  pid_ = ::forkpty(&master_, nullptr, nullptr, &ws);
  if (pid_ == 0) {
    std::vector<char*> argv{const_cast<char*>(MT_PROGRAM)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
    ::execv(MT_PROGRAM, argv.data());
    ::_exit(127);
  }
}

Pty::~Pty() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) ::close(master_);
}

bool Pty::readsome(int timeout_ms) {
  pollfd p{master_, POLLIN, 0};
  if (::poll(&p, 1, timeout_ms) <= 0) return false;
  char buffer[65536];
  const ssize_t n = ::read(master_, buffer, sizeof buffer);
  if (n <= 0) return false;  // the program has gone: EIO on the master
  output_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

bool Pty::wait_for(const std::function<bool(const std::string&)>& ready, double seconds) {
  const auto deadline =
      clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
  while (!ready(output_))
    if (!readsome(milliseconds_to(deadline))) return ready(output_);
  return true;
}

bool Pty::wait_for_text(std::string_view text, double seconds) {
  return wait_for([&](const std::string& out) { return out.find(text) != std::string::npos; },
                 seconds);
}

void Pty::type(std::string_view bytes) const {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

int Pty::wait(double seconds) {
  const auto deadline =
      clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Keep reading, so that a program writing its last bytes is not held up by a full pty.
    if (milliseconds_to(deadline) == 0) return -1;
    if (!readsome(50) && milliseconds_to(deadline) == 0) return -1;
  }
}

}  // namespace mt::testing
