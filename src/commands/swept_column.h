// A reflux sweep made from `sweep`'s options, and its report in the chosen format: what the
// command prints, made once for the command line and for the explorer's requests alike.
#pragma once

#include <string>
#include <vector>

#include "commands/sweep_options.h"
#include "design/sweep.h"
#include "report/curve_input.h"

namespace mt::commands {

struct SweptColumn {
  report::CurveInput curve;  ///< as given, completed with what a mixture says of itself
  design::Sweep sweep;  ///< with the curve's warnings
};

/// Sweeps the column `o` gives over its range. Throws as design_from_options does.
SweptColumn sweep_from_options(const SweepOptions& o);

/// The report of `swept` in `format`, exactly as `sweep --format` prints it.
std::string sweep_report(Format format, const SweptColumn& swept);

}  // namespace mt::commands
