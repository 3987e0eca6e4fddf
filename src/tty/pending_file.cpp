#include "tty/pending_file.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

namespace mt::terminal {
namespace {

struct Pending {
  volatile sig_atomic_t folder = -1;  // the mark is set while this is a descriptor
  char name[NAME_MAX + 1] = {};       // any one file name fits
};
Pending pending;

}  // namespace

SignalsHeld::SignalsHeld() : previous_() {
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &previous_);
}

SignalsHeld::~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

void mark_pending(int folder, std::string_view name) {
  pending.folder = -1;
  // The handler reads the name only once the descriptor is set: keep the compiler from
  // moving the copy across either store.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  const std::size_t n = std::min(name.size(), sizeof pending.name - 1);
  std::copy_n(name.data(), n, pending.name);
  pending.name[n] = '\0';
  std::atomic_signal_fence(std::memory_order_seq_cst);
  pending.folder = folder;
}

void clear_pending() { pending.folder = -1; }

void remove_pending() {
  const int folder = pending.folder;
  if (folder < 0) return;
  ::unlinkat(folder, pending.name, 0);
  pending.folder = -1;
}

}  // namespace mt::terminal
