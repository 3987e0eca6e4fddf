// A polyline made ready to draw: cut to the plot area, so that a value far off the scale leaves
// through the frame where it crosses it (never wrapped round by the page's fixed-point
// coordinates), and thinned to the picture's columns, so that a million points cost what the
// picture can show. Positions are fractions of the plot area (0 to 1 across and up) for the
// cut, page points for the thinning.
#pragma once

#include <vector>

#include "design/records.h"

namespace mt::report {

/// The runs of `points` inside the unit square, each segment cut where it crosses the square's
/// edge; a segment wholly outside is left out, and so begins a new run. A point that is not
/// finite breaks the line there.
std::vector<std::vector<design::Point>> clip_to_unit_square(const std::vector<design::Point>& points);

/// `points` with each run of consecutive points in one column `column_width` wide reduced to
/// its first, lowest, highest and last, in the order they come: what a column of pixels shows.
std::vector<design::Point> thin_to_columns(const std::vector<design::Point>& points, double column_width);

}  // namespace mt::report
