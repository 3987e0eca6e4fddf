// What a subcommand's failure says: its exit status, the option to blame and the message, the
// one reading of every error a command throws, for the error stream and for the explorer's
// answers alike. Not the writing of it.
#pragma once

#include <string>

namespace mt::commands {

struct CommandFailure {
  int status = 0;       ///< the exit status: 2 a bad option or value, 1 a file or an output
  std::string option;   ///< "--xd", the first option the message names; empty when none
  std::string message;  ///< "--xd: must be above xf (0 < xb < xf < xd < 1)"
  bool usage = false;   ///< a mistake in the command line's form, which the help explains
};

/// The failure in flight: call it in a catch block. Rethrows what no command throws (a broken
/// invariant, exhausted memory).
CommandFailure current_failure();

}  // namespace mt::commands
