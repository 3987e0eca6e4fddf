#include "thermo/margules.h"

#include <cmath>

namespace mt::thermo {

Margules::Margules(const Parameters& parameters) {
  const auto values = take_parameters(parameters, "margules", {"A12", "A21"});
  a12_ = values[0];
  a21_ = values[1];
  require_parameter(std::abs(a12_) <= 20 && std::abs(a21_) <= 20, "margules",
                   "A12 and A21 must lie within -20 to 20");
}

std::array<double, 2> Margules::ln_gamma(double x1, double /*kelvin*/) const {
  const double x2 = 1 - x1;
  return {x2 * x2 * (a12_ + 2 * (a21_ - a12_) * x1), x1 * x1 * (a21_ + 2 * (a12_ - a21_) * x2)};
}

}  // namespace mt::thermo
