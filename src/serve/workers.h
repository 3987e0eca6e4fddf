// The explorer's worker processes: copies of the server forked from the one that listens, each
// answering on the same socket with its own event loop and its own copy of the plot's libraries,
// so that no lock inside a library (Cairo's font cache) is shared by all of them. A worker that
// ends by itself is replaced; INT or TERM is passed on to every worker and each is awaited. A
// worker ends with the server (TERM when its parent goes, however it goes). Linux only.
#pragma once

#include <functional>
#include <string>

namespace mt::serve {

/// The moments of a fork that state held across it must hear of (Asio's notify_fork): before
/// it, then in the parent or in the child.
enum class ForkStage { before, parent, child };

/// Runs `work` in each of `count` forked workers until INT or TERM comes; returns once every
/// worker has ended. `around_fork` is called at each stage of each fork; `replaced`, with the
/// reason, when a worker ended by itself and another took its place. Throws std::system_error
/// when no worker can be started.
void run_workers(unsigned count, const std::function<void()>& work,
                 const std::function<void(ForkStage)>& around_fork,
                 const std::function<void(const std::string&)>& replaced);

}  // namespace mt::serve
