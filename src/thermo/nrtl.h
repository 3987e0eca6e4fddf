// The NRTL activity coefficients of Renon and Prausnitz, with τ12 = b12/RT, τ21 = b21/RT,
// G12 = exp(−α τ12), G21 = exp(−α τ21):
//   ln γ1 = x2² (τ21 (G21 / (x1 + x2 G21))² + G12 τ12 / (x2 + x1 G12)²),
//   ln γ2 = x1² (τ12 (G12 / (x2 + x1 G12))² + G21 τ21 / (x1 + x2 G21)²).
// b12, b21 in cal/mol; α, the non-randomness, dimensionless.
#pragma once

#include "thermo/activity_model.h"

namespace mt::thermo {

class Nrtl final : public ActivityModel {
 public:
  /// Takes b12 and b21 within ±20000 cal/mol, and alpha in (0, 1].
  explicit Nrtl(const Parameters& parameters);
  std::array<double, 2> ln_gamma(double x1, double kelvin) const override;

 private:
  double b12_ = 0;
  double b21_ = 0;
  double alpha_ = 0;
};

}  // namespace mt::thermo
