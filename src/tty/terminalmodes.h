// The user's terminal settings, saved once and restored on every way out: the normal end, an
// error exit, and the terminal signals (restore, then the signal's default action). The restore
// path uses async-signal-safe calls only, so its state is the one process-wide record here.
#pragma once

#include <string_view>

namespace mt::terminal {

/// Saves the settings of terminal `fd` (the first call only) and installs the signal handlers.
void remember(int fd);
/// Non-canonical input, no echo, no flow control; the keyboard break still raises SIGINT.
/// Idempotent.
void enterraw();
/// Bytes written to the terminal when it is restored, such as leaving the alternate screen or
/// showing the cursor again; empty when nothing needs undoing. At most 64 bytes.
void setundo(std::string_view bytes);
/// Puts the saved settings back and writes the undo bytes. Safe to call more than once.
void restore();

}  // namespace mt::terminal
