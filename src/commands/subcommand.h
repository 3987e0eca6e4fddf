// The subcommands, `mccabe-thiele NAME ...`: which names there are, and the one place that
// turns a subcommand's failures into a message on the error stream and an exit status. The
// program without a subcommand is the classic interactive run.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tty/streams.h"

namespace mt::commands {

/// Whether the first argument `name` names a subcommand.
bool is_subcommand(std::string_view name);

/// Runs the subcommand `args[0]` with the arguments after it. Returns the exit status: 0 done,
/// 1 a file that cannot be read or an output that cannot be written (or a batch's row that
/// could not be designed), 2 a bad option or value.
int run_subcommand(std::span<const std::string> args, ByteSink& out, ByteSink& errors);

}  // namespace mt::commands
