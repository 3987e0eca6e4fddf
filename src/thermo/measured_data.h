// A measured isobaric vapour-liquid equilibrium set as the files in data/ hold it: '#' lines
// of source and notes, a header naming the columns x, y and, where measured, temperature, then
// one row a point. Mole fractions of the more volatile component, temperatures in °C. Not a
// curve: the points are kept as published, never smoothed or interpolated.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace mt::thermo {

struct MeasuredPoint {
  double x = 0;
  double y = 0;
  std::optional<double> celsius;  ///< when the set gives temperatures
};

/// The points of `text`. Throws std::invalid_argument for a header without x and y, or a row
/// that does not hold a finite number in each column.
std::vector<MeasuredPoint> parse_measured_data(std::string_view text);

}  // namespace mt::thermo
