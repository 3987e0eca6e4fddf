#include "thermo/wilson.h"

#include <cmath>

namespace mt::thermo {
namespace {

constexpr double smallest_volume = 1;        // cm³/mol
constexpr double largest_volume = 1000000;  // cm³/mol

}  // namespace

Wilson::Wilson(const Parameters& parameters) {
  const auto values = take_parameters(parameters, "wilson", {"a12", "a21", "V1", "V2"});
  a12_ = values[0];
  a21_ = values[1];
  v1_ = values[2];
  v2_ = values[3];
  require_parameter(std::abs(a12_) <= 20000 && std::abs(a21_) <= 20000, "wilson",
                   "a12 and a21 must lie within -20000 to 20000 cal/mol");
  // Liquids' molar volumes lie within about 10 to 10000 cm³/mol. Within these bounds Λ stays
  // below 1e6 exp(20000 / RT) ≈ 4e41 at −150 °C, which a double holds; far outside them the
  // ratio V2/V1 overflows and no coefficient can be evaluated.
  require_parameter(v1_ >= smallest_volume && v1_ <= largest_volume && v2_ >= smallest_volume && v2_ <= largest_volume,
                   "wilson", "V1 and V2 must lie within 1 to 1000000 cm3/mol");
}

std::array<double, 2> Wilson::ln_gamma(double x1, double kelvin) const {
  const double x2 = 1 - x1;
  const double rt = gas_constant * kelvin;
  const double l12 = v2_ / v1_ * std::exp(-a12_ / rt);
  const double l21 = v1_ / v2_ * std::exp(-a21_ / rt);
  const double s1 = x1 + x2 * l12;
  const double s2 = x2 + x1 * l21;
  const double bracket = l12 / s1 - l21 / s2;
  return {-std::log(s1) + x2 * bracket, -std::log(s2) - x1 * bracket};
}

}  // namespace mt::thermo
