#include "design/gilliland.h"

#include <cmath>

namespace mt::design {

double gilliland_x(double reflux, double reflux_min) { return (reflux - reflux_min) / (reflux + 1); }

std::optional<double> gilliland(double reflux, double reflux_min, double stages_min) {
  const double x = gilliland_x(reflux, reflux_min);
  if (!(x > 0)) return std::nullopt;
  const double y = 1 - std::exp(((1 + 54.4 * x) / (11 + 117.2 * x)) * ((x - 1) / std::sqrt(x)));
  const double n = (stages_min + y) / (1 - y);
  if (!std::isfinite(n)) return std::nullopt;
  return n;
}

}  // namespace mt::design
