#include "process.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace mt::testing {

ProcessResult run_program(const std::vector<std::string>& args, const std::string& input,
                         const ProcessOptions& options) {
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC)) std::abort();
  const pid_t pid = fork();
  if (pid == 0) {
    setsid();
    if (options.stdin_path.empty()) {
      dup2(in[0], 0);
    } else {
      const int fd = open(options.stdin_path.c_str(), O_RDONLY);
      dup2(fd, 0);
    }
    if (options.stdout_path.empty()) {
      dup2(out[1], 1);
    } else {
      const int fd = open(options.stdout_path.c_str(), O_WRONLY);
      dup2(fd, 1);
    }
    dup2(err[1], 2);
    if (options.close_stdin) close(0);
    if (options.close_stdout) close(1);
    if (options.broken_stdout) {
      int gone[2];
      if (pipe(gone) != 0) _exit(126);
      close(gone[0]);
      dup2(gone[1], 1);
      close(gone[1]);
    }
    // Root's power to write anywhere, dropped from the bounding set so the program never has it.
    if (options.without_override && geteuid() == 0 && prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE) != 0)
      _exit(126);
    // The signals as a shell gives them to a command in the foreground, however this test
    // program was started (a background job ignores INT and QUIT) and whatever it ignores.
    for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE}) signal(sig, SIG_DFL);
    std::vector<char*> argv{const_cast<char*>(MT_PROGRAM)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    for (const std::string& e : options.env) putenv(const_cast<char*>(e.c_str()));
    execv(MT_PROGRAM, argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  signal(SIGPIPE, SIG_IGN);

  // The input is written as the program takes it, never blocking: a program that stops reading
  // until its output is read must not stall the test that reads it.
  fcntl(in[1], F_SETFL, fcntl(in[1], F_GETFL) | O_NONBLOCK);
  ProcessResult result;
  std::string piece = options.input_pieces ? options.input_pieces() : input;
  std::size_t written = 0;
  int input_fd = in[1];
  if (piece.empty()) {
    close(input_fd);
    input_fd = -1;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
  bool out_open = true, err_open = true;
  while (out_open || err_open) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timed_out = true;
      kill(pid, SIGKILL);
      break;
    }
    pollfd fds[3] = {{out_open ? out[0] : -1, POLLIN, 0},
                     {err_open ? err[0] : -1, POLLIN, 0},
                     {input_fd, POLLOUT, 0}};
    if (poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    char buffer[65536];
    for (int i = 0; i < 2; ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
      } else {
        (i == 0 ? out_open : err_open) = false;
      }
    }
    if (input_fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = write(input_fd, piece.data() + written, std::min<std::size_t>(piece.size() - written, 65536));
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (n > 0) written += static_cast<std::size_t>(n);
      if (n > 0 && written == piece.size() && options.input_pieces) {
        piece = options.input_pieces();
        written = 0;
      }
      if (n <= 0 || written == piece.size()) {
        close(input_fd);
        input_fd = -1;
      }
    }
  }
  if (input_fd >= 0) close(input_fd);
  close(out[0]);
  close(err[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  result.peak_kilobytes = usage.ru_maxrss;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string command_output(const std::string& line) {
  std::string out;
  FILE* pipe = popen(("timeout 30 " + line + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  pclose(pipe);
  return out;
}

std::string words(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string word; in >> word;) out += (out.empty() ? "" : " ") + word;
  return out;
}

}  // namespace mt::testing
