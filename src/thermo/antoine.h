// The vapour pressure of a pure component by Antoine's equation, ln(P / kPa) = A − B / (t + C),
// t in °C. Not an equation of state: the constants hold only over the temperature range they
// were fitted on, which is kept so that a curve that leaves it can say so.
#pragma once

#include <cmath>

namespace mt::thermo {

struct Antoine {
  double a = 0;
  double b = 0;     ///< K
  double c = 0;     ///< K, added to the temperature in °C
  double tmin = 0;  ///< °C, lowest temperature of the fitted range
  double tmax = 0;  ///< °C, highest

  /// ln(P^sat / kPa) at `celsius`; meaningful above −C only.
  double ln_psat(double celsius) const { return a - b / (celsius + c); }
  /// d ln(P^sat) / dt at `celsius`, per K.
  double d_ln_psat(double celsius) const { return b / ((celsius + c) * (celsius + c)); }
  /// The boiling temperature in °C at `kpa`: the inverse of ln_psat.
  double tsat(double kpa) const { return b / (a - std::log(kpa)) - c; }
  bool in_range(double celsius) const { return celsius >= tmin && celsius <= tmax; }
};

}  // namespace mt::thermo
