#include "thermo/ideal.h"

namespace mt::thermo {

Ideal::Ideal(const Parameters& parameters) { take_parameters(parameters, "ideal", {}); }

std::array<double, 2> Ideal::ln_gamma(double /*x1*/, double /*kelvin*/) const { return {0, 0}; }

}  // namespace mt::thermo
