// How the plots' titles and legends name the equilibrium curve a design was given: a mixture
// at its pressure, a constant relative volatility, or a table by its file name. Pango markup
// (a name's <, > and & escaped); not the curve's own description, which the text report gives.
#pragma once

#include <string>

#include "report/curve_input.h"

namespace mt::report {

/// A mixture as the plots name it: "ethanol-water at 101.325 kPa" (pressure in kPa).
std::string mixture_name(const CurveInput& curve);

/// The curve in a title line: the mixture's name, "α = 2.5", or the table's file name.
std::string curve_caption(const CurveInput& curve);

}  // namespace mt::report
