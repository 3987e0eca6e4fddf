// `mccabe-thiele rate`: a column of given stages, feed stage, feed and reflux, and one product
// figure; its products found, reported as `design` reports a column, and its diagram where asked.
#pragma once

#include <span>
#include <string>

#include "tty/streams.h"

namespace mt::commands {

/// Runs the rating for `args` (the arguments after `rate`), writing to `out`. Returns 0 for a
/// rating that went through; throws for every failure, which `run_subcommand` reports.
int rate_command(std::span<const std::string> args, ByteSink& out);

}  // namespace mt::commands
