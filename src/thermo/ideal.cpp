#include "thermo/ideal.h"

namespace mt::thermo {

Ideal::Ideal(const Parameters& parameters) { takeparameters(parameters, "ideal", {}); }

std::array<double, 2> Ideal::lngamma(double /*x1*/, double /*kelvin*/) const { return {0, 0}; }

}  // namespace mt::thermo
