// `mccabe-thiele design`: one column from the command line, its report on standard output in
// the chosen format and, when asked, its diagram in a file.
#pragma once

#include <span>
#include <string>

#include "tty/streams.h"

namespace mt::commands {

/// Runs the design for `args` (the arguments after `design`), writing to `out`. Returns the
/// exit status of a run that went through (0, also for an infinite column); throws for every
/// failure, which `run_subcommand` reports.
int design_command(std::span<const std::string> args, ByteSink& out);

}  // namespace mt::commands
