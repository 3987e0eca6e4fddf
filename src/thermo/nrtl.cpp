#include "thermo/nrtl.h"

#include <cmath>

namespace mt::thermo {

Nrtl::Nrtl(const Parameters& parameters) {
  const auto values = take_parameters(parameters, "nrtl", {"b12", "b21", "alpha"});
  b12_ = values[0];
  b21_ = values[1];
  alpha_ = values[2];
  require_parameter(std::abs(b12_) <= 20000 && std::abs(b21_) <= 20000, "nrtl",
                   "b12 and b21 must lie within -20000 to 20000 cal/mol");
  require_parameter(alpha_ > 0 && alpha_ <= 1, "nrtl", "alpha must lie in (0, 1]");
}

std::array<double, 2> Nrtl::ln_gamma(double x1, double kelvin) const {
  const double x2 = 1 - x1;
  const double rt = gas_constant * kelvin;
  const double t12 = b12_ / rt;
  const double t21 = b21_ / rt;
  const double g12 = std::exp(-alpha_ * t12);
  const double g21 = std::exp(-alpha_ * t21);
  const double s1 = x1 + x2 * g21;
  const double s2 = x2 + x1 * g12;
  const double z1 = g21 / s1;
  const double z2 = g12 / s2;
  return {x2 * x2 * (t21 * z1 * z1 + g12 * t12 / (s2 * s2)),
          x1 * x1 * (t12 * z2 * z2 + g21 * t21 / (s1 * s1))};
}

}  // namespace mt::thermo
