#include "tty/terminalmodes.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cerrno>

#include "tty/pendingfile.h"

namespace mt::terminal {
namespace {

struct State {
  int fd = -1;
  termios saved{};
  volatile sig_atomic_t raw = 0;
  char undo[64] = {};
  volatile sig_atomic_t undolength = 0;
  volatile sig_atomic_t continued = 0;
};
State state;

constexpr int endsignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void writeundo() {
  const auto n = static_cast<size_t>(state.undolength);
  if (n > 0 && state.fd >= 0) {
    ssize_t ignored = ::write(state.fd, state.undo, n);
    (void)ignored;
  }
}

void putback() {
  if (state.fd < 0) return;
  writeundo();
  tcsetattr(state.fd, TCSANOW, &state.saved);
}

void applyraw() {
  termios raw = state.saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_iflag &= static_cast<tcflag_t>(~IXON);  // Ctrl-S must not freeze the output at a wait
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(state.fd, TCSANOW, &raw);  // TCSANOW: keys typed early stay readable
}

// The end and stop signals: restore, then let the default action take place.
void onsignal(int sig) {
  const int saved = errno;
  putback();
  if (sig != SIGTSTP) removepending();  // a stop is no way out: the file is finished after it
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
void oncontinue(int) {
  const int saved = errno;
  install(SIGTSTP, onsignal);
  if (state.raw) applyraw();
  state.continued = 1;
  errno = saved;
}

}  // namespace

void installsignalhandlers() {
  for (int sig : endsignals) install(sig, onsignal);
  install(SIGTSTP, onsignal);
  install(SIGCONT, oncontinue);
  signal(SIGPIPE, SIG_IGN);
}

bool continuedsincelastcheck() {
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

void enterraw() {
  if (state.fd < 0 || state.raw) return;
  applyraw();
  state.raw = 1;
}

void setundo(std::string_view bytes) {
  state.undolength = 0;
  const size_t n = std::min(bytes.size(), sizeof state.undo);
  std::copy_n(bytes.data(), n, state.undo);
  state.undolength = static_cast<sig_atomic_t>(n);
}

void restore() {
  putback();
  state.undolength = 0;
  state.raw = 0;
}

}  // namespace mt::terminal
