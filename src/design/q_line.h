// The feed line (q-line) through (xf, xf), taken as the points (xf + t(q − 1), xf + tq) for t ≥ 0,
// which rise t above the diagonal: vertical for q = 1 and horizontal for q = 0 exactly, with no
// slope to divide by. Mole fractions of the more volatile component.
#pragma once

#include "design/equilibrium.h"
#include "design/records.h"

namespace mt::design {

/// The point at `t` along the feed line.
Point q_line_point(double xf, double q, double t);

/// Where the feed line, leaving (xf, xf), first meets the curve: the feed pinch. In closed form
/// for a constant relative volatility; else (xf, y(xf)) for q = 1, (x(xf), xf) for q = 0 and by
/// root finding after a scan for any other q. Needs y(xf) > xf; throws SpecError on
/// "equilibrium" where the scan finds the curve at or below the diagonal at xf.
Point q_line_curve(double xf, double q, const Equilibrium& curve);

}  // namespace mt::design
