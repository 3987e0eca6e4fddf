// Gilliland's correlation of the stage count with the reflux, in Molokanov's form: from
// X = (R − Rmin)/(R + 1), Y = 1 − exp[((1 + 54.4X)/(11 + 117.2X))·((X − 1)/√X)] and
// N = (Nmin + Y)/(1 − Y). An estimate beside the stepped count; stages include the reboiler.
#pragma once

#include <optional>

namespace mt::design {

/// Gilliland's abscissa X = (R − Rmin)/(R + 1).
double gilliland_x(double reflux, double reflux_min);

/// The span of X over which the correlation is trusted: that of the data Gilliland correlated
/// (E. R. Gilliland, Ind. Eng. Chem. 32 (1940) 1220; the span as given by J. D. Seader, E. J.
/// Henley, Separation Process Principles, Wiley, Section 9.4). Molokanov's form meets the
/// ends X = 0 and X = 1 exactly, but near X = 0 it grows without bound where the stepped count
/// does not.
inline constexpr double gilliland_x_low = 0.01, gilliland_x_high = 0.9;

/// Empty where no finite estimate exists: R at or below Rmin, or so near it that 1 − Y
/// vanishes in double precision.
std::optional<double> gilliland(double reflux, double reflux_min, double stages_min);

}  // namespace mt::design
