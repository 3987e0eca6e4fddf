// The plot of a reflux sweep: stages against R/Rmin (against R where the minimum reflux is 0),
// the whole stages as a staircase and the fractional ones as a curve, Gilliland's estimate, the
// minimum stages as the asymptote and the minimum reflux marked, with a legend and a title of
// the column and its minima. Draws the records it is given.
#pragma once

#include "design/sweep.h"
#include "report/curve_input.h"
#include "report/plot/plot.h"

namespace mt::report {

/// The plot's page. The plot refers to its arguments, which must outlive it.
Plot sweep_plot(const design::Sweep& sweep, const CurveInput& curve);

}  // namespace mt::report
