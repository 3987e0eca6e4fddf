// `mccabe-thiele sweep`: one column at a range of refluxes, its stages against the reflux on
// standard output in the chosen format and, when asked, as a plot in a file.
#pragma once

#include <span>
#include <string>

#include "tty/streams.h"

namespace mt::commands {

/// Runs the sweep for `args` (the arguments after `sweep`), writing to `out`. Returns 0 for a
/// sweep that went through; throws for every failure, which `run_subcommand` reports.
int sweep_command(std::span<const std::string> args, ByteSink& out);

}  // namespace mt::commands
