// The two-parameter Margules activity coefficients:
//   ln γ1 = x2² (A12 + 2 (A21 − A12) x1),  ln γ2 = x1² (A21 + 2 (A12 − A21) x2),
// A12 = ln γ1 and A21 = ln γ2 at infinite dilution, dimensionless, independent of temperature.
// Large values describe a liquid that splits in two, which an equilibrium curve refuses.
#pragma once

#include "thermo/activity_model.h"

namespace mt::thermo {

class Margules final : public ActivityModel {
 public:
  /// Takes A12 and A21, each within ±20.
  explicit Margules(const Parameters& parameters);
  std::array<double, 2> ln_gamma(double x1, double kelvin) const override;

 private:
  double a12_ = 0;
  double a21_ = 0;
};

}  // namespace mt::thermo
