// The van Laar activity coefficients:
//   ln γ1 = A12 (A21 x2 / (A12 x1 + A21 x2))²,  ln γ2 = A21 (A12 x1 / (A12 x1 + A21 x2))²,
// A12 = ln γ1 and A21 = ln γ2 at infinite dilution, dimensionless, of one sign and not zero
// (the equation has a pole otherwise), independent of temperature.
#pragma once

#include "thermo/activity_model.h"

namespace mt::thermo {

class VanLaar final : public ActivityModel {
 public:
  /// Takes A12 and A21, both above 0 or both below, each within ±20.
  explicit VanLaar(const Parameters& parameters);
  std::array<double, 2> ln_gamma(double x1, double kelvin) const override;

 private:
  double a12_ = 0;
  double a21_ = 0;
};

}  // namespace mt::thermo
