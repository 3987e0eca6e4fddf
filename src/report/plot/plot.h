// A plot as a file: a page of points and the drawing on it, rendered to a PNG raster, an SVG or
// a PDF of the same page from the same drawing calls. The PNG has `png_pixels_per_point` pixels to
// the point. Not what is drawn (that is a chart and its content).
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "report/plot_format.h"

namespace mt::report {

constexpr double png_pixels_per_point = 4;  // a 400 pt page is a 1600 px PNG: sharp in print

/// A page and the drawing on it. `draw` gets a context in points, the origin at the top left,
/// on a white sheet.
struct Plot {
  double width = 400;   ///< points
  double height = 400;  ///< points
  std::string title;    ///< the document's title, where the format has one (SVG, PDF)
  std::function<void(cairo_t*)> draw;
};

/// The file of `plot` in `format`. Throws std::runtime_error when Cairo fails.
std::string render_plot(PlotFormat format, const Plot& plot);

}  // namespace mt::report
