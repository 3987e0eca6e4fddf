// A design's McCabe-Thiele diagram, a sweep's stages against reflux, or an equilibrium curve's
// T-x-y and x-y diagrams, drawn into memory as the bytes of a PNG, SVG or PDF file, by the plot
// module (see plot_file.h). Not the writing of a file.
#pragma once

#include <string>

#include "design/equilibrium.h"
#include "design/records.h"
#include "design/sweep.h"
#include "report/curve_input.h"
#include "report/equilibrium_listing.h"
#include "report/plot_file.h"
#include "report/plot_format.h"

namespace mt::report {

/// The diagram in `format`, a PNG `png_width` pixels wide (0: the page at its print size), and
/// where its plot area lies. Throws PlotError with the reason (the module missing, Cairo
/// failing), which names no file.
RenderedDiagram render_mccabe_thiele_plot(PlotFormat format, const design::DesignResult& result,
                                          const CurveInput& curve, const design::Equilibrium& equilibrium,
                                          int png_width = 0);

/// The sweep's plot's bytes in `format`, as render_mccabe_thiele_plot.
std::string render_sweep_plot(PlotFormat format, const design::Sweep& sweep, const CurveInput& curve);

/// The equilibrium curve's diagrams' bytes in `format`, as render_mccabe_thiele_plot.
std::string render_equilibrium_plot(PlotFormat format, const EquilibriumListing& listing,
                                    const design::Equilibrium& equilibrium);

}  // namespace mt::report
