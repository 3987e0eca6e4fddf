#include "thermo/wilson.h"

#include <cmath>

namespace mt::thermo {
namespace {

constexpr std::string_view volume_form[] = {"a12", "a21", "V1", "V2"};

/// Whether `parameters` give any of the volume form's names.
bool volume_given(const Parameters& parameters) {
  for (const auto name : volume_form) {
    if (parameters.contains(name)) return true;
  }
  return false;
}

constexpr double smallest_volume = 1;        // cm³/mol
constexpr double largest_volume = 1000000;  // cm³/mol

}  // namespace

Wilson::Wilson(const Parameters& parameters) {
  const bool volume = volume_given(parameters);
  const std::vector<std::string_view> temperature_form = {"lambda_a12", "lambda_a21", "lambda_b12",
                                                          "lambda_b21"};
  const std::vector<std::string_view> required =
      volume || parameters.empty() ? std::vector<std::string_view>(std::begin(volume_form), std::end(volume_form))
                                   : std::vector<std::string_view>{};
  const auto v = take_optional_parameters(parameters, "wilson", required, temperature_form);
  const std::size_t n = required.size();
  l12_ = {1, 0, v[n], v[n + 2]};
  l21_ = {1, 0, v[n + 1], v[n + 3]};
  if (volume) {
    const double a12 = v[0], a21 = v[1], v1 = v[2], v2 = v[3];
    require_parameter(std::abs(a12) <= 20000 && std::abs(a21) <= 20000, "wilson",
                     "a12 and a21 must lie within -20000 to 20000 cal/mol");
    // Liquids' molar volumes lie within about 10 to 10000 cm³/mol. Within these bounds Λ stays
    // below 1e6 exp(20000 / RT) ≈ 4e41 at −150 °C, which a double holds; far outside them the
    // ratio V2/V1 overflows and no coefficient can be evaluated.
    require_parameter(v1 >= smallest_volume && v1 <= largest_volume && v2 >= smallest_volume && v2 <= largest_volume,
                     "wilson", "V1 and V2 must lie within 1 to 1000000 cm3/mol");
    l12_.ratio = v2 / v1;
    l21_.ratio = v1 / v2;
    l12_.energy = -a12;
    l21_.energy = -a21;
  }
}

double Wilson::Lambda::at(double kelvin) const {
  return ratio * std::exp(energy / (gas_constant * kelvin) + a + b / kelvin);
}

std::array<double, 2> Wilson::ln_gamma(double x1, double kelvin) const {
  const double x2 = 1 - x1;
  const double l12 = l12_.at(kelvin);
  const double l21 = l21_.at(kelvin);
  const double s1 = x1 + x2 * l12;
  const double s2 = x2 + x1 * l21;
  const double bracket = l12 / s1 - l21 / s2;
  return {-std::log(s1) + x2 * bracket, -std::log(s2) - x1 * bracket};
}

}  // namespace mt::thermo
