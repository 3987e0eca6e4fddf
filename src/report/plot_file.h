// Saving a design's McCabe-Thiele diagram, a sweep's stages against reflux, or an equilibrium
// curve's T-x-y and x-y diagrams, as a PNG, SVG or PDF file, by the file's extension.
// The drawing lives in the plot module (mccabe-thiele-plot.so, Cairo and Pango) beside the
// program, loaded only when a plot is asked for: those libraries take longer to load than a
// whole run without a plot. This side finds the module and writes the file atomically.
#pragma once

#include <stdexcept>
#include <string>

#include "design/equilibrium.h"
#include "design/records.h"
#include "design/sweep.h"
#include "report/curve_input.h"
#include "report/equilibrium_listing.h"
#include "report/plot_format.h"

namespace mt::report {

/// A plot that could not be drawn or written; the message names the file. Exit status 1.
class PlotError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where the plot area (the axes' frame) lies on its page: fractions of the page's width and
/// height, from the page's top left.
struct PlotArea {
  double left = 0, top = 0, width = 0, height = 0;
};

/// A diagram's file and where its plot area lies.
struct RenderedDiagram {
  std::string bytes;
  PlotArea area;
};

/// What the plot module exports, under C linkage, as `diagram_renderer`: renders the diagram of
/// `result` in `format` into `rendered`, a PNG `png_width` pixels wide (0: at
/// png_pixels_per_point); false with `error` when Cairo fails.
using DiagramRenderer = bool (*)(const design::DesignResult& result, const CurveInput& curve,
                                 const design::Equilibrium& equilibrium, PlotFormat format, int png_width,
                                 RenderedDiagram& rendered, std::string& error);
inline constexpr const char* plot_module = "mccabe-thiele-plot.so";
inline constexpr const char* diagram_renderer = "mccabe_thiele_render_diagram";

/// The same for a reflux sweep's plot, `sweep_renderer`.
using SweepRenderer = bool (*)(const design::Sweep& sweep, const CurveInput& curve, PlotFormat format,
                               std::string& bytes, std::string& error);
inline constexpr const char* sweep_renderer = "mccabe_thiele_render_sweep";

/// The same for an equilibrium curve's diagrams, `equilibrium_renderer`.
using EquilibriumRenderer = bool (*)(const EquilibriumListing& listing, const design::Equilibrium& equilibrium,
                                     PlotFormat format, std::string& bytes, std::string& error);
inline constexpr const char* equilibrium_renderer = "mccabe_thiele_render_equilibrium";

/// Draws the diagram and writes it to `path`, whose extension names a plot format (the caller
/// has checked it with plot_format_for). Throws PlotError.
void save_mccabe_thiele_plot(const std::string& path, const design::DesignResult& result,
                          const CurveInput& curve, const design::Equilibrium& equilibrium);

/// Draws the sweep's plot and writes it to `path`, as save_mccabe_thiele_plot does.
void save_sweep_plot(const std::string& path, const design::Sweep& sweep, const CurveInput& curve);

/// Draws the curve's T-x-y and x-y diagrams and writes them to `path`, as save_mccabe_thiele_plot does.
void save_equilibrium_plot(const std::string& path, const EquilibriumListing& listing,
                           const design::Equilibrium& equilibrium);

}  // namespace mt::report
