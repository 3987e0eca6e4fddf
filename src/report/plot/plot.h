// A plot as a file: a page of points and the drawing on it, rendered to a PNG raster, an SVG or
// a PDF of the same page from the same drawing calls. The PNG has `png_pixels_per_point` pixels to
// the point, or as many as make it a given width. Not what is drawn (that is a chart and its content).
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "report/plot_file.h"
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
  PlotArea area;        ///< where `draw` puts the plot area, for a chart's plot
};

/// The file of `plot` in `format`: a PNG `png_width` pixels wide (0: `png_pixels_per_point`), its
/// stated resolution the one that prints the page at its size. Throws std::runtime_error when
/// Cairo fails.
std::string render_plot(PlotFormat format, const Plot& plot, int png_width = 0);

}  // namespace mt::report
