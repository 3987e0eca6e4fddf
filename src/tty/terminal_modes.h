// The user's terminal settings, saved once and restored on every way out: the normal end, an
// error exit, and the terminal signals (restore, then the signal's default action), whose
// handlers live here too. The restore path uses async-signal-safe calls only, so its state is
// the one process-wide record here.
#pragma once

#include <string_view>

namespace mt::terminal {

/// Installs the signal handlers, once, from main before the run starts. The end signals (INT,
/// TERM, HUP, QUIT) restore the terminal, remove the pending file (tty/pendingfile.h) and take
/// their default action; the stop signal (TSTP) restores the terminal and stops; the continue
/// signal (CONT) takes the terminal back into the run's mode and notes the continuation. A
/// signal ignored from the start (nohup, a background job) stays ignored. SIGPIPE is ignored:
/// a reader that goes away makes writes fail with EPIPE, and the run still saves its exports.
void install_signal_handlers();
/// Whether the process was continued (SIGCONT: Ctrl-Z, then fg) since the last call; the note
/// is cleared. For a presenter that must redraw what the stop left on the screen: check it
/// after a key wait is interrupted (poll returns EINTR after any handler). The note is a
/// volatile sig_atomic_t set by the handler; a continuation that comes between the reading and
/// the clearing is covered by the redraw the caller is about to make.
bool continued_since_last_check();
/// Saves the settings of terminal `fd`; the first call only.
void remember(int fd);
/// Non-canonical input, no echo, no flow control; the keyboard break still raises SIGINT.
/// Idempotent.
void enter_raw();
/// Bytes written to the terminal when it is restored, such as leaving the alternate screen or
/// showing the cursor again; empty when nothing needs undoing. At most 64 bytes.
void set_undo(std::string_view bytes);
/// Puts the saved settings back and writes the undo bytes. Safe to call more than once.
void restore();

/// Restores the terminal when it goes out of scope, on every way out of the scope that holds
/// it, an exception included.
class RestoreGuard {
 public:
  RestoreGuard() = default;
  ~RestoreGuard() { restore(); }
  RestoreGuard(const RestoreGuard&) = delete;
  RestoreGuard& operator=(const RestoreGuard&) = delete;
};

}  // namespace mt::terminal
