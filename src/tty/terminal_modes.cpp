#include "tty/terminal_modes.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cerrno>

#include "tty/pending_file.h"

namespace mt::terminal {
namespace {

struct State {
  int fd = -1;
  termios saved{};
  volatile sig_atomic_t raw = 0;
  char undo[64] = {};
  volatile sig_atomic_t undo_length = 0;
  volatile sig_atomic_t continued = 0;
};
State state;

constexpr int end_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void write_undo() {
  const auto n = static_cast<size_t>(state.undo_length);
  if (n > 0 && state.fd >= 0) {
    ssize_t ignored = ::write(state.fd, state.undo, n);
    (void)ignored;
  }
}

void putback() {
  if (state.fd < 0) return;
  write_undo();
  tcsetattr(state.fd, TCSANOW, &state.saved);
}

void apply_raw() {
  termios raw = state.saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_iflag &= static_cast<tcflag_t>(~IXON);  // Ctrl-S must not freeze the output at a wait
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(state.fd, TCSANOW, &raw);  // TCSANOW: keys typed early stay readable
}

// The end and stop signals: restore, then let the default action take place.
void on_signal(int sig) {
  const int saved = errno;
  putback();
  if (sig != SIGTSTP) remove_pending();  // a stop is no way out: the file is finished after it
  signal(sig, SIG_DFL);
  raise(sig);  // delivered once the handler returns: the default action ends the process
  errno = saved;
}

void install(int sig, void (*handler)(int)) {
  struct sigaction old {};
  // A signal ignored from the start (nohup, a background job) stays ignored.
  if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  // Calls interrupted by a stop and a continuation go on (poll and sleeps still return EINTR).
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
}

// Back from a stop: take the stop signal again and go back to the mode the run was in.
void on_continue(int) {
  const int saved = errno;
  install(SIGTSTP, on_signal);
  if (state.raw) apply_raw();
  state.continued = 1;
  errno = saved;
}

}  // namespace

void install_signal_handlers() {
  for (int sig : end_signals) install(sig, on_signal);
  install(SIGTSTP, on_signal);
  install(SIGCONT, on_continue);
  signal(SIGPIPE, SIG_IGN);
}

bool continued_since_last_check() {
  if (!state.continued) return false;
  state.continued = 0;
  return true;
}

void remember(int fd) {
  if (state.fd >= 0) return;
  if (tcgetattr(fd, &state.saved) != 0) return;
  state.fd = fd;
  // Also for exits that skip the run's own restore, such as a display library's exit on a lost
  // connection.
  std::atexit(restore);
}

void enter_raw() {
  if (state.fd < 0 || state.raw) return;
  apply_raw();
  state.raw = 1;
}

void set_undo(std::string_view bytes) {
  state.undo_length = 0;
  const size_t n = std::min(bytes.size(), sizeof state.undo);
  std::copy_n(bytes.data(), n, state.undo);
  state.undo_length = static_cast<sig_atomic_t>(n);
}

void restore() {
  putback();
  state.undo_length = 0;
  state.raw = 0;
}

}  // namespace mt::terminal
