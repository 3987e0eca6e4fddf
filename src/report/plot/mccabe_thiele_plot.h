// The McCabe-Thiele diagram of a design: the equilibrium curve and the diagonal, the operating
// and q lines, the staircase with its stage numbers, the feed stage, the pinch and the
// minimum-reflux line, a legend and a title with the design data and the result. It draws the
// records it is given and asks the design's lines for the pseudo-equilibrium curve; it writes
// no balance of its own, and the curve is only evaluated. Mole fractions on both axes.
#pragma once

#include "design/equilibrium.h"
#include "design/records.h"
#include "report/curve_input.h"
#include "report/plot/plot.h"

namespace mt::report {

/// The diagram's page, square. The plot refers to its arguments, which must outlive it.
Plot mccabe_thiele_plot(const design::DesignResult& result, const CurveInput& curve,
                      const design::Equilibrium& equilibrium);

}  // namespace mt::report
