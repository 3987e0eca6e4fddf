// Gilliland's correlation of the stage count with the reflux, in Molokanov's form: from
// X = (R − Rmin)/(R + 1), Y = 1 − exp[((1 + 54.4X)/(11 + 117.2X))·((X − 1)/√X)] and
// N = (Nmin + Y)/(1 − Y). An estimate beside the stepped count; stages include the reboiler.
#pragma once

#include <optional>

namespace mt::design {

/// Empty where no finite estimate exists: R at or below Rmin, or so near it that 1 − Y
/// vanishes in double precision.
std::optional<double> gilliland(double reflux, double reflux_min, double stages_min);

}  // namespace mt::design
