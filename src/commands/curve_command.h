// `mccabe-thiele curve`: the equilibrium curve itself, given as a design is given one (a
// constant α, a table, a bundled mixture or the user's own pair), listed at the liquids asked
// for with the vapour, the bubble temperature and the activity coefficients, and its azeotropes;
// as text, CSV or JSON, and as the T-x-y and x-y diagrams with a bundled pair's measured data.
// How a user checks a model before designing on it.
#pragma once

#include <span>
#include <string>

#include "tty/streams.h"

namespace mt::commands {

/// Lists the curve `args` (the arguments after `curve`) describe on `out` and saves its plot.
/// Returns 0; throws what `run_subcommand` reports (CLI::ParseError, SpecError, FileError,
/// PlotError).
int curve_command(std::span<const std::string> args, ByteSink& out);

}  // namespace mt::commands
