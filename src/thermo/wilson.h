// The Wilson activity coefficients:
//   ln γ1 = −ln(x1 + x2 Λ12) + x2 (Λ12 / (x1 + x2 Λ12) − Λ21 / (x2 + x1 Λ21)),
//   ln γ2 = −ln(x2 + x1 Λ21) − x1 (Λ12 / (x1 + x2 Λ12) − Λ21 / (x2 + x1 Λ21)),
// with Λij in either or both of two forms, T in K:
//   the volume form   Λ12 = (V2 / V1) exp(−a12 / RT), Λ21 = (V1 / V2) exp(−a21 / RT),
//                     a12, a21 in cal/mol, V1, V2 the liquid molar volumes in cm³/mol;
//   the simulators'   ln Λij = lambda_aij + lambda_bij / T, lambda_aij dimensionless,
//                     lambda_bij in K.
// Given both, ln Λij is the sum of the two.
#pragma once

#include "thermo/activity_model.h"

namespace mt::thermo {

class Wilson final : public ActivityModel {
 public:
  /// Takes a12, a21 (within ±20000 cal/mol), V1, V2 (within 1 to 10⁶ cm³/mol) all four or none, and any of
  /// lambda_a12, lambda_a21, lambda_b12, lambda_b21; at least one of the two forms.
  explicit Wilson(const Parameters& parameters);
  std::array<double, 2> ln_gamma(double x1, double kelvin) const override;

 private:
  /// Λij = ratio exp(energy / RT + a + b / T).
  struct Lambda {
    double ratio = 1;   ///< the volume form's Vj / Vi
    double energy = 0;  ///< the volume form's −aij, cal/mol
    double a = 0;       ///< lambda_aij
    double b = 0;       ///< lambda_bij, K
    double at(double kelvin) const;
  };
  Lambda l12_, l21_;
};

}  // namespace mt::thermo
