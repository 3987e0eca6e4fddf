// The one file that a terminal signal must not leave behind, such as an export's temporary
// file: a folder descriptor and a file name in fixed storage, which the signal path reads and
// removes with async-signal-safe calls only. One file at a time; not a list of clean-ups.
#pragma once

#include <signal.h>

#include <string_view>

namespace mt::terminal {

/// Holds back every signal while it lives; what arrived meanwhile is delivered when it ends.
/// Creating a file and marking it, or renaming it and clearing the mark, under one hold leaves
/// no moment at which a signal finds the mark and the folder disagreeing.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

/// Marks the file `name` (one file name, no folder part) in the folder open as descriptor
/// `folder` for removal should a terminal signal end the run; replaces an earlier mark.
void mark_pending(int folder, std::string_view name);
/// Clears the mark: the file was renamed into place or removed.
void clear_pending();
/// Removes the marked file, if any, and clears the mark. Async-signal-safe: the signal path.
void remove_pending();

}  // namespace mt::terminal
