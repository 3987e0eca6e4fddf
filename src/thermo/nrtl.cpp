#include "thermo/nrtl.h"

#include <cmath>

namespace mt::thermo {

Nrtl::Nrtl(const Parameters& parameters) {
  const auto v = take_optional_parameters(
      parameters, "nrtl", {"alpha"},
      {"b12", "b21", "tau_a12", "tau_a21", "tau_b12", "tau_b21", "tau_e12", "tau_e21", "tau_f12",
       "tau_f21", "alpha_T"});
  alpha_ = v[0];
  t12_ = {v[1], v[3], v[5], v[7], v[9]};
  t21_ = {v[2], v[4], v[6], v[8], v[10]};
  alpha_t_ = v[11];
  require_parameter(std::abs(t12_.energy) <= 20000 && std::abs(t21_.energy) <= 20000, "nrtl",
                   "b12 and b21 must lie within -20000 to 20000 cal/mol");
  require_parameter(alpha_ > 0 && alpha_ <= 1, "nrtl", "alpha must lie in (0, 1]");
}

double Nrtl::Tau::at(double kelvin) const {
  return energy / (gas_constant * kelvin) + a + b / kelvin + e * std::log(kelvin) + f * kelvin;
}

std::array<double, 2> Nrtl::ln_gamma(double x1, double kelvin) const {
  const double x2 = 1 - x1;
  const double alpha = alpha_ + alpha_t_ * (kelvin - 273.15);
  const double t12 = t12_.at(kelvin);
  const double t21 = t21_.at(kelvin);
  const double g12 = std::exp(-alpha * t12);
  const double g21 = std::exp(-alpha * t21);
  const double s1 = x1 + x2 * g21;
  const double s2 = x2 + x1 * g12;
  const double z1 = g21 / s1;
  const double z2 = g12 / s2;
  return {x2 * x2 * (t21 * z1 * z1 + g12 * t12 / (s2 * s2)),
          x1 * x1 * (t12 * z2 * z2 + g21 * t21 / (s1 * s1))};
}

}  // namespace mt::thermo
