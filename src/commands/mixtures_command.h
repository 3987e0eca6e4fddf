// `mccabe-thiele mixtures`: the bundled mixtures, each with its components, model and the
// published sources of its numbers, as text or JSON; and, in the text, the components and
// models that `design --components` takes.
#pragma once

#include <span>
#include <string>

#include "tty/streams.h"

namespace mt::commands {

/// Lists for `args` (the arguments after `mixtures`: --format text|json, --help) on `out`.
/// Returns 0; throws CLI::ParseError on a mistake, which `run_subcommand` reports.
int mixtures_command(std::span<const std::string> args, ByteSink& out);

}  // namespace mt::commands
