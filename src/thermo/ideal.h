// The ideal liquid of Raoult's law: every activity coefficient is 1 (ln γ = 0). Takes no
// parameters. Not a constant relative volatility: that needs vapour pressures in a fixed ratio.
#pragma once

#include "thermo/activity_model.h"

namespace mt::thermo {

class Ideal final : public ActivityModel {
 public:
  explicit Ideal(const Parameters& parameters);
  std::array<double, 2> ln_gamma(double x1, double kelvin) const override;
};

}  // namespace mt::thermo
