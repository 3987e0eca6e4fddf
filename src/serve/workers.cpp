#include "serve/workers.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>
#include <vector>

namespace mt::serve {
namespace {

/// Forks one worker and returns its pid; in the worker, runs `work` and ends the process.
pid_t start_worker(const std::function<void()>& work, const std::function<void(ForkStage)>& around_fork,
                   const sigset_t& worker_mask) {
  const pid_t parent = getpid();
  around_fork(ForkStage::before);
  const pid_t pid = fork();
  if (pid != 0) {
    around_fork(ForkStage::parent);
    if (pid < 0) throw std::system_error(errno, std::generic_category(), "cannot start a worker");
    return pid;
  }
  around_fork(ForkStage::child);
  // The parent may have gone before the request to hear of it was made.
  if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(0);
  pthread_sigmask(SIG_SETMASK, &worker_mask, nullptr);
  try {
    work();
  } catch (...) {
    _exit(70);  // the worker's internal error; the parent replaces it
  }
  _exit(0);
}

std::string how_it_ended(int status) {
  if (WIFSIGNALED(status))
    return "ended by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
  return "exited with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

void run_workers(unsigned count, const std::function<void()>& work,
                 const std::function<void(ForkStage)>& around_fork,
                 const std::function<void(const std::string&)>& replaced) {
  // Held back from before the first fork, so that none comes between a fork and the wait.
  sigset_t awaited;
  sigemptyset(&awaited);
  for (const int s : {SIGINT, SIGTERM, SIGCHLD}) sigaddset(&awaited, s);
  sigset_t worker_mask;
  pthread_sigmask(SIG_BLOCK, &awaited, &worker_mask);
  std::vector<pid_t> workers;
  for (unsigned i = 0; i < count; ++i) workers.push_back(start_worker(work, around_fork, worker_mask));
  bool stopping = false;
  while (!workers.empty()) {
    int signal = 0;
    if (sigwait(&awaited, &signal) != 0) continue;
    if (signal != SIGCHLD) {
      stopping = true;
      for (const pid_t w : workers) kill(w, SIGTERM);
      continue;
    }
    int status = 0;
    for (pid_t pid; (pid = waitpid(-1, &status, WNOHANG)) > 0;) {
      std::erase(workers, pid);
      if (stopping) continue;
      replaced("a worker " + how_it_ended(status) + "; another takes its place");
      workers.push_back(start_worker(work, around_fork, worker_mask));
    }
  }
  pthread_sigmask(SIG_SETMASK, &worker_mask, nullptr);
}

}  // namespace mt::serve
