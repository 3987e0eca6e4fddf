// The command line of `mccabe-thiele sweep`: the column's options, and a range FROM:TO:COUNT of
// refluxes or of reflux factors, evenly or geometrically spaced, parsed with CLI11.
#pragma once

#include <span>
#include <string>
#include <variant>

#include "commands/column_options.h"
#include "design/sweep.h"

namespace mt::commands {

struct SweepOptions : ColumnOptions {
  design::RefluxRange range;
};

/// Parses the arguments after `sweep`. Throws CLI::ParseError (CLI::Error) on a mistake, its
/// message naming the option and its valid range.
std::variant<SweepOptions, HelpText> parse_sweep_options(std::span<const std::string> args);

}  // namespace mt::commands
