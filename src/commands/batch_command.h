// `mccabe-thiele batch FILE|-`: the designs of a CSV file (or of standard input), one result row
// per input row on standard output, as CSV or a JSON array, on as many threads as asked.
#pragma once

#include <span>
#include <string>

#include "tty/streams.h"

namespace mt::commands {

/// Runs the batch for `args` (the arguments after `batch`), writing to `out`. Returns 0 when
/// every row was designed and 1 when any could not be; throws for every other failure, which
/// `run_subcommand` reports.
int batch_command(std::span<const std::string> args, ByteSink& out);

}  // namespace mt::commands
