// The plot of an equilibrium curve, to check a model before designing on it: the boiling-point
// (T-x-y) diagram, its bubble and dew lines, beside the x-y diagram, each with the measured set
// of a bundled pair as points and the azeotropes marked; the x-y diagram alone where the curve
// knows no temperature (a constant α, a table). Draws the listing and asks the curve for y(x)
// and T(x); computes nothing of its own.
#pragma once

#include "design/equilibrium.h"
#include "report/equilibrium_listing.h"
#include "report/plot/plot.h"

namespace mt::report {

/// The plot's page. The plot refers to its arguments, which must outlive it.
Plot equilibrium_plot(const EquilibriumListing& listing, const design::Equilibrium& equilibrium);

}  // namespace mt::report
