#include "thermo/van_laar.h"

#include <cmath>

namespace mt::thermo {

VanLaar::VanLaar(const Parameters& parameters) {
  const auto values = take_parameters(parameters, "vanlaar", {"A12", "A21"});
  a12_ = values[0];
  a21_ = values[1];
  require_parameter(a12_ * a21_ > 0, "vanlaar", "A12 and A21 must be of one sign and not 0");
  require_parameter(std::abs(a12_) <= 20 && std::abs(a21_) <= 20, "vanlaar",
                   "A12 and A21 must lie within -20 to 20");
}

std::array<double, 2> VanLaar::ln_gamma(double x1, double /*kelvin*/) const {
  const double x2 = 1 - x1;
  const double sum = a12_ * x1 + a21_ * x2;
  const double z1 = a21_ * x2 / sum;
  const double z2 = a12_ * x1 / sum;
  return {a12_ * z1 * z1, a21_ * z2 * z2};
}

}  // namespace mt::thermo
